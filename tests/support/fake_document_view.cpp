#include "tests/support/fake_document_view.h"

void FakeDocumentView::Navigate(const std::string& address)
{
    if (onNavigate) {
        onNavigate(address);
    }
    navigations.push_back(address);
    location = "file://" + address;
    const SplitAddressResult parts = SplitAddress(address);
    QUrl url = QUrl::fromLocalFile(QString::fromStdString(parts.path));
    if (parts.hasQuery) {
        url.setQuery(QString::fromStdString(parts.query));
    }
    Q_EMIT shownUrlChanged(url);
}

void FakeDocumentView::FollowLink(const std::string& address)
{
    location = "file://" + address;
    const SplitAddressResult parts = SplitAddress(address);
    QUrl url = QUrl::fromLocalFile(QString::fromStdString(parts.path));
    if (parts.hasQuery) {
        // A link's "#anchor" is the address's fragment, not part of its query.
        const std::size_t hash = parts.query.find('#');
        url.setQuery(QString::fromStdString(parts.query.substr(0, hash)));
        if (hash != std::string::npos) {
            url.setFragment(QString::fromStdString(parts.query.substr(hash + 1)));
        }
    }
    Q_EMIT shownUrlChanged(url);
}

bool FakeDocumentView::Navigate(const std::string& address, const std::string& /*targetFrame*/)
{
    opened.push_back(address);
    return browserOpens;
}
