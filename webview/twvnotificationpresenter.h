#pragma once
// Shows the pages' notifications on the desktop through the freedesktop
// notification service on the session bus, and tells which origin's
// notification the user clicked. Without a session bus or a service nothing
// is shown and nothing waits: every call on the bus is asynchronous. Why a
// notification went unseen is said once on stderr.

#include <QList>
#include <QObject>
#include <QUrl>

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
    bool FReported = false;
};
