#include "core/ui/screen_reader.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QVariant>

namespace {

bool screenReaderAtStart = false;
// The bus starts its service on demand: an answer within this time, or none at all.
constexpr int kBusTimeoutMs = 1000;

bool AskScreenReaderEnabled()
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        return false;
    }
    // One bounded call for the one property: a QDBusInterface would first introspect the service, a second
    // round trip at every start, and without the time limit.
    QDBusMessage ask =
        QDBusMessage::createMethodCall(QStringLiteral("org.a11y.Bus"), QStringLiteral("/org/a11y/bus"),
                                       QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
    ask << QStringLiteral("org.a11y.Status") << QStringLiteral("ScreenReaderEnabled");
    const QDBusMessage answer = bus.call(ask, QDBus::Block, kBusTimeoutMs);
    if (answer.type() != QDBusMessage::ReplyMessage || answer.arguments().isEmpty()) {
        return false;
    }
    return answer.arguments().front().value<QDBusVariant>().variant().toBool();
}

} // namespace

void PrepareForScreenReader()
{
    screenReaderAtStart = AskScreenReaderEnabled();
    if (screenReaderAtStart) {
        qputenv("QTWEBENGINE_ENABLE_LINUX_ACCESSIBILITY", "1");
    }
}

bool ScreenReaderAtStart()
{
    return screenReaderAtStart;
}
