#include "webview/twvpermissionbroker.h"

#include <QWebEnginePage>
#include <QWebEngineProfile>

#include <optional>

#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
#include <QWebEnginePermission>
#endif

namespace {

#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
using EngineKind = QWebEnginePermission::PermissionType;

std::optional<TPermissionKind> KindOf(EngineKind type)
{
    switch (type) {
    case EngineKind::Notifications: return TPermissionKind::Notifications;
    case EngineKind::Geolocation: return TPermissionKind::Geolocation;
    case EngineKind::MediaVideoCapture: return TPermissionKind::Camera;
    case EngineKind::MediaAudioCapture: return TPermissionKind::Microphone;
    case EngineKind::MediaAudioVideoCapture: return TPermissionKind::CameraAndMicrophone;
    case EngineKind::DesktopVideoCapture: return TPermissionKind::ScreenCapture;
    case EngineKind::DesktopAudioVideoCapture: return TPermissionKind::ScreenCaptureWithAudio;
    default: return std::nullopt;
    }
}
#else
using EngineKind = QWebEnginePage::Feature;

std::optional<TPermissionKind> KindOf(EngineKind feature)
{
    switch (feature) {
    case QWebEnginePage::Notifications: return TPermissionKind::Notifications;
    case QWebEnginePage::Geolocation: return TPermissionKind::Geolocation;
    case QWebEnginePage::MediaVideoCapture: return TPermissionKind::Camera;
    case QWebEnginePage::MediaAudioCapture: return TPermissionKind::Microphone;
    case QWebEnginePage::MediaAudioVideoCapture: return TPermissionKind::CameraAndMicrophone;
    case QWebEnginePage::DesktopVideoCapture: return TPermissionKind::ScreenCapture;
    case QWebEnginePage::DesktopAudioVideoCapture: return TPermissionKind::ScreenCaptureWithAudio;
    default: return std::nullopt;
    }
}
#endif

// Only these kinds outlive their request inside the engine: the others are
// asked again on every request anyway.
std::optional<EngineKind> KeptKind(TPermissionKind kind)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    if (kind == TPermissionKind::Notifications)
        return EngineKind::Notifications;
    if (kind == TPermissionKind::Geolocation)
        return EngineKind::Geolocation;
#else
    if (kind == TPermissionKind::Notifications)
        return QWebEnginePage::Notifications;
    if (kind == TPermissionKind::Geolocation)
        return QWebEnginePage::Geolocation;
#endif
    return std::nullopt;
}

} // namespace

TWVPermissionBroker::TWVPermissionBroker(QWebEnginePage *page, TPermissionStore *store)
    : QObject(page), FPage(page), FStore(store)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    connect(page, &QWebEnginePage::permissionRequested, this,
            [this](QWebEnginePermission permission) {
                const auto kind = KindOf(permission.permissionType());
                if (!kind) {
                    permission.deny();
                    return;
                }
                Handle(TWVPermissionRequest(
                    permission.origin(), *kind, FStore,
                    [permission](bool grant, bool remembered) {
                        if (grant)
                            permission.grant();
                        else
                            permission.deny();
                        if (!remembered && QWebEnginePermission::isPersistent(permission.permissionType()))
                            permission.reset();
                    }));
            });
#else
    connect(page, &QWebEnginePage::featurePermissionRequested, this,
            [this](const QUrl &origin, QWebEnginePage::Feature feature) {
                const auto kind = KindOf(feature);
                if (!kind) {
                    FPage->setFeaturePermission(origin, feature, QWebEnginePage::PermissionDeniedByUser);
                    return;
                }
                QPointer<QWebEnginePage> page = FPage;
                Handle(TWVPermissionRequest(
                    origin, *kind, FStore,
                    [page, origin, feature, kind](bool grant, bool remembered) {
                        if (!page)
                            return;
                        page->setFeaturePermission(origin, feature,
                                                   grant ? QWebEnginePage::PermissionGrantedByUser
                                                         : QWebEnginePage::PermissionDeniedByUser);
                        // The engine keeps a refusal of these for the run: forget
                        // it, so that the next request is asked again.
                        if (!remembered && KeptKind(*kind))
                            page->setFeaturePermission(origin, feature, QWebEnginePage::PermissionUnknown);
                    }));
            });
#endif
    if (FStore) {
        connect(FStore, &TPermissionStore::Forgotten, this, &TWVPermissionBroker::Reset);
        Seed();
    }
}

void TWVPermissionBroker::Handle(const TWVPermissionRequest &request)
{
    const auto decision = FStore ? FStore->Lookup(request.Origin(), request.Kind())
                                 : TPermissionStore::Decision::None;
    if (decision == TPermissionStore::Decision::Allow)
        request.Settle(TWVPermissionRequest::Answer::Allow);
    else if (decision == TPermissionStore::Decision::Block)
        request.Settle(TWVPermissionRequest::Answer::Block);
    else
        emit PromptNeeded(request);
}

// The engine starts each run knowing nothing: it learns the remembered
// answers, so that a page sees them before it asks (Notification.permission).
void TWVPermissionBroker::Seed()
{
    for (const TPermissionStore::Entry &entry : FStore->Entries()) {
        const auto kind = KeptKind(entry.Kind);
        if (!kind)
            continue;
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
        const QWebEnginePermission permission = FPage->profile()->queryPermission(QUrl(entry.Origin), *kind);
        if (entry.Allow)
            permission.grant();
        else
            permission.deny();
#else
        FPage->setFeaturePermission(QUrl(entry.Origin), *kind,
                                    entry.Allow ? QWebEnginePage::PermissionGrantedByUser
                                                : QWebEnginePage::PermissionDeniedByUser);
#endif
    }
}

void TWVPermissionBroker::Reset(const QList<TPermissionStore::Entry> &forgotten)
{
    for (const TPermissionStore::Entry &entry : forgotten) {
        const auto kind = KeptKind(entry.Kind);
        if (!kind)
            continue;
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
        FPage->profile()->queryPermission(QUrl(entry.Origin), *kind).reset();
#else
        FPage->setFeaturePermission(QUrl(entry.Origin), *kind, QWebEnginePage::PermissionUnknown);
#endif
    }
}
