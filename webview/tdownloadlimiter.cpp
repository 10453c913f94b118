#include "webview/tdownloadlimiter.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <QWidget>

TDownloadLimiter::TDownloadLimiter(QObject *parent) : QObject(parent)
{
    // Input goes to the engine's own child of a view: watched from the
    // application, whichever child takes it.
    if (QCoreApplication::instance())
        QCoreApplication::instance()->installEventFilter(this);
}

bool TDownloadLimiter::Allow(const QWebEnginePage *page)
{
    if (FWaitingForInput.value(page, false))
        return false;
    if (page && !FWaitingForInput.contains(page))
        connect(page, &QObject::destroyed, this,
                [this, page] { FWaitingForInput.remove(page); });
    FWaitingForInput.insert(page, true);
    return true;
}

void TDownloadLimiter::NoteInput(const QWebEnginePage *page)
{
    if (auto it = FWaitingForInput.find(page); it != FWaitingForInput.end())
        it.value() = false;
}

bool TDownloadLimiter::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::KeyPress:
    case QEvent::TouchBegin:
        break;
    default:
        return false;
    }
    if (FWaitingForInput.isEmpty() || !watched->isWidgetType())
        return false;
    for (QWidget *w = static_cast<QWidget *>(watched); w; w = w->parentWidget()) {
        if (auto *view = qobject_cast<QWebEngineView *>(w)) {
            NoteInput(view->page());
            break;
        }
    }
    return false;
}
