#include "reader/ui/notice_label.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <utility>

namespace {

// QLabel's own interface is static text, which screen readers speak only when asked.
class NoticeAccessible final : public QAccessibleWidget {
public:
    explicit NoticeAccessible(NoticeLabel* label) : QAccessibleWidget(label, QAccessible::Notification) {}

    QString text(QAccessible::Text t) const override
    {
        const QString own = QAccessibleWidget::text(t);
        if (t == QAccessible::Name && own.isEmpty()) {
            return static_cast<const NoticeLabel*>(widget())->text();
        }
        return own;
    }
};

QAccessibleInterface* MakeNoticeAccessible(const QString& className, QObject* object)
{
    if (className == QLatin1String(NoticeLabel::staticMetaObject.className())) {
        return new NoticeAccessible(static_cast<NoticeLabel*>(object));
    }
    return nullptr;
}

} // namespace

NoticeLabel::NoticeLabel(QWidget* parent) : QLabel(parent)
{
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(MakeNoticeAccessible);
        return true;
    }();
    Q_UNUSED(factoryInstalled);
}

void NoticeLabel::Announce()
{
    const bool shownAnew = std::exchange(shownAnew_, false);
    if (text().isEmpty()) {
        return;
    }
    QAccessibleEvent alert(this, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
    // Qt's AT-SPI bridge drops the alert event; screen readers there speak a notification as it is shown. A
    // label already in sight (its text may even be the same as before) is told as shown again.
    if (!shownAnew && isVisible()) {
        QAccessibleEvent shown(this, QAccessible::ObjectShow);
        QAccessible::updateAccessibility(&shown);
    }
}

void NoticeLabel::setVisible(bool visible)
{
    const bool before = isVisible();
    QLabel::setVisible(visible);
    shownAnew_ = !before && isVisible();
}
