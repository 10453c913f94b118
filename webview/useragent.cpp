#include "webview/useragent.h"

#include "util/useragentline.h"

#include <QRegularExpression>
#include <QWebEngineProfile>

QString ChromeUserAgent(const QString &engineUserAgent)
{
    static const QRegularExpression token(QStringLiteral("\\s*\\bQtWebEngine/\\S*"));
    return QString(engineUserAgent).remove(token).simplified();
}

void ApplyUserAgent(QWebEngineProfile *profile, const QString &configured)
{
    if (!profile)
        return;
    // The engine's default, kept on the profile before the first change: a
    // later call must not start from what an earlier one has set.
    static const char *const EngineDefault = "zabEngineUserAgent";
    QString engineDefault = profile->property(EngineDefault).toString();
    if (engineDefault.isEmpty()) {
        engineDefault = profile->httpUserAgent();
        profile->setProperty(EngineDefault, engineDefault);
    }
    const QString line = UserAgentLine(configured);
    profile->setHttpUserAgent(line.isEmpty() ? ChromeUserAgent(engineDefault) : line);
}
