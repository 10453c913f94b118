#include "main/tfloatingnote.h"

#include <QEvent>

TFloatingNote::TFloatingNote(QWidget *host, int showMilliseconds, int padding) : QLabel(host)
{
    setAlignment(Qt::AlignCenter);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setStyleSheet(QStringLiteral("QLabel { background: rgba(32, 32, 32, 210); color: white;"
                                 " border-radius: 6px; padding: %1px %2px; font-size: 16px; }")
                      .arg(padding)
                      .arg(padding * 2 + 2));
    hide();
    FHide.setSingleShot(true);
    FHide.setInterval(showMilliseconds);
    connect(&FHide, &QTimer::timeout, this, &QWidget::hide);
    host->installEventFilter(this);
}

void TFloatingNote::Flash(const QString &text)
{
    setText(text);
    adjustSize();
    MoveToPlace();
    show();
    raise();
    FHide.start();
}

void TFloatingNote::MoveToPlace()
{
    if (QWidget *host = parentWidget())
        move(Place(host->size()));
}

bool TFloatingNote::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        MoveToPlace();
    return QLabel::eventFilter(watched, event);
}
