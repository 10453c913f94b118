#pragma once
// What a page may say about the name of a file it sends: a hint, never a path.

#include <QString>

// The name a download is saved under when nothing usable is left of the
// page's suggestion.
extern const QString DownloadFallbackName;

// Reduces a suggested download name to one plain file name: the last path
// part only (either slash, also percent-encoded), no ".." or leading dot, no
// control or direction-changing characters, none of the characters that other
// file systems refuse nor those that look like a slash ("a∕b"), at most 200
// bytes in UTF-8 with the extension kept.
QString SafeDownloadName(const QString &suggested);

// Whether opening a file of this name or type (from the downloads view or a
// file manager) may run it: launchers, scripts, programs and their packages.
bool RunsWhenOpened(const QString &name, const QString &mimeType = QString());

// `name` with " (n)" before its extension, the way the engine numbers names
// that clash ("a.tar.gz" -> "a (1).tar.gz"); n = 0 gives `name` itself.
QString NumberedDownloadName(const QString &name, int n);
