#pragma once
#include <QUrl>
#include <string>

#include "core/configuration.h"

class QWebEngineProfile;

// Declares our page scheme to the web engine. It must run before the application object is made.
void RegisterPageScheme();

// The URL the view reads a local address through: the book page and the results page under our scheme, any
// other file as a file URL. The address's query and fragment go along unchanged.
QUrl ViewUrlOf(const Configuration& config, const std::string& address);

// The local file a URL of the view names, under either scheme; empty for any other URL.
QString LocalPathOf(const QUrl& url);

// Serves the book page and the results page under our scheme to the profile's pages: regular files only,
// never a FIFO or a device, and each handed to the engine in pieces (the first at once, the rest one piece per
// turn of the event loop) so that its parser shows the beginning of a large page before it has read the end.
// The pages served are those of the configuration.
void InstallPageScheme(QWebEngineProfile* profile, Configuration config = Configuration());
