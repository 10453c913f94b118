#include "main/addressroute.h"

#include "util/xaddress.h"
#include "webview/schemepolicy.h"

#include <QUrl>

namespace {
QString SectionPath(const QUrl &url)
{
    QString path = url.path().toLower();
    while (path.endsWith(QLatin1Char('/')))
        path.chop(1);
    return path;
}
}

int SectionOfAddress(const QStringList &sectionURLs, const QUrl &url)
{
    if (!IsXAddress(url) || url.hasQuery() || url.hasFragment())
        return -1;
    const QString path = SectionPath(url);
    for (int i = 0; i < sectionURLs.size(); ++i)
        if (SectionPath(QUrl(sectionURLs.at(i))) == path)
            return i;
    return -1;
}

TAddressDecision RouteAddress(const QUrl &url, const QStringList &sectionURLs, int useOSBrowser)
{
    if (IsXAddress(url)) {
        const int section = SectionOfAddress(sectionURLs, url);
        if (section >= 0)
            return {TAddressRoute::SectionTab, section};
        return {TAddressRoute::AdHocTab};
    }
    if (!IsWebAddress(url))
        return {TAddressRoute::Refused};
    switch (useOSBrowser) {
    case 0:
        return {TAddressRoute::AdHocTab};
    case 1:
        return {TAddressRoute::SystemBrowser};
    default:
        return {TAddressRoute::Nowhere};
    }
}

void ReportRefusedAddress(const QUrl &url)
{
    qWarning("ZAB: not opened, not a web address: %s", url.toDisplayString().toLocal8Bit().constData());
}

QStringList KeepWebAddresses(const QStringList &addresses)
{
    QStringList kept;
    for (const QString &address : addresses) {
        if (IsWebAddress(QUrl(address)))
            kept << address;
        else
            ReportRefusedAddress(QUrl(address));
    }
    return kept;
}

void OpenAddressesWith(const QStringList &addresses, const QStringList &sectionURLs, int useOSBrowser,
                       const TAddressOpeners &open)
{
    for (const QString &address : addresses) {
        const QUrl url(address);
        const TAddressDecision decision = RouteAddress(url, sectionURLs, useOSBrowser);
        const QByteArray shown = url.toDisplayString().toLocal8Bit();
        switch (decision.Route) {
        case TAddressRoute::SectionTab:
            open.SectionTab(decision.Section);
            break;
        case TAddressRoute::AdHocTab:
            open.AdHocTab(url.toString(QUrl::FullyEncoded));
            break;
        case TAddressRoute::SystemBrowser:
            if (!open.SystemBrowser(url.toString(QUrl::FullyEncoded)))
                qWarning("ZAB: the system's browser could not be started for %s", shown.constData());
            break;
        case TAddressRoute::Nowhere:
            qWarning("ZAB: not opened, UseOSBrowser=%d opens other sites nowhere: %s", useOSBrowser,
                     shown.constData());
            break;
        case TAddressRoute::Refused:
            ReportRefusedAddress(url);
            break;
        }
    }
}
