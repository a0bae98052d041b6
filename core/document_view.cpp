/*
 * Builds the page that stands in for a local file the view cannot show. The message text is
 * escaped as a whole and wrapped in a fixed HTML frame.
 */
#include "core/document_view.h"

std::string HtmlEscaped(const std::string& text)
{
    std::string escaped;
    // The input size is only a lower bound; each escaped character grows the result.
    escaped.reserve(text.size());
    for (const char c : text) {
        switch (c) {
        case '&':
            escaped += "&amp;";
            break;
        case '<':
            escaped += "&lt;";
            break;
        case '>':
            escaped += "&gt;";
            break;
        case '"':
            escaped += "&quot;";
            break;
        case '\'':
            escaped += "&#39;";
            break;
        default:
            escaped += c;
        }
    }
    return escaped;
}

std::string PageNotShownText(const std::string& path, PageProblem problem)
{
    // Any problem other than Missing reads as "could not be read".
    const char* why = problem == PageProblem::Missing ? "was not found" : "could not be read";
    return "This page cannot be shown: the file \"" + path + "\" " + why + ".";
}

std::string PageNotShownHtml(const std::string& path, PageProblem problem)
{
    // The path is escaped here, so a file name holding "<" shows as text rather than as markup.
    return "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>Page not shown</title></head>"
           "<body style=\"font-family:sans-serif;margin:2em\"><h2>The Vivode Raruvazudu</h2><p id=\"pageNotShown\">" +
           HtmlEscaped(PageNotShownText(path, problem)) + "</p></body></html>";
}
