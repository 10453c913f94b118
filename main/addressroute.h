#pragma once
// Where an address given from outside (the command line, another start of
// ZAB) opens: an address of X in the tab of its section or in a new tab of
// its own; any other web address where links go (UseOSBrowser); anything
// else nowhere.

#include <QStringList>

#include <functional>

class QUrl;

enum class TAddressRoute {
    SectionTab,    // the section's tab, opened or brought forward
    AdHocTab,      // a new tab of ZAB
    SystemBrowser, // the system's browser
    Nowhere,       // UseOSBrowser sends web addresses nowhere
    Refused,       // no web address: never opened from outside
};

struct TAddressDecision {
    TAddressRoute Route = TAddressRoute::Refused;
    int Section = -1; // with SectionTab: the row of the section table
};

// The row of the section whose address `url` is (sectionURLs: the section
// table's addresses), or -1. X's paths do not depend on case, a closing
// slash makes no difference; a query or a fragment makes it another page.
int SectionOfAddress(const QStringList &sectionURLs, const QUrl &url);

TAddressDecision RouteAddress(const QUrl &url, const QStringList &sectionURLs, int useOSBrowser);

// The addresses that may be opened from outside at all (web addresses);
// each other one is reported on stderr, so that a start handing over to the
// running ZAB tells its own caller.
QStringList KeepWebAddresses(const QStringList &addresses);
void ReportRefusedAddress(const QUrl &url);

// Where each address is opened, as RouteAddress decides.
struct TAddressOpeners {
    std::function<void(int section)> SectionTab;
    std::function<void(const QString &url)> AdHocTab;
    std::function<bool(const QString &url)> SystemBrowser; // false: it could not be started
};

// Opens each address where it goes; what is not opened is reported on stderr.
void OpenAddressesWith(const QStringList &addresses, const QStringList &sectionURLs, int useOSBrowser,
                       const TAddressOpeners &open);
