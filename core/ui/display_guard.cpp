/*
 * Holds back every Qt log message while a guard lives, so that a fatal one, the display that
 * cannot open, ends the program with one line built from the texts held so far. On destruction the
 * previous handler comes back and the held messages are passed to it in their order.
 */
#include "core/ui/display_guard.h"

#include <QString>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/no_display.h"

namespace {

struct HeldMessage {
    QtMsgType type;
    QString text;
};

QtMessageHandler previousHandler = nullptr;
std::vector<HeldMessage>& Held()
{
    static std::vector<HeldMessage> held;
    return held;
}

void HoldMessage(QtMsgType type, const QMessageLogContext& /*context*/, const QString& text)
{
    if (type != QtFatalMsg) {
        Held().push_back({type, text});
        return;
    }
    std::vector<std::string> earlier;
    for (const HeldMessage& message : Held()) {
        earlier.push_back(message.text.toStdString());
    }
    const std::string line = NoDisplayLine(earlier, text.toStdString()) + "\n";
    std::fputs(line.c_str(), stderr);
    std::fflush(stderr);
    // _Exit skips atexit handlers and static destructors, so nothing else runs after the line is
    // printed.
    std::_Exit(1); // Qt aborts when a fatal message's handler returns
}

} // namespace

DisplayGuard::DisplayGuard()
{
    previousHandler = qInstallMessageHandler(HoldMessage);
}

DisplayGuard::~DisplayGuard()
{
    qInstallMessageHandler(previousHandler);
    // The list is moved out and cleared, so that a later guard starts with an empty list.
    const std::vector<HeldMessage> held = std::move(Held());
    Held().clear();
    for (const HeldMessage& message : held) {
        // Passed on as they came; the context of each is gone, its text is not.
        qt_message_output(message.type, QMessageLogContext(), message.text);
    }
}
