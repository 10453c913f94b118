#include "settings/zabopst.h"

#include "util/zabdatalocation.h"

#include <QCoreApplication>
#include <QFileInfo>

TOption Options;
TStatus Status;
TIntList *ZoomStepList = nullptr;

QString SettingsFilePath()
{
    const QFileInfo exe(QCoreApplication::applicationFilePath());
    return ZabDataLocation().ConfigDir + QLatin1Char('/') + exe.completeBaseName() + QStringLiteral(".ENV");
}
