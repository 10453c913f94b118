#include "webview/twvloader.h"

#include "webview/engineswitches.h"
#include "webview/pageaccessibility.h"
#include "webview/spellcheck.h"
#include "webview/tpermissionstore.h"
#include "webview/twvdownloadmanager.h"
#include "webview/twvnotificationpresenter.h"
#include "webview/useragent.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTimer>
#include <QWebEngineDownloadRequest>
#include <QWebEngineProfile>

#include <unistd.h>

TWVLoader::TWVLoader(QObject *parent)
    : QObject(parent), FDownloads(new TWVDownloadManager(this)),
      FNotifications(new TWVNotificationPresenter(this))
{
}

TWVLoader::~TWVLoader()
{
    // Pages must be gone by now; the profile goes before the program ends,
    // the notifications it handed out before it.
    delete FNotifications;
    delete FProfile;
}

bool TWVLoader::StartWebView2()
{
    if (FStarted)
        return !FFailed;
    FStarted = true;

    // The engine reads its switches once, when it starts: they go into the
    // environment before the first profile exists.
    const QString accessibility = EnablePageAccessibility();
    const QByteArray flags = ComposeEngineSwitches(
        DefaultBrowserArguments, qgetenv("QTWEBENGINE_CHROMIUM_FLAGS"), QCoreApplication::arguments(),
        (AdditionalBrowserArguments + QLatin1Char(' ') + accessibility).trimmed());
    if (!flags.isEmpty())
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS", flags);
    // Chromium refuses to run as root with its sandbox on.
    if (geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");

    if (UserDataFolder.isEmpty()) {
        Fail(QStringLiteral("no user data folder"));
        return false;
    }
    // Read once, now: the settings dialog may want it before the engine runs.
    FPermissions = new TPermissionStore(UserDataFolder + QStringLiteral("/permissions.json"), this);
    QTimer::singleShot(0, this, &TWVLoader::CreateEnvironment);
    return true;
}

void TWVLoader::CreateEnvironment()
{
    if (!QDir().mkpath(UserDataFolder) || !QFileInfo(UserDataFolder).isWritable()) {
        Fail(QStringLiteral("the user data folder cannot be created: %1").arg(UserDataFolder));
        return;
    }
    NameSpellCheckDictionaryFolder();
    FProfile = new QWebEngineProfile(QStringLiteral("ZAB"));
    FProfile->setPersistentStoragePath(UserDataFolder);
    FProfile->setCachePath(UserDataFolder + QStringLiteral("/Cache"));
    FProfile->setPersistentCookiesPolicy(QWebEngineProfile::ForcePersistentCookies);
    connect(FProfile, &QWebEngineProfile::downloadRequested, this, &TWVLoader::AcceptDownload);
    ApplyUserAgent(FProfile, UserAgent);
    EnableSpellCheck(FProfile);
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    // Our own file keeps the answers; the engine learns them from it each run.
    FProfile->setPersistentPermissionsPolicy(QWebEngineProfile::PersistentPermissionsPolicy::StoreInMemory);
#endif
    FNotifications->Install(FProfile);
    FInitialized = true;
    emit OnEnvironmentCreated();
}

void TWVLoader::SetUserAgent(const QString &userAgent)
{
    UserAgent = userAgent;
    if (FProfile)
        ApplyUserAgent(FProfile, UserAgent);
}

void TWVLoader::AcceptDownload(QWebEngineDownloadRequest *download)
{
    // Qt cancels a download that is not accepted here. The folder is the
    // profile's, which the tabs set from the settings.
    FDownloads->Handle(download, FProfile->downloadPath());
}

void TWVLoader::Fail(const QString &message)
{
    FFailed = true;
    FErrorMessage = message;
    QTimer::singleShot(0, this, &TWVLoader::OnInitializationError);
}
