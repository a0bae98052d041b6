#pragma once
#include <QStatusBar>

class QLabel;
class QTimer;

// StatusBar1: the date, the time (kept current) and the title panel "barTitle" with the program's icon.
class ReaderStatusBar final : public QStatusBar {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ReaderStatusBar)
public:
    explicit ReaderStatusBar(QWidget* parent = nullptr);

    // Panel 1 is the date, 2 the time, 3 the title.
    QString PanelText(int panel) const;
    void SetTitle(const QString& text);

private:
    void UpdateClock();

    QLabel* datePanel_;
    QLabel* timePanel_;
    QLabel* titlePanel_;
    QTimer* clockTimer_;
};
