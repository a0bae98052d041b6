#pragma once
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

// What a tool writes to its standard output, or an empty string when it did not end in time.
inline QString ToolOutput(const QString& program, const QStringList& arguments, int timeoutMs = 60000)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(timeoutMs)) {
        return {};
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The text of a printed PDF file, as pdftotext reads it.
inline QString PdfText(const QString& pdf, int timeoutMs = 60000)
{
    return ToolOutput(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")}, timeoutMs);
}

// Text without blanks and hyphens: a PDF's text breaks lines where the page did, and joins a word broken at
// its hyphen ("rope-\nmaker" -> "ropemaker"); every letter of every word must still be there, in order.
inline QString Compact(const QString& text)
{
    QString compact = text;
    compact.remove(QRegularExpression(QStringLiteral("[\\s\\x{00AD}-]")));
    return compact;
}
