#include "util/uilanguage.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

TUiLanguage ChooseUiLanguage(const std::function<QString(const char *)> &getEnv)
{
    for (const char *name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        QString value = getEnv(name).trimmed();
        if (value.isEmpty())
            continue;
        // LANGUAGE is a list in order of preference: the first one counts.
        value = value.section(QLatin1Char(':'), 0, 0);
        // "ja", "ja_JP", "ja_JP.UTF-8", "ja_JP@..." ; "C", "C.UTF-8", "POSIX".
        const QString language = value.section(QLatin1Char('.'), 0, 0)
                                     .section(QLatin1Char('@'), 0, 0)
                                     .section(QLatin1Char('_'), 0, 0)
                                     .toLower();
        if (language.isEmpty() || language == QLatin1String("c") || language == QLatin1String("posix")
            || language == QLatin1String("ja"))
            return TUiLanguage::Japanese;
        return TUiLanguage::English;
    }
    return TUiLanguage::Japanese;
}

TUiLanguage ChooseUiLanguage()
{
    return ChooseUiLanguage([](const char *name) { return qEnvironmentVariable(name); });
}

void InstallUiTranslations(TUiLanguage language)
{
    auto install = [](const QString &file, const QString &folder) {
        auto *translator = new QTranslator(QCoreApplication::instance());
        if (translator->load(file, folder))
            QCoreApplication::installTranslator(translator);
        else
            delete translator;
    };
    if (language == TUiLanguage::English) {
        // Qt's own texts are English already.
        install(QStringLiteral("zab_en"), QStringLiteral(":/i18n"));
    } else {
        install(QStringLiteral("qtbase_ja"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    }
}
