#include "webview/tdialogguard.h"

#include <QDialog>
#include <QEventLoop>
#include <QSet>
#include <QTimer>

#include <vector>

namespace {
struct Frame {
    const QObject *owner;
    QPointer<QDialog> dialog;
};

struct Waiter {
    const QObject *owner;
    QPointer<QObject> context;
    std::function<void()> then;
};

// Innermost last. Owners are compared by address only, never used.
std::vector<Frame> frames;
std::vector<Waiter> waiters;
QSet<const QObject *> refused;
bool refuseAll = false;

void ReleaseWaiters()
{
    // Collected first: a callback may add waiters of its own.
    std::vector<Waiter> due;
    for (auto it = waiters.begin(); it != waiters.end();) {
        if (!it->context) {
            it = waiters.erase(it);
        } else if (!TDialogGuard::IsOpen(it->owner)) {
            due.push_back(std::move(*it));
            it = waiters.erase(it);
        } else {
            ++it;
        }
    }
    // Queued: the caller is still inside the engine's call that showed the
    // dialog.
    for (Waiter &waiter : due)
        QTimer::singleShot(0, waiter.context.data(), std::move(waiter.then));
}
}

int TDialogGuard::Run(QObject *owner, QDialog *dialog)
{
    if (Refused(owner) || !dialog)
        return QDialog::Rejected;
    QPointer<QDialog> shown(dialog);
    frames.push_back({owner, shown});
    QEventLoop loop;
    QObject::connect(dialog, &QDialog::finished, &loop, &QEventLoop::quit);
    QObject::connect(dialog, &QObject::destroyed, &loop, &QEventLoop::quit);
    // Not modal: the close box, the function keys and the tab's close
    // button must stay usable while a page waits for its answer.
    dialog->setWindowModality(Qt::NonModal);
    dialog->show();
    dialog->raise();
    dialog->activateWindow();
    loop.exec(QEventLoop::DialogExec);
    const int result = shown ? shown->result() : int(QDialog::Rejected);
    if (shown)
        shown->hide();
    for (auto it = frames.rbegin(); it != frames.rend(); ++it) {
        if (it->owner == owner && it->dialog == shown) {
            frames.erase(std::next(it).base());
            break;
        }
    }
    ReleaseWaiters();
    return result;
}

bool TDialogGuard::IsOpen(const QObject *owner)
{
    if (!owner)
        return !frames.empty();
    for (const Frame &frame : frames)
        if (frame.owner == owner)
            return true;
    return false;
}

void TDialogGuard::Refuse(const QObject *owner)
{
    if (!owner) {
        refuseAll = true;
    } else if (!refused.contains(owner)) {
        refused.insert(owner);
        QObject::connect(owner, &QObject::destroyed, [owner] { refused.remove(owner); });
    }
    // Copied: rejecting a dialog runs code that may show or end others.
    const std::vector<Frame> open = frames;
    for (const Frame &frame : open)
        if ((!owner || frame.owner == owner) && frame.dialog)
            frame.dialog->reject();
}

bool TDialogGuard::Refused(const QObject *owner)
{
    return refuseAll || refused.contains(owner);
}

void TDialogGuard::WhenClosed(const QObject *owner, QObject *context, std::function<void()> then)
{
    waiters.push_back({owner, context, std::move(then)});
    ReleaseWaiters();
}
