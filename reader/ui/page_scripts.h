#pragma once
#include <QString>
#include <vector>

// The scripts the reader runs in its pages, beside the pages' own.

// Defines vivodePlace in the page: top() gives {offset, anchor, chars}, the scroll offset and the passage at
// the top of the view (the first paragraph of the shown section whose bottom lies below the top, and the
// characters into it of its first line shown); show(anchor, chars) puts that line at the top; whenReady(f)
// runs f once the page has done its own scrolling. Injected into every page, and put before the scripts
// below, which may run before the injection did.
extern const QString kPlaceFunctions;

// Keeps each history entry's offset and passage in its state while the page scrolls, and brings the passage
// back when Back or Forward returns to the entry.
extern const QString kKeepPlaceScript;

// Asks the book page shown to show the section of another address of the same page (its query and
// fragment, each with its leading character) as a new history entry, without loading. Its value is the
// section shown (-1: the page's notice), or null when the page cannot (no such entry point, or still starting).
QString ShowSectionInPageScript(const QString& search, const QString& hash);

// What the keep-place script writes to the console, before the page's address, when the page showed another
// entry of its history without loading.
extern const QString kShownWithoutLoadMessage;

// The value of vivodePlace.top().
QString TopOfViewScript();

// Puts the passage's line at the top once the page has done its own scrolling.
QString ShowPassageScript(const QString& anchor, int charsIn);

// Marks the first match of a word in the line of the anchor a result link leads to: characters holds, for each
// of the word's characters, the characters that match it. The page does not scroll. True when one was marked.
QString MarkHitScript(const QString& anchor, const std::vector<QString>& characters);

// Puts the theme's style sheet into the page (or takes it out, for ""): at once when the document has its root
// element, otherwise as soon as the parser makes it, which is before the page first paints.
QString ThemeScript(const QString& css);
