#include "util/xaddress.h"

#include <QUrl>

bool IsXAddress(const QUrl &url)
{
    // A name and password in front of the host would only serve to make
    // another site's address read like X's.
    if (url.scheme() != QLatin1String("https") || !url.userInfo().isEmpty())
        return false;
    const QString host = url.host().toLower();
    return host == QLatin1String("x.com") || host.endsWith(QLatin1String(".x.com"));
}

bool IsNoAddress(const QUrl &url)
{
    return url.isEmpty() || url.toString() == QLatin1String("about:blank");
}
