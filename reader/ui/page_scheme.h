#pragma once
#include <QString>
#include <QUrl>
#include <string>

#include "core/configuration.h"

class QWebEngineProfile;

// The reader's own scheme for its two large pages, "vivode://pages/path/to/page.htm?query#fragment" (kPageScheme).
// A page served through it reaches the engine's parser in pieces: the first tens of KB at once, then the rest
// half a megabyte a turn, so that a results page of many megabytes paints its first hits while the rest is still
// arriving. Read as a file, the whole page reaches the parser at once, and the first paint often waits until
// the parser has worked through much of it.

// Before the first web engine class is made: the engine reads its schemes once.
void RegisterPageScheme();

// Whether RegisterPageScheme came first: without it the pages are read as files.
bool PageSchemeRegistered();

// Serves the pages of config that ServedInPieces names, through profile, regular files only. Only after
// RegisterPageScheme.
void InstallPageScheme(QWebEngineProfile* profile, const Configuration& config);

// The URL under which profile's views read address: the page scheme's for a page it serves, else a file's.
QUrl PageUrl(const QWebEngineProfile* profile, const std::string& address);

// The local file a URL of either scheme reads, or an empty string for any other URL.
QString LocalPathOf(const QUrl& url);
