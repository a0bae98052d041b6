#pragma once
#include <QString>
#include <string>

// The logic's text is UTF-8 in std::string; these are the only conversions the windows use.
inline QString ToQt(const std::string& utf8)
{
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

inline std::string FromQt(const QString& text)
{
    return text.toStdString();
}
