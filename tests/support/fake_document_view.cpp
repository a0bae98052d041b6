#include "tests/support/fake_document_view.h"

void FakeDocumentView::Navigate(const std::string& address)
{
    if (onNavigate) {
        onNavigate(address);
    }
    navigations.push_back(address);
    location = "file://" + address;
}

bool FakeDocumentView::Navigate(const std::string& address, const std::string& /*targetFrame*/)
{
    opened.push_back(address);
    return browserOpens;
}
