#pragma once

#include <QString>

class QUrl;

// A page's site as the program shows it: scheme, host and port, without a
// name, path, query or fragment, the host in its ASCII spelling ("х.com"
// with a Cyrillic letter would otherwise be drawn exactly as X's).
QString SiteName(const QUrl &url);

// The host (and a port of its own) in its ASCII spelling; the address
// itself when it has no host.
QString HostName(const QUrl &url);
