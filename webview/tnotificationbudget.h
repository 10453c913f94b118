#pragma once
// How many notifications each site may put on the desktop: a few in a
// short time, as many as a person can read; the rest are dropped and
// counted, so that no site can bury the desktop in them.

#include <QElapsedTimer>
#include <QHash>
#include <QString>
#include <QUrl>

#include <deque>

class TNotificationBudget {
public:
    // At most `count` notifications of one site in any `periodMs`.
    TNotificationBudget(int count, qint64 periodMs) : FCount(count), FPeriod(periodMs) {}

    // Whether one more notification of the origin may be shown now; one
    // that may not is counted as dropped.
    bool Allow(const QUrl &origin);
    // The notifications of the origin dropped since the program started.
    int Dropped(const QUrl &origin) const;

    // The site a notification counts against: scheme, host and port.
    static QString Site(const QUrl &origin);

private:
    struct TSite {
        std::deque<qint64> Shown; // when, oldest first, within the period
        int Dropped = 0;
    };
    int FCount;
    qint64 FPeriod;
    QElapsedTimer FClock;
    QHash<QString, TSite> FSites;
};
