#include "util/versiontext.h"

#include <QtWebEngineCore/qtwebenginecoreglobal.h>

QStringList VersionLines()
{
    return {QStringLiteral("ZAB %1").arg(QStringLiteral(ZAB_VERSION)),
            QStringLiteral("Qt %1").arg(QString::fromLatin1(qVersion())),
            QStringLiteral("Chromium %1").arg(QString::fromLatin1(qWebEngineChromiumVersion()))};
}
