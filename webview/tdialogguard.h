#pragma once
// A page's dialogs (alert, confirm, prompt, file chooser) are answered inside
// the engine's call, so each runs an event loop of its own on the stack of
// that call. Nothing that owns the call (the page, its view, the window) may
// go while the loop runs. This guard runs those loops so that they can be
// ended from outside, and tells whoever waits for them when they have
// returned.

#include <QPointer>

#include <functional>

class QDialog;
class QObject;

class TDialogGuard {
public:
    // Shows the dialog without blocking the rest of the program and waits
    // for its answer. The dialog stays the caller's. Rejected at once,
    // without showing it, once the owner's dialogs are refused.
    static int Run(QObject *owner, QDialog *dialog);

    // A dialog of the owner (of anybody, for nullptr) is on the stack.
    static bool IsOpen(const QObject *owner = nullptr);

    // Rejects the owner's open dialogs (everybody's, for nullptr); its later
    // dialogs are rejected at once, for as long as the owner lives.
    static void Refuse(const QObject *owner = nullptr);
    static bool Refused(const QObject *owner);

    // Calls `then` through the event loop once no dialog of the owner (of
    // anybody, for nullptr) is on the stack any more; nothing when `context`
    // has gone by then.
    static void WhenClosed(const QObject *owner, QObject *context, std::function<void()> then);
};
