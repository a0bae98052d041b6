#pragma once
#include <QDialog>

// A small window of the reader window's (search, bookmarks): centred on its owner's frame when first shown,
// from the owner's real frame (Qt's own placement of dialogs guesses it). Esc closes it as its close box does,
// through closeEvent (QDialog's own Esc would only hide it by reject(), past the window's closing work).
class OwnedDialog : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(OwnedDialog)
public:
    OwnedDialog(QWidget* owner, Qt::WindowFlags flags);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    bool placed_ = false;
};

// The designed font is MS Sans Serif, which the designed sizes fit. Where it is missing, the first narrow
// sans serif found takes its place, so that captions fit their controls as designed.
QFont DialogFont(const QFont& base, qreal pointSize);
