#pragma once
#include <QMap>
#include <QStatusBar>

class QLabel;
class NoticeLabel;
class QTimer;

// StatusBar1: the date, the time (kept current), the title panel "barTitle" with the program's icon, and after
// them the message panel "barMessage" for notices that must not hide the three panels (QStatusBar's own
// temporary message would). The panel is hidden while no notice is shown.
class ReaderStatusBar final : public QStatusBar {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ReaderStatusBar)
public:
    explicit ReaderStatusBar(QWidget* parent = nullptr);

    // Panel 1 is the date, 2 the time, 3 the title.
    QString PanelText(int panel) const;
    void SetTitle(const QString& text);

    // One notice per kind; an empty text clears that kind. The panel shows the notices in the order of the kinds.
    enum class Notice { Failure, Zoom, Search, Speech };
    void SetNotice(Notice kind, const QString& text);
    QString MessageText() const;
    // Screen readers speak the message panel now (a notification role, shown anew).
    void Announce();

private:
    void UpdateClock();

    QLabel* datePanel_;
    QLabel* timePanel_;
    QLabel* titlePanel_;
    NoticeLabel* messagePanel_;
    QMap<Notice, QString> notices_;
    QTimer* clockTimer_;
};
