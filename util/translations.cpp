#include "util/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

QString ProgramLanguage()
{
    // The program's own texts are Japanese.
    return QStringLiteral("ja");
}

void InstallTranslations(QCoreApplication *app)
{
    // Only the translators: QLocale's default stays the system's, since the
    // engine derives the languages it asks pages for from it.
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    auto *qtbase = new QTranslator(app);
    if (qtbase->load(QLocale(ProgramLanguage()), QStringLiteral("qtbase"), QStringLiteral("_"),
                     folder))
        app->installTranslator(qtbase);
    else
        delete qtbase;
}
