/*
 * A fake document view that keeps a history of addresses the way a browser does. Navigate (asked
 * by the reader) and FollowLink (done by the page itself) both drop any entries ahead of current
 * and append. GoBack and GoForward only move current within that list. Each route ends in show,
 * which sets location and emits shownUrlChanged. Only Navigate records the address and its
 * passage, and only it calls onNavigate.
 */
#include "tests/support/fake_document_view.h"

namespace {

QUrl UrlOf(const std::string& address)
{
    // The address is split first so its query and fragment become URL parts instead of characters
    // of the file path.
    const AddressParts parts = SplitAddress(address);
    QUrl url = QUrl::fromLocalFile(QString::fromStdString(parts.path));
    if (parts.hasQuery) {
        url.setQuery(QString::fromStdString(parts.query));
    }
    if (parts.hasFragment) {
        url.setFragment(QString::fromStdString(parts.fragment));
    }
    return url;
}

} // namespace

void FakeDocumentView::Navigate(const std::string& address, const std::optional<Passage>& passage)
{
    // The hook runs before anything is recorded or shown, so a test sees the windows as they were
    // when navigation was asked.
    if (onNavigate) {
        onNavigate(address);
    }
    navigations.push_back(address);
    passages.push_back(passage);
    // Truncating to current + 1 discards forward entries; at the start current is -1, so history
    // is emptied.
    history.resize(static_cast<std::size_t>(current + 1));
    history.push_back(address);
    ++current;
    show(address);
}

void FakeDocumentView::FollowLink(const std::string& address)
{
    history.resize(static_cast<std::size_t>(current + 1));
    history.push_back(address);
    ++current;
    show(address);
}

void FakeDocumentView::GoBack()
{
    // At the first entry, Back does nothing, matching AtFirstEntry.
    if (current > 0) {
        --current;
        show(history[static_cast<std::size_t>(current)]);
    }
}

void FakeDocumentView::GoForward()
{
    if (current + 1 < static_cast<int>(history.size())) {
        ++current;
        show(history[static_cast<std::size_t>(current)]);
    }
}

void FakeDocumentView::ScrollTo(int offset, std::optional<Passage> passage)
{
    scrollTop = offset;
    passageAtTop = std::move(passage);
}

void FakeDocumentView::show(const std::string& address)
{
    location = "file://" + address;
    Q_EMIT shownUrlChanged(UrlOf(address));
}

void FakeDocumentView::PrintPage(const std::string& printAddress, bool preview)
{
    printed.push_back(printAddress + (preview ? "+preview" : ""));
}

bool FakeDocumentView::Navigate(const std::string& address, const std::string& /*targetFrame*/)
{
    opened.push_back(address);
    return browserOpens;
}
