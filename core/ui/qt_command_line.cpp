/*
 * Parses only the program's own arguments, the ones left after OwnArguments sets aside Qt's and
 * the web engine's. It then decides whether the program ends at once: 2 for a refused argument, 0
 * after help or version, and nothing when it should go on.
 */
#include "core/ui/qt_command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <cstdio>
#include <string>
#include <vector>

#include "core/command_line.h"

namespace {

void Print(std::FILE* stream, const QString& text)
{
    std::fputs(text.toLocal8Bit().constData(), stream);
}

} // namespace

std::optional<int> HandleCommandLine(int argc, char* argv[])
{
    const QString program = argc > 0 ? QFileInfo(QString::fromLocal8Bit(argv[0])).fileName() : QString();
    // argv[0] is skipped when present; with argc 0 the list is empty and the program name is
    // empty.
    std::vector<std::string> arguments(argv + std::min(argc, 1), argv + argc);

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Reads, searches and bookmarks %1.\n"
                       "Qt's own options (such as -platform) and the web engine's switches (after --webEngineArgs) "
                       "are passed on.")
            .arg(QCoreApplication::applicationName()));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();

    // The program name goes first, since QCommandLineParser::parse takes the first entry as the
    // program and does not parse it.
    QStringList own{program};
    for (const std::string& argument : OwnArguments(arguments)) {
        own << QString::fromLocal8Bit(argument.c_str());
    }
    QString refusal;
    if (!parser.parse(own)) {
        refusal = parser.errorText();
    } else if (!parser.positionalArguments().isEmpty()) {
        refusal = QStringLiteral("Unexpected argument '%1'.").arg(parser.positionalArguments().constFirst());
    }
    // Without an application object the parser cannot name the program: its first line is ours.
    QString usage = parser.helpText();
    // The text up to the first newline is replaced, so the rest of the help text stays as the
    // parser wrote it.
    usage.replace(0, usage.indexOf(QLatin1Char('\n')), QStringLiteral("Usage: %1 [options]").arg(program));
    if (!refusal.isEmpty()) {
        Print(stderr, QStringLiteral("%1: %2\n%3").arg(program, refusal, usage));
        return 2;
    }
    // help-all is checked by name, since no option object for it is kept here.
    if (parser.isSet(help) || parser.isSet(QStringLiteral("help-all"))) {
        Print(stdout, usage);
        return 0;
    }
    if (parser.isSet(version)) {
        Print(stdout, QStringLiteral("%1 %2\n").arg(program, QCoreApplication::applicationVersion()));
        return 0;
    }
    return std::nullopt;
}
