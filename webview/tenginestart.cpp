#include "webview/tenginestart.h"

#include "util/desktopcolorscheme.h"
#include "webview/enginediagnostics.h"
#include "webview/tpermissionstore.h"
#include "webview/twvloader.h"

#include <QStringList>

TEngineStart::TEngineStart(TWVLoader *loader, Texts texts, QObject *parent)
    : QObject(parent), FLoader(loader), FTexts(std::move(texts))
{
}

void TEngineStart::Start(const Settings &settings)
{
    QStringList arguments;
    if (settings.DisableGPU)
        arguments << QStringLiteral("--disable-gpu");
    // The engine takes the colour scheme only as a start switch; "follow the
    // system" is the desktop's choice at this start.
    const int scheme = settings.ColorScheme == 0 ? TDesktopColorScheme::Read() : settings.ColorScheme;
    if (scheme == TDesktopColorScheme::Light)
        arguments << QStringLiteral("--blink-settings=preferredColorScheme=1");
    else if (scheme == TDesktopColorScheme::Dark)
        arguments << QStringLiteral("--blink-settings=preferredColorScheme=0");
    FLoader->AdditionalBrowserArguments = arguments.join(QLatin1Char(' '));
    FLoader->DefaultBrowserArguments = QuietEngineSwitches();
    connect(FLoader, &TWVLoader::OnInitializationError, this,
            [this] { emit Failed(FTexts.Failed + FLoader->ErrorMessage()); });
    FLoader->UserDataFolder = settings.DataFolder;
    FLoader->UserAgent = settings.UserAgent;
    FLoader->StartWebView2();
    if (TPermissionStore *store = FLoader->PermissionStore()) {
        if (!store->LoadProblem().isEmpty())
            emit PermissionsProblem(store->LoadProblem());
        connect(store, &TPermissionStore::SaveFailed, this, [this](const QString &reason) {
            emit PermissionsProblem(FTexts.PermissionsNotSaved.arg(reason));
        });
    }
}
