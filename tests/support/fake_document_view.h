#pragma once
#include <functional>
#include <vector>

#include "core/ui/document_view_host.h"

// Records every address it is asked to show; answers LocationURL and ScrollTop from what the test sets.
class FakeDocumentView final : public DocumentViewHost {
    Q_OBJECT
public:
    using DocumentViewHost::DocumentViewHost;

    void Navigate(const std::string& address) override;
    bool Navigate(const std::string& address, const std::string& targetFrame) override;
    std::string LocationURL() override { return location; }
    std::optional<int> ScrollTop() override { return scrollTop; }
    void SetZoomFactor(double factor) override { zoom = factor; }
    double ZoomFactor() const override { return zoom; }
    void OpenFindBar() override { ++findBarOpened; }
    void GoBack() override { ++backs; }
    void GoForward() override { ++forwards; }

    // The page itself goes to the address, as a link in it or its history does: nothing is recorded as asked.
    void FollowLink(const std::string& address);

    std::vector<std::string> navigations;
    std::vector<std::string> opened; // addresses sent to a separate browser window
    std::string location;            // follows the last Navigate as a file URL unless a test sets it
    std::optional<int> scrollTop = 0;
    bool browserOpens = true;
    double zoom = 1.0;
    int findBarOpened = 0;
    int backs = 0;
    int forwards = 0;
    std::function<void(const std::string&)> onNavigate; // lets a test look at the windows at that moment
};
