#include "search/ui/frm_search.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFileInfo>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <algorithm>

#include "core/common_routines.h"
#include "core/platform.h"
#include "core/regular_file.h"
#include "core/skip_on_failure.h"
#include "core/twips.h"
#include "core/ui/qt_text.h"
#include "core/ui/window_placement.h"
#include "resources/resource_names.h"
#include "search/search_keyword.h"
#include "search/search_run.h"

namespace {

constexpr int kMaxKeywordLength = 100;

QFont BoldDialogFont(const QFont& base, qreal pointSize)
{
    QFont font = DialogFont(base, pointSize);
    font.setBold(true);
    return font;
}

} // namespace

frmSearch::frmSearch(ReaderLink& reader, QWidget* owner)
    : OwnedDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                             Qt::MSWindowsFixedSizeDialogHint),
      reader_(reader)
{
    setObjectName(QStringLiteral("frmSearch"));
    createControls();
    Form_Load();
}

frmSearch::~frmSearch()
{
    // Going away with a scan running (the reader window closed under it): the scan ends at its next yield.
    stop_.request_stop();
}

void frmSearch::createControls()
{
    setWindowTitle(QStringLiteral("Search"));
    setWindowIcon(QIcon(ToolbarPictureResource(2)));
    setFixedSize(TwipsToPixels(5790), TwipsToPixels(1575));

    FrameSearch_ = new QGroupBox(this);
    FrameSearch_->setObjectName(QStringLiteral("FrameSearch"));
    FrameSearch_->setGeometry(TwipsRect(120, 120, 5535, 1335));

    txtSearch_ = new QLineEdit(FrameSearch_);
    txtSearch_->setObjectName(QStringLiteral("txtSearch"));
    txtSearch_->setAccessibleName(QStringLiteral("Keyword"));
    txtSearch_->setGeometry(TwipsRect(240, 360, 5055, 405));
    txtSearch_->setMaxLength(kMaxKeywordLength);
    txtSearch_->setFont(BoldDialogFont(txtSearch_->font(), 9.75));
    txtSearch_->setToolTip(QStringLiteral("Up and Down bring back the last keywords searched"));
    txtSearch_->installEventFilter(this);

    cmdSearch_ = new QPushButton(QStringLiteral("&Search"), FrameSearch_);
    cmdSearch_->setObjectName(QStringLiteral("cmdSearch"));
    cmdSearch_->setGeometry(TwipsRect(4080, 840, 1215, 375));
    cmdSearch_->setDefault(true);

    chkPastResults_ = new QCheckBox(QStringLiteral("Show previous result(s)"), this);
    chkPastResults_->setObjectName(QStringLiteral("chkPastResults"));
    chkPastResults_->setGeometry(TwipsRect(360, 1080, 2655, 255));
    chkPastResults_->setFont(BoldDialogFont(chkPastResults_->font(), 8.25));
    chkPastResults_->setChecked(true);

    setTabOrder(txtSearch_, cmdSearch_);
    setTabOrder(cmdSearch_, chkPastResults_);
    txtSearch_->setFocus();

    connect(cmdSearch_, &QPushButton::clicked, this, &frmSearch::cmdSearch_Click);
    connect(chkPastResults_, &QCheckBox::toggled, this, &frmSearch::chkPastResults_Click);
}

void frmSearch::Form_Load()
{
    // The keyword box opens empty; the keywords searched before are a key press away.
    SkipOnFailure([&] { history_ = settings_.KeywordHistory(); });
    chkPastResults_Click();
}

bool frmSearch::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == txtSearch_ && event->type() == QEvent::KeyPress && txtSearch_->isEnabled()) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->modifiers() == Qt::NoModifier && (key->key() == Qt::Key_Up || key->key() == Qt::Key_Down)) {
            StepHistory(key->key() == Qt::Key_Up ? +1 : -1);
            return true;
        }
    }
    return OwnedDialog::eventFilter(watched, event);
}

void frmSearch::StepHistory(int step)
{
    const int next = std::clamp(historyAt_ + step, -1, static_cast<int>(history_.size()) - 1);
    if (next == historyAt_) {
        return;
    }
    if (historyAt_ == -1) {
        typed_ = txtSearch_->text();
    }
    historyAt_ = next;
    txtSearch_->setText(next == -1 ? typed_ : ToQt(history_[static_cast<std::size_t>(next)]));
    txtSearch_->selectAll();
}

