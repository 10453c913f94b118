#include "util/openwithosbrowser.h"

#include "util/systemopener.h"

#include <QUrl>

TSystemOpener *OpenWithOSBrowser(const QString &url)
{
    const QUrl target(url, QUrl::StrictMode);
    const QString scheme = target.scheme().toLower();
    if (!target.isValid() || target.host().isEmpty()
        || (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
        return nullptr;
    return TSystemOpener::Open(target);
}
