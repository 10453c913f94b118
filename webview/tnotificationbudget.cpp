#include "webview/tnotificationbudget.h"

#include "util/sitename.h"

QString TNotificationBudget::Site(const QUrl &origin)
{
    return SiteName(origin).toLower();
}

bool TNotificationBudget::Allow(const QUrl &origin)
{
    if (!FClock.isValid())
        FClock.start();
    const qint64 now = FClock.elapsed();
    TSite &site = FSites[Site(origin)];
    while (!site.Shown.empty() && now - site.Shown.front() >= FPeriod)
        site.Shown.pop_front();
    if (int(site.Shown.size()) >= FCount) {
        ++site.Dropped;
        return false;
    }
    site.Shown.push_back(now);
    return true;
}

int TNotificationBudget::Dropped(const QUrl &origin) const
{
    return FSites.value(Site(origin)).Dropped;
}
