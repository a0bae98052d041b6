#pragma once
#include <functional>

#include "core/reader_link.h"

class frmMain;
class ReadAloud;

// Read aloud in the reader window: made with the window, its bar under the page, its command enabled on the
// book's sections only, and going on past a section's end as choosing the next node of the contents does. While
// textShown() holds, reading starts at the text view's caret and lights its sentences there too.
ReadAloud* AttachReadAloud(frmMain& reader, std::function<bool()> textShown);

// Tells read aloud what the reader shows now.
void TellReadAloud(ReadAloud* readAloud, const PageShown& shown);
