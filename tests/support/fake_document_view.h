#pragma once
#include <functional>
#include <vector>

#include "core/ui/document_view_host.h"

// Records every address it is asked to show or print; answers LocationURL and TopOfView from what the test
// sets. Its history is the addresses shown, with Back and Forward stepping through them as the real view's.
class FakeDocumentView final : public DocumentViewHost {
    Q_OBJECT
public:
    using DocumentViewHost::DocumentViewHost;

    void Navigate(const std::string& address, const std::optional<Passage>& passage = std::nullopt) override;
    bool Navigate(const std::string& address, const std::string& targetFrame) override;
    void PrintPage(const std::string& printAddress, bool preview) override;
    std::string LocationURL() override { return location; }
    std::optional<ViewTop> TopOfView() override
    {
        if (!scrollTop) {
            return std::nullopt;
        }
        return ViewTop{*scrollTop, passageAtTop};
    }
    void ReadTopOfView(std::function<void(std::optional<ViewTop>)> done) override { done(TopOfView()); }
    bool AtFirstEntry() const override { return current <= 0; }
    void SetHitMark(const std::vector<std::string>& characters) override { hitMark = characters; }
    void SetTheme(Theme resolved) override { theme = resolved; }
    void SetZoomFactor(double factor) override { zoom = factor; }
    double ZoomFactor() const override { return zoom; }
    void OpenFindBar() override { ++findBarOpened; }
    void GoBack() override;
    void GoForward() override;
    void Reload() override { ++reloads; }

    // The page itself goes to the address, as a link in it does: nothing is recorded as asked.
    void FollowLink(const std::string& address);
    // The user scrolls the page to an offset with a passage at its top.
    void ScrollTo(int offset, std::optional<Passage> passage);

    std::vector<std::string> navigations;
    std::vector<std::optional<Passage>> passages; // the passage asked with each navigation
    std::vector<std::string> printed;             // print addresses, "+preview" after a preview's
    std::vector<std::string> opened;              // addresses sent to a separate browser window
    std::string location;                         // follows the page shown as a file URL unless a test sets it
    std::optional<int> scrollTop = 0;
    std::optional<Passage> passageAtTop;
    std::vector<std::string> hitMark;
    bool browserOpens = true;
    double zoom = 1.0;
    Theme theme = Theme::Book;
    int findBarOpened = 0;
    int reloads = 0;
    std::vector<std::string> history;                   // the addresses shown, in order
    int current = -1;                                   // the entry shown
    std::function<void(const std::string&)> onNavigate; // lets a test look at the windows at that moment

private:
    void show(const std::string& address);
};
