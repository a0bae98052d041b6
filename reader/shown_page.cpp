/*
 * Tells, from a page's address and the contents nodes, what the view shows, which tree node
 * follows it, and which place read may be kept for Continue Reading. Each lookup goes through
 * NodeOfSection, a linear search by a node's index - 1, so a section counts only when the contents
 * hold a node for it.
 */
#include "reader/shown_page.h"

namespace {

const ContentsNode* NodeOfSection(int section, const std::vector<ContentsNode>& contents)
{
    // The first node whose section matches is returned.
    for (const ContentsNode& node : contents) {
        if (SectionOfNode(node.index) == section) {
            return &node;
        }
    }
    return nullptr;
}

// The contents' node of the shown section, when a section of the book is shown.
const ContentsNode* ShownNode(const AddressedPage& page, const std::vector<ContentsNode>& contents)
{
    if (page.kind != AddressedPage::Kind::Book || !page.place) {
        return nullptr;
    }
    return NodeOfSection(page.place->section, contents);
}

} // namespace

PageShown ShownPageOf(const AddressedPage& page, const std::vector<ContentsNode>& contents)
{
    PageShown shown;
    if (page.kind == AddressedPage::Kind::Results) {
        shown.kind = PageShown::Kind::Results;
        return shown;
    }
    if (page.kind != AddressedPage::Kind::Book) {
        return shown;
    }
    shown.kind = PageShown::Kind::Book;
    // The section is set even with no node for it (Book {-1}); only the title needs a node.
    if (page.place) {
        shown.section = page.place->section;
    }
    if (const ContentsNode* node = ShownNode(page, contents)) {
        shown.title = node->text;
    }
    return shown;
}

std::optional<int> NodeFollowingPage(const AddressedPage& page, bool startPage,
                                     const std::vector<ContentsNode>& contents)
{
    const ContentsNode* node = ShownNode(page, contents);
    // page.place is set here, since ShownNode returns a node only for a Book page with a place.
    if (node == nullptr || (startPage && page.place->section == 0)) {
        return std::nullopt;
    }
    return node->index;
}

std::optional<BookPlace> PlaceReadOf(const AddressedPage& page, const std::vector<ContentsNode>& contents)
{
    if (ShownNode(page, contents) == nullptr) {
        return std::nullopt;
    }
    return page.place;
}

bool WorthKeeping(const BookPlace& place, bool startPage)
{
    // A missing offset counts as 0, the top of the section.
    return !(startPage && place.section == 0 && place.offset.value_or(0) <= 0);
}
