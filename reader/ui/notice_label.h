#pragma once
#include <QLabel>

// A label that holds a notice for the user. Assistive tools see it with the notification role, and Announce()
// has screen readers speak its text now.
class NoticeLabel final : public QLabel {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(NoticeLabel)
public:
    explicit NoticeLabel(QWidget* parent = nullptr);

    // Call right after setting the text (and showing the label).
    void Announce();
    void setVisible(bool visible) override;

private:
    // Shown since the last Announce: showing it already told screen readers.
    bool shownAnew_ = false;
};
