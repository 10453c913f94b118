#pragma once
// The one engine environment of the process: a persistent profile whose
// storage is the browser data folder, started once and shared by every tab.

#include <QObject>
#include <QString>

class QWebEngineProfile;
class QWebEngineDownloadRequest;
class TWVDownloadManager;
class TPermissionStore;
class TWVNotificationPresenter;

class TWVLoader : public QObject {
    Q_OBJECT
public:
    explicit TWVLoader(QObject *parent = nullptr);
    ~TWVLoader() override;

    QString UserDataFolder;
    QString AdditionalBrowserArguments; // engine switches, blank separated
    QString DefaultBrowserArguments;    // the same, overridden by the user's
    QString UserAgent; // empty: the engine's own, as the Chrome it is

    // Changes the user agent of the running environment (and of every page).
    void SetUserAgent(const QString &userAgent);

    // Checks what can be checked at once and posts the creation of the
    // environment; Initialized() turns true later, through the event loop.
    bool StartWebView2();

    bool Initialized() const { return FInitialized; }
    bool InitializationError() const { return FFailed; }
    QString ErrorMessage() const { return FErrorMessage; }
    QWebEngineProfile *Profile() const { return FProfile; }
    TWVDownloadManager *Downloads() const { return FDownloads; }
    // The remembered answers to sites' permission requests; exists once the
    // environment has been asked for.
    TPermissionStore *PermissionStore() const { return FPermissions; }
    // Shows the pages' notifications; exists from the start, so that its
    // clicks can be wired before the environment is made.
    TWVNotificationPresenter *NotificationPresenter() const { return FNotifications; }

signals:
    void OnInitializationError();
    void OnEnvironmentCreated();

private:
    void CreateEnvironment();
    void Fail(const QString &message);
    void AcceptDownload(QWebEngineDownloadRequest *download);

    QWebEngineProfile *FProfile = nullptr;
    TWVDownloadManager *FDownloads = nullptr;
    TPermissionStore *FPermissions = nullptr;
    TWVNotificationPresenter *FNotifications = nullptr;
    bool FStarted = false;
    bool FInitialized = false;
    bool FFailed = false;
    QString FErrorMessage;
};
