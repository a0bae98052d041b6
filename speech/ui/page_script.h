#pragma once
#include <QString>

// The script read aloud runs in the book page, in a world of its own (the page's script and ours share only the
// document). It defines window.vivodeReadAloud once per page:
//   read(section, fromTop)  the shown section's blocks of text with the segmenter's sentence pieces, and where
//                           reading starts (the selection, else the line at the top of the view, else the start),
//                           or {shown: n} while the page shows another section n (or null: none yet);
//   light(block, begin, end)  lights that span and scrolls to keep it in sight; false when the page lost it;
//   clear()                   takes the light away;
//   litText()                 the text lit now, or null (for the tests).
// The light is a layer of boxes over the text, drawn from the span's rectangles: the book's text and markup stay
// as they are.
const QString& ReadAloudPageScript();
