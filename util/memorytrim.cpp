#include "util/memorytrim.h"

#include <algorithm>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

TMemoryTrim::TMemoryTrim(QObject *parent) : QObject(parent)
{
    FTimer.setSingleShot(true);
    connect(&FTimer, &QTimer::timeout, this, &TMemoryTrim::Run);
}

void TMemoryTrim::Request()
{
    if (!FTimer.isActive())
        FFirstRequest.start();
    const qint64 left = MaxWaitMs - FFirstRequest.elapsed();
    FTimer.start(int(std::clamp<qint64>(left, 0, DelayMs)));
}

void TMemoryTrim::Run()
{
    ReleaseFreeMemory();
    emit Trimmed();
}

bool TMemoryTrim::ReleaseFreeMemory()
{
#if defined(__GLIBC__)
    malloc_trim(0);
    return true;
#else
    return false;
#endif
}
