#include "util/zabdatalocation.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

bool IsSystemFolder(const QString &canonical)
{
    return canonical == QLatin1String("/usr") || canonical.startsWith(QLatin1String("/usr/"));
}

QString PrivateFolder(QStandardPaths::StandardLocation base)
{
    const QString path = QStandardPaths::writableLocation(base) + QStringLiteral("/ZAB");
    if (!QFileInfo(path).isDir() && QDir().mkpath(path))
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return path;
}

} // namespace

TZabDataLocation ZabDataLocationFor(const QString &exeDir)
{
    const QFileInfo dir(exeDir);
    const QString canonical = dir.canonicalFilePath();
    if (!canonical.isEmpty() && dir.isDir() && dir.isWritable() && !IsSystemFolder(canonical))
        return {exeDir, exeDir, true};
    return {PrivateFolder(QStandardPaths::GenericConfigLocation),
            PrivateFolder(QStandardPaths::GenericDataLocation), false};
}

const TZabDataLocation &ZabDataLocation()
{
    static const TZabDataLocation location = ZabDataLocationFor(QCoreApplication::applicationDirPath());
    return location;
}
