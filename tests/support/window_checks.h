#pragma once
#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QTest>
#include <QWidget>

// What a designed window's controls must keep whatever their exact sizes: each lies inside its parent, and
// its caption (without the "&" of its access key) fits its width, so nothing is cut off.
inline QString CaptionOf(const QWidget* widget)
{
    QString text;
    if (const auto* box = qobject_cast<const QGroupBox*>(widget)) {
        text = box->title();
    } else if (const auto* label = qobject_cast<const QLabel*>(widget)) {
        text = label->text();
    } else if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
        text = button->text();
    }
    return text.remove(QLatin1Char('&'));
}

inline void VerifyFitsItsPlace(const QWidget* widget)
{
    const QByteArray name = widget->objectName().toUtf8();
    QVERIFY2(widget->parentWidget()->rect().contains(widget->geometry()), name.constData());
    QVERIFY2(widget->fontMetrics().horizontalAdvance(CaptionOf(widget)) <= widget->width(), name.constData());
}
