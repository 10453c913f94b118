#include "util/xaddress.h"

#include <QUrl>

bool IsXAddress(const QUrl &url)
{
    if (url.scheme() != QLatin1String("https"))
        return false;
    const QString host = url.host().toLower();
    return host == QLatin1String("x.com") || host.endsWith(QLatin1String(".x.com"));
}

bool IsNoAddress(const QUrl &url)
{
    return url.isEmpty() || url.toString() == QLatin1String("about:blank");
}
