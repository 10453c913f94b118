#include "util/sitename.h"

#include <QUrl>

QString SiteName(const QUrl &url)
{
    if (url.host().isEmpty())
        return url.toString(QUrl::RemoveUserInfo | QUrl::RemoveQuery | QUrl::RemoveFragment
                            | QUrl::EncodeUnicode);
    return url.adjusted(QUrl::RemoveUserInfo | QUrl::RemovePath | QUrl::RemoveQuery
                        | QUrl::RemoveFragment)
        .toString(QUrl::EncodeUnicode);
}

QString HostName(const QUrl &url)
{
    const QString host = url.host(QUrl::EncodeUnicode);
    if (host.isEmpty())
        return url.toString(QUrl::EncodeUnicode);
    return url.port() > 0 ? QStringLiteral("%1:%2").arg(host).arg(url.port()) : host;
}
