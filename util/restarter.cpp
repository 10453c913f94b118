#include "util/restarter.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>

void TRestarter::Request()
{
    Request(QCoreApplication::applicationFilePath(), QCoreApplication::arguments().mid(1));
}

void TRestarter::Request(const QString &program, const QStringList &arguments)
{
    FRequested = true;
    FProgram = program;
    FArguments = arguments;
    FFolder = QDir::currentPath();
}

bool TRestarter::StartIfRequested(QString *error)
{
    if (!FRequested)
        return true;
    FRequested = false;
    QProcess process;
    process.setProgram(FProgram);
    process.setArguments(FArguments);
    process.setWorkingDirectory(FFolder);
    if (process.startDetached())
        return true;
    if (error)
        *error = FProgram + QStringLiteral(": ") + process.errorString();
    return false;
}
