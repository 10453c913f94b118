#include "main/tzoomindicator.h"

#include <QEvent>

TZoomIndicator::TZoomIndicator(QWidget *host) : QLabel(host)
{
    setObjectName(QStringLiteral("ZoomIndicator"));
    setAlignment(Qt::AlignCenter);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setStyleSheet(QStringLiteral("QLabel { background: rgba(32, 32, 32, 210); color: white;"
                                 " border-radius: 6px; padding: 6px 14px; font-size: 16px; }"));
    hide();
    FHide.setSingleShot(true);
    FHide.setInterval(ShowMilliseconds);
    connect(&FHide, &QTimer::timeout, this, &QWidget::hide);
    host->installEventFilter(this);
}

void TZoomIndicator::ShowPercent(int percent)
{
    setText(QStringLiteral("%1 %").arg(percent));
    adjustSize();
    Centre();
    show();
    raise();
    FHide.start();
}

void TZoomIndicator::Centre()
{
    if (QWidget *host = parentWidget())
        move((host->width() - width()) / 2, (host->height() - height()) / 2);
}

bool TZoomIndicator::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        Centre();
    return QLabel::eventFilter(watched, event);
}
