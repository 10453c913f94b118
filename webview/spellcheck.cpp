#include "webview/spellcheck.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QWebEngineProfile>

namespace {
const QString Language = QStringLiteral("en-US");
}

QString SpellCheckDictionaryFolder()
{
    const QString configured = qEnvironmentVariable("QTWEBENGINE_DICTIONARIES_PATH");
    if (!configured.isEmpty())
        return configured;
    return QCoreApplication::applicationDirPath() + QStringLiteral("/qtwebengine_dictionaries");
}

bool EnableSpellCheck(QWebEngineProfile *profile)
{
    if (!profile
        || !QFileInfo(SpellCheckDictionaryFolder() + QLatin1Char('/') + Language
                      + QStringLiteral(".bdic"))
                .isFile())
        return false;
    profile->setSpellCheckLanguages({Language});
    profile->setSpellCheckEnabled(true);
    return profile->isSpellCheckEnabled();
}
