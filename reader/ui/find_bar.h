#pragma once
#include <QWidget>

class QLabel;
class QLineEdit;
class QToolButton;
class QWebEnginePage;
class QWebEngineFindTextResult;

// The bar under the page that finds text in it: typing finds as you type, Enter and Shift+Enter go to the
// next and previous match, Esc closes it and clears the highlight.
class FindBar final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FindBar)
public:
    FindBar(QWebEnginePage* page, QWidget* parent);

    // The view shows another page or section: an open bar counts its matches again.
    void PageShown();
    // Shows the bar with its text chosen, ready for typing over.
    void Open();
    void Close();

    QLineEdit* txtFind() const { return txtFind_; }
    QLabel* lblReport() const { return lblReport_; }

Q_SIGNALS:
    // A find was asked: typed (the text changed) or a step to the next or previous match.
    void findAsked(const QString& text, bool backward, bool typed);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void find(bool backward, bool typed = false);
    void showResult(const QWebEngineFindTextResult& result);

    QWebEnginePage* page_;
    QLineEdit* txtFind_;
    QLabel* lblReport_;
    QToolButton* cmdPrevious_;
    QToolButton* cmdNext_;
    QToolButton* cmdClose_;
};
