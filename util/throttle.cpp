#include "util/throttle.h"

TThrottle::TThrottle(int intervalMs, std::function<void()> action, QObject *parent)
    : QObject(parent), FInterval(intervalMs), FAction(std::move(action))
{
    FTimer.setSingleShot(true);
    connect(&FTimer, &QTimer::timeout, this, &TThrottle::Run);
}

void TThrottle::Request()
{
    if (FTimer.isActive())
        return;
    const qint64 since = FLastRun.isValid() ? FLastRun.elapsed() : FInterval;
    if (since >= FInterval)
        Run();
    else
        FTimer.start(int(FInterval - since));
}

void TThrottle::Run()
{
    FLastRun.start();
    FAction();
}
