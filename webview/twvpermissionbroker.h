#pragma once
// Answers every permission request of one page: a remembered answer at once,
// a kind the user is never asked about (pointer lock, clipboard and the rest)
// with a refusal, and the others by handing them on to be asked. It also
// carries the remembered answers into the engine, which keeps its own.

#include "webview/twvpermissionrequest.h"

#include <QObject>
#include <QPointer>

class QWebEnginePage;

class TWVPermissionBroker : public QObject {
    Q_OBJECT
public:
    // Lives as long as the page, as its child.
    TWVPermissionBroker(QWebEnginePage *page, TPermissionStore *store);

signals:
    // The user has to answer this one; nothing else will.
    void PromptNeeded(const TWVPermissionRequest &request);

private:
    void Handle(const TWVPermissionRequest &request);
    void Seed();
    void Reset(const QList<TPermissionStore::Entry> &forgotten);

    QWebEnginePage *FPage;
    QPointer<TPermissionStore> FStore;
};
