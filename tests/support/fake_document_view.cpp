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
        url.setQuery(QString::fromStdString(parts.query));
    }
    Q_EMIT shownUrlChanged(url);
}

bool FakeDocumentView::Navigate(const std::string& address, const std::string& /*targetFrame*/)
{
    opened.push_back(address);
    return browserOpens;
}
