#pragma once
#include <optional>
#include <stop_token>
#include <string>
#include <vector>

#include "core/configuration.h"
#include "core/reader_link.h"
#include "core/ui/owned_dialog.h"
#include "core/ui/reader_settings.h"
#include "search/book_scan.h"
#include "search/results_page.h"

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPushButton;

// The search window: the user types a keyword and presses Search; the results page then shows in the
// reader window's view and this window closes. A dialog owned by the reader window (not in the taskbar),
// modeless; closing it unloads it, so the next one starts from the designer settings again. It reaches the
// reader only through ReaderLink, which must outlive it (the owner does).
class frmSearch final : public OwnedDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(frmSearch)
public:
    frmSearch(ReaderLink& reader, QWidget* owner);
    ~frmSearch() override;

    QGroupBox* FrameSearch() const { return FrameSearch_; }
    QLineEdit* txtSearch() const { return txtSearch_; }
    QPushButton* cmdSearch() const { return cmdSearch_; }
    QCheckBox* chkPastResults() const { return chkPastResults_; }

    // Handlers, public so that tests drive them as the platform would.
    void chkPastResults_Click();
    void cmdSearch_Click();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Form_Load();
    void createControls();
    std::optional<ResultsPageOutcome> ScanAndWrite(const std::string& typedKeyword, const SearchFiles& files);
    void BeginScan();
    void EndScan();
    // Up and Down in the keyword box: step through the last keywords searched, back to what was typed.
    void StepHistory(int step);

    ReaderLink& reader_;
    QGroupBox* FrameSearch_ = nullptr;
    QLineEdit* txtSearch_ = nullptr;
    QPushButton* cmdSearch_ = nullptr;
    QCheckBox* chkPastResults_ = nullptr;
    std::stop_source stop_;
    bool scanning_ = false;
    bool closedDuringScan_ = false;
    ReaderSettings settings_;
    std::vector<std::string> history_; // the last keywords, the latest first
    int historyAt_ = -1;               // the keyword shown from history_, -1 for the text typed
    QString typed_;                    // what was typed before Up first left it
};
