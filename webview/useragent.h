#pragma once

#include <QString>

class QWebEngineProfile;

// The engine's own user agent without its "QtWebEngine/x.y.z" token: the
// Chrome it is, with its real version. Some sites turn away agents they do
// not know.
QString ChromeUserAgent(const QString &engineUserAgent);

// Sets the profile's user agent: the configured one, or the Chrome form of the
// engine's default when none is configured. Every page of the profile, popups
// included, sends it from its next request on.
void ApplyUserAgent(QWebEngineProfile *profile, const QString &configured);
