#pragma once
// Shows the pages' notifications on the desktop through the freedesktop
// notification service on the session bus, and tells which origin's
// notification the user clicked. Without a session bus or a service nothing
// is shown and nothing waits: every call on the bus is asynchronous. Each
// site gets a few at a time (the rest are dropped and counted), and every
// notification not of X says which site sent it. Why a
// notification went unseen is said once on stderr.

#include <QList>
#include <QObject>
#include <QUrl>

#include "webview/tnotificationbudget.h"

#include <memory>

class QWebEngineNotification;
class QWebEngineProfile;

class TWVNotificationPresenter : public QObject {
    Q_OBJECT
public:
    explicit TWVNotificationPresenter(QObject *parent = nullptr);
    ~TWVNotificationPresenter() override;

    // Makes this the profile's presenter; it must outlive the profile's use.
    void Install(QWebEngineProfile *profile);
    void Present(std::unique_ptr<QWebEngineNotification> notification);
    // The notification's title as the desktop shows it: with the site
    // before it unless the site is X.
    static QString Summary(const QUrl &origin, const QString &title);
    // So many of one site in so long; more are dropped.
    static constexpr int SiteBurst = 10;
    static constexpr int SitePeriodMs = 60000;

signals:
    // The user clicked a notification of this origin.
    void NotificationClicked(const QUrl &origin);

private slots:
    void ActionInvoked(uint id, const QString &actionKey);
    void NotificationClosed(uint id, uint reason);

private:
    struct Shown;
    void Shows(std::unique_ptr<Shown> shown, uint id);
    void Forget(QWebEngineNotification *notification);
    void CloseOnDesktop(uint id);
    // Says on stderr, the first time only, why a notification went unseen.
    void ReportOnce(const QString &problem);

    // What the desktop shows now, oldest first.
    std::vector<std::unique_ptr<Shown>> FShown;
    bool FListening = false;
    TNotificationBudget FBudget{SiteBurst, SitePeriodMs};
    bool FReported = false;
};
