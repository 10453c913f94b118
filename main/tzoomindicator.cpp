#include "main/tzoomindicator.h"

TZoomIndicator::TZoomIndicator(QWidget *host) : TFloatingNote(host, ShowMilliseconds, 6)
{
    setObjectName(QStringLiteral("ZoomIndicator"));
}

void TZoomIndicator::ShowPercent(int percent)
{
    Flash(QStringLiteral("%1 %").arg(percent));
}

QPoint TZoomIndicator::Place(const QSize &host) const
{
    return {(host.width() - width()) / 2, (host.height() - height()) / 2};
}
