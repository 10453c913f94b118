#pragma once
// The permission questions of one window, one at a time: a second request
// waits until the first is answered (two prompts at the same spot would let
// one double-click answer both), and a request of a hidden tab waits until
// its tab is shown. A prompt does not take the focus from someone typing.

#include "webview/twvpermissionrequest.h"

#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QPointer>

class QWidget;
class TPermissionPrompt;

class TPermissionQueue : public QObject {
    Q_OBJECT
public:
    // The queue of the window that `widget` is in.
    static TPermissionQueue *For(QWidget *widget);

    // Asks the request's question over `tab` once it is the window's turn
    // and `tab` is shown; a tab that goes first refuses it "not now".
    void Add(const TWVPermissionRequest &request, QWidget *tab);
    TPermissionPrompt *Current() const;
    int Waiting() const { return FWaiting.size(); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit TPermissionQueue(QWidget *window);
    void Next();

    struct TEntry {
        TWVPermissionRequest Request;
        QPointer<QWidget> Tab;
    };
    QWidget *FWindow;
    QList<TEntry> FWaiting;
    QPointer<TPermissionPrompt> FCurrent;
    QElapsedTimer FLastKey;
};
