#include "main/tpermissionqueue.h"

#include "main/tpermissionprompt.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace {
// A key pressed this recently in the window means someone is typing there.
constexpr int TypingMs = 1500;
}

TPermissionQueue *TPermissionQueue::For(QWidget *widget)
{
    QWidget *window = widget->window();
    if (auto *queue = window->findChild<TPermissionQueue *>(QString(), Qt::FindDirectChildrenOnly))
        return queue;
    return new TPermissionQueue(window);
}

TPermissionQueue::TPermissionQueue(QWidget *window) : QObject(window), FWindow(window)
{
    // Keys go to whichever child has the focus, the engine's own among them;
    // a tab shown is seen the same way.
    QCoreApplication::instance()->installEventFilter(this);
}

void TPermissionQueue::Add(const TWVPermissionRequest &request, QWidget *tab)
{
    // The open question, or one waiting, may already ask the same.
    if (FCurrent && FCurrent->Covers(request)) {
        FCurrent->Join(request);
        return;
    }
    FWaiting.append({request, tab});
    Next();
}

TPermissionPrompt *TPermissionQueue::Current() const
{
    return FCurrent;
}

void TPermissionQueue::Next()
{
    if (FCurrent)
        return;
    for (int i = 0; i < FWaiting.size(); ++i) {
        const TEntry entry = FWaiting.at(i);
        if (entry.Tab && !entry.Tab->isVisible())
            continue;
        FWaiting.removeAt(i);
        if (!entry.Tab) {
            entry.Request.Settle(TWVPermissionRequest::Answer::NotNow);
            --i;
            continue;
        }
        const bool typing = FLastKey.isValid() && FLastKey.elapsed() < TypingMs;
        FCurrent = TPermissionPrompt::Ask(entry.Request, entry.Tab, !typing);
        // The others asking the same are answered with it.
        for (int j = FWaiting.size() - 1; j >= 0; --j) {
            if (FCurrent->Covers(FWaiting.at(j).Request))
                FCurrent->Join(FWaiting.takeAt(j).Request);
        }
        connect(FCurrent, &QObject::destroyed, this, [this] {
            QTimer::singleShot(0, this, &TPermissionQueue::Next);
        });
        return;
    }
}

bool TPermissionQueue::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress && watched->isWidgetType()
        && static_cast<QWidget *>(watched)->window() == FWindow)
        FLastKey.start();
    else if (event->type() == QEvent::Show && !FCurrent && !FWaiting.isEmpty())
        QTimer::singleShot(0, this, &TPermissionQueue::Next);
    return false;
}
