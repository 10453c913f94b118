#include "util/restarter.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>

void TRestarter::Request()
{
    FRequested = true;
    FProgram = QCoreApplication::applicationFilePath();
    FArguments = QCoreApplication::arguments().mid(1);
    FFolder = QDir::currentPath();
}

bool TRestarter::StartIfRequested()
{
    if (!FRequested)
        return false;
    FRequested = false;
    return QProcess::startDetached(FProgram, FArguments, FFolder);
}
