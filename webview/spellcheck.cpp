#include "webview/spellcheck.h"

#include <QCoreApplication>
#include <QFile>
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

void NameSpellCheckDictionaryFolder()
{
    // Debian's Qt 6.8 no longer looks beside the executable, only in the
    // system's folder (where the dictionary has another name); the variable
    // points every Qt to ours alike.
    if (qEnvironmentVariableIsEmpty("QTWEBENGINE_DICTIONARIES_PATH"))
        qputenv("QTWEBENGINE_DICTIONARIES_PATH", QFile::encodeName(SpellCheckDictionaryFolder()));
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
