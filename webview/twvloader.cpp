#include "webview/twvloader.h"

#include "webview/engineswitches.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTimer>
#include <QWebEngineDownloadRequest>
#include <QWebEngineProfile>

#include <unistd.h>

TWVLoader *GlobalWebView2Loader = nullptr;

TWVLoader::TWVLoader(QObject *parent) : QObject(parent) {}

TWVLoader::~TWVLoader()
{
    // Pages must be gone by now; the profile goes before the program ends.
    delete FProfile;
    if (GlobalWebView2Loader == this)
        GlobalWebView2Loader = nullptr;
}

bool TWVLoader::StartWebView2()
{
    if (FStarted)
        return !FFailed;
    FStarted = true;

    // The engine reads its switches once, when it starts: they go into the
    // environment before the first profile exists.
    const QByteArray flags =
        ComposeEngineSwitches(DefaultBrowserArguments, qgetenv("QTWEBENGINE_CHROMIUM_FLAGS"),
                              QCoreApplication::arguments(), AdditionalBrowserArguments);
    if (!flags.isEmpty())
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS", flags);
    // Chromium refuses to run as root with its sandbox on.
    if (geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");

    if (UserDataFolder.isEmpty()) {
        Fail(QStringLiteral("no user data folder"));
        return false;
    }
    QTimer::singleShot(0, this, &TWVLoader::CreateEnvironment);
    return true;
}

void TWVLoader::CreateEnvironment()
{
    if (!QDir().mkpath(UserDataFolder) || !QFileInfo(UserDataFolder).isWritable()) {
        Fail(QStringLiteral("the user data folder cannot be created: %1").arg(UserDataFolder));
        return;
    }
    FProfile = new QWebEngineProfile(QStringLiteral("ZAB"));
    FProfile->setPersistentStoragePath(UserDataFolder);
    FProfile->setCachePath(UserDataFolder + QStringLiteral("/Cache"));
    FProfile->setPersistentCookiesPolicy(QWebEngineProfile::ForcePersistentCookies);
    connect(FProfile, &QWebEngineProfile::downloadRequested, this, &TWVLoader::AcceptDownload);
    FInitialized = true;
    emit OnEnvironmentCreated();
}

void TWVLoader::AcceptDownload(QWebEngineDownloadRequest *download)
{
    // Qt cancels a download that is not accepted here; it goes to the
    // profile's download folder like the engine's other downloads.
    download->accept();
}

void TWVLoader::Fail(const QString &message)
{
    FFailed = true;
    FErrorMessage = message;
    QTimer::singleShot(0, this, &TWVLoader::OnInitializationError);
}
