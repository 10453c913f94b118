#include "settings/zabopst.h"

#include <QCoreApplication>
#include <QFileInfo>

TOption Options;
TStatus Status;
TIntList *ZoomStepList = nullptr;

QString SettingsFilePath()
{
    const QFileInfo exe(QCoreApplication::applicationFilePath());
    return exe.absolutePath() + QLatin1Char('/') + exe.completeBaseName() + QStringLiteral(".ENV");
}
