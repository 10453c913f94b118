#include "util/waitwithmessages.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>

void WaitWithMessages(int milliseconds)
{
    QDeadlineTimer deadline(milliseconds);
    while (!deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        QThread::msleep(10);
    }
}
