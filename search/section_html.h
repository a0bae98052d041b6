#pragma once
#include <optional>
#include <string>
#include <string_view>

// One section of the book page, as the page's own HTML (windows-1252 bytes), cut where the scan counts its
// sections: a line holding kSectionMarker opens the next section, and the section runs up to the next such
// line. The last section ends before the first line that holds "<script" or "</body" (any case), or at the
// page's end; markers after that line open no section. Lines end as the scan reads them (CR or CR LF; a lone
// LF is part of the line).
//   page "<div id=\"sections\">\r\n<h1>A</h1>\r\n</div>\r\n<div id=\"sections\">\r\n<h2>B</h2>\r\n</div>\r\n"
//   section 1 -> "<div id=\"sections\">\r\n<h2>B</h2>\r\n</div>\r\n"
// nullopt for a section the page does not have (below 0, or past the last marker).
std::optional<std::string> SectionHtml(std::string_view page, int section);
