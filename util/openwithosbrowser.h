#pragma once

#include <QString>

class TSystemOpener;

// The one road by which an address leaves ZAB for the system's default
// browser. Only http and https addresses go; anything else (file:, custom
// schemes, javascript:) is refused, so a page cannot make the system open it.
// The hand-off under way (see TSystemOpener), or nullptr when refused.
TSystemOpener *OpenWithOSBrowser(const QString &url);
