#include "webview/twvpermissionrequest.h"

#include <QPointer>

struct TWVPermissionRequest::State {
    QUrl Origin;
    TPermissionKind Kind;
    QPointer<TPermissionStore> Store;
    Apply ApplyToEngine;
    bool Settled = false;
};

TWVPermissionRequest::TWVPermissionRequest(const QUrl &origin, TPermissionKind kind,
                                           TPermissionStore *store, Apply apply)
    : d(std::make_shared<State>(State{origin, kind, store, std::move(apply)}))
{
}

QUrl TWVPermissionRequest::Origin() const
{
    return d ? d->Origin : QUrl();
}

TPermissionKind TWVPermissionRequest::Kind() const
{
    return d ? d->Kind : TPermissionKind::Notifications;
}

bool TWVPermissionRequest::Settled() const
{
    return !d || d->Settled;
}

QString TWVPermissionRequest::Key() const
{
    return d ? TPermissionStore::OriginKey(d->Origin) + QLatin1Char(' ') + PermissionKindName(d->Kind)
             : QString();
}

void TWVPermissionRequest::Settle(Answer answer) const
{
    if (!d || d->Settled)
        return;
    d->Settled = true;
    const bool grant = answer == Answer::Allow;
    const bool remembered = answer != Answer::NotNow;
    if (remembered && d->Store)
        d->Store->Remember(d->Origin, d->Kind, grant);
    if (d->ApplyToEngine)
        d->ApplyToEngine(grant, remembered);
}