void frmSearch::chkPastResults_Click()
{
    SkipOnFailure([&] {
        // Before the first search there is no results page: the book stays on screen. Anything but a file in the
        // page's place (a named pipe would hang the view) is told; the next search replaces it.
        const std::string page = reader_.Config().URLSearch();
        if (!chkPastResults_->isChecked() || !QFileInfo::exists(ToQt(page))) {
            return;
        }
        if (const std::string refusal = RegularFileRefusal(page); !refusal.empty()) {
            reader_.TellNotice("The last results cannot be shown: " + refusal);
            return;
        }
        reader_.ShowResults(std::nullopt);
    });
}

void frmSearch::cmdSearch_Click()
{
    if (scanning_) {
        return; // the keyword box is locked during a scan, the button is not: one scan at a time
    }
    const std::string keyword = FromQt(txtSearch_->text());
    if (KeywordTooShort(keyword)) {
        SkipOnFailure([] { ShowMessage(kKeywordTooShortMessage, MessageIcon::Critical); });
        txtSearch_->setFocus();
        return;
    }
    SkipOnFailure([&] {
        history_ = WithKeyword(settings_.KeywordHistory(), keyword);
        settings_.SetKeywordHistory(history_);
        historyAt_ = -1;
    });
    const QPointer<frmSearch> alive(this);
    std::string failure;
    try {
        txtSearch_->setEnabled(!cmdSearch_->isEnabled());
        setCursor(Qt::WaitCursor);
        const SearchFiles files = SearchFilesOf(reader_.Config());
        const std::optional<ResultsPageOutcome> outcome = ScanAndWrite(keyword, files);
        if (!outcome) {
            return; // stopped: this window is closing or gone
        }
        if (!outcome->written) {
            // Told already; the earlier page is still on disk, but it is not this keyword's: stay for another try.
            txtSearch_->setEnabled(true);
            unsetCursor();
            return;
        }
        reader_.ShowResults(keyword);
        reader_.TellFound(FoundNoticeText(outcome->hits));
        if (!outcome->notice.empty()) {
            reader_.TellNotice(outcome->notice);
        }
        close();
        return;
    } catch (const std::exception& caught) {
        failure = caught.what();
    } catch (...) {
        failure = "Unexpected failure";
    }
    if (!alive) {
        return;
    }
    SkipOnFailure([&] { ReportError("Search", failure); });
    if (alive) {
        txtSearch_->setEnabled(true);
        unsetCursor();
    }
}

// Scans the book for the keyword and writes the results page. The scan lets events run, and one of them may
// close this window or even destroy it with the reader window: so the scan works on copies, and nothing of
// the window is touched once it is gone.
std::optional<ResultsPageOutcome> frmSearch::ScanAndWrite(const std::string& typedKeyword, const SearchFiles& files)
{
    const QPointer<frmSearch> alive(this);
    BeginScan();
    ScanControl control;
    control.stop = stop_.get_token();
    ScanState state;
    std::optional<ResultsPageOutcome> completed;
    try {
        completed = ScanAndWriteResults(state, MakeSearchKeyword(typedKeyword), files, control);
    } catch (...) {
        if (alive) {
            EndScan();
        }
        throw;
    }
    if (!alive) {
        return std::nullopt;
    }
    EndScan();
    return completed;
}

void frmSearch::BeginScan()
{
    stop_ = std::stop_source();
    scanning_ = true;
    closedDuringScan_ = false;
    // Closing the window during the scan hides it; it is unloaded once the scan has let go of it.
    setAttribute(Qt::WA_DeleteOnClose, false);
}

void frmSearch::EndScan()
{
    scanning_ = false;
    setAttribute(Qt::WA_DeleteOnClose, true);
    if (closedDuringScan_) {
        deleteLater();
    }
}

void frmSearch::closeEvent(QCloseEvent* event)
{
    // The close box, or the program quitting (which closes every window first): a running scan ends at its
    // next yield, and no page is written.
    if (scanning_) {
        stop_.request_stop();
        closedDuringScan_ = true;
    }
    QDialog::closeEvent(event);
}
