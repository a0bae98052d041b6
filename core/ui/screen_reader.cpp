#include "core/ui/screen_reader.h"

#include <QDBusConnection>
#include <QDBusInterface>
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
    QDBusInterface status(QStringLiteral("org.a11y.Bus"), QStringLiteral("/org/a11y/bus"),
                          QStringLiteral("org.a11y.Status"), bus);
    if (!status.isValid()) {
        return false;
    }
    status.setTimeout(kBusTimeoutMs);
    return status.property("ScreenReaderEnabled").toBool();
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
