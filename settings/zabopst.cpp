#include "settings/zabopst.h"

#include "util/zabdatalocation.h"

#include <QCoreApplication>
#include <QFileInfo>

QString SettingsFilePath()
{
    const QFileInfo exe(QCoreApplication::applicationFilePath());
    return ZabDataLocation().ConfigDir + QLatin1Char('/') + exe.completeBaseName() + QStringLiteral(".ENV");
}
