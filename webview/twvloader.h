#pragma once
// The one engine environment of the process: a persistent profile whose
// storage is the browser data folder, started once and shared by every tab.

#include <QObject>
#include <QString>

class QWebEngineProfile;
class QWebEngineDownloadRequest;

class TWVLoader : public QObject {
    Q_OBJECT
public:
    explicit TWVLoader(QObject *parent = nullptr);
    ~TWVLoader() override;

    QString UserDataFolder;
    QString AdditionalBrowserArguments; // engine switches, blank separated
    QString DefaultBrowserArguments;    // the same, overridden by the user's

    // Checks what can be checked at once and posts the creation of the
    // environment; Initialized() turns true later, through the event loop.
    bool StartWebView2();

    bool Initialized() const { return FInitialized; }
    bool InitializationError() const { return FFailed; }
    QString ErrorMessage() const { return FErrorMessage; }
    QWebEngineProfile *Profile() const { return FProfile; }

signals:
    void OnInitializationError();
    void OnEnvironmentCreated();

private:
    void CreateEnvironment();
    void Fail(const QString &message);
    void AcceptDownload(QWebEngineDownloadRequest *download);

    QWebEngineProfile *FProfile = nullptr;
    bool FStarted = false;
    bool FInitialized = false;
    bool FFailed = false;
    QString FErrorMessage;
};

// The loader every browser finds its environment through.
extern TWVLoader *GlobalWebView2Loader;
