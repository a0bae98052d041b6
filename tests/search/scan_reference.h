#pragma once
#include <string>
#include <string_view>

#include "search/book_scan.h"

// The scan done the plain way, one line after the other and every line read byte by byte for its text
// (outside tags, and outside script, style and title content): the quick scan must give the same bytes
// and the same state.
struct ReferenceResult {
    std::string fragment;
    ScanState state;
    bool overflow = false;
};

ReferenceResult ReferenceScan(std::string_view book, const SearchKeyword& keyword);
