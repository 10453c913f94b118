#include "main/addressroute.h"
#include "main/openmodal.h"
#include "main/txform.h"
#include "util/commandline.h"
#include "util/restarter.h"
#include "util/shutdownsignals.h"
#include "util/singleinstance.h"
#include "util/uilanguage.h"
#include "util/zabdatalocation.h"
#include "webview/enginediagnostics.h"
#include "webview/twvloader.h"

#include <QApplication>
#include <QMessageBox>

#include <cstdio>

namespace {

int RunZAB(int &argc, char *argv[], const TCommandLine &commandLine)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("ZAB"));
    InstallUiTranslations(ChooseUiLanguage());
    QGuiApplication::setDesktopFileName(QStringLiteral("zab")); // its icon in docks and task bars
    SetEngineDiagnostics(commandLine.Verbose());

    // The browser data belongs to one process at a time.
    TSingleInstance instance(ZabDataLocation().DataDir);
    const QStringList addresses = KeepWebAddresses(commandLine.Addresses());
    if (!instance.TryBecomePrimary(addresses)) {
        if (instance.HandOverError().isEmpty())
            return 0; // the first has come forward
        // Not in silence: the user started ZAB and sees nothing of it.
        fprintf(stderr, "ZAB: %s\n", qPrintable(instance.HandOverError()));
        QMessageBox::warning(nullptr, QStringLiteral("ZAB"), instance.HandOverError());
        return 1;
    }

    // The engine's one environment, shared by every tab: it goes after them.
    TWVLoader loader;

    // SIGTERM, SIGINT, SIGHUP and the end of the session close the window
    // the orderly way, so zoom steps and settings are kept, without waiting
    // for an answer that nobody will give; a settings dialog in the way is
    // cancelled first, a page's dialog by the window itself.
    TXFORM *form = nullptr;
    bool quitRequested = false;
    auto quit = [&quitRequested, &form] {
        quitRequested = true;
        CloseOpenModal();
        if (form)
            form->CloseUnattended();
    };
    InstallShutdownSignals(quit);

    form = new TXFORM(&loader);
    form->FormCreate(); // may run the first-run settings dialog
    QObject::connect(&instance, &TSingleInstance::ActivationRequested, form,
                     [form](const QStringList &addresses) {
                         form->BringForward();
                         form->OpenAddresses(addresses);
                     });
    QObject::connect(&app, &QGuiApplication::commitDataRequest, form, quit);
    int result = 0;
    if (quitRequested || TRestarter::Requested()) {
        form->CloseUnattended(); // asked to end, or to start anew, while the form was being made
    } else {
        form->show();
        form->OpenAddresses(addresses);
        result = app.exec();
    }

    // Pages go before the profile, the profile before the program ends.
    delete form;
    form = nullptr; // a late signal finds no window
    return result;
}

} // namespace

int main(int argc, char *argv[])
{
    // Answered before anything needs a display.
    const TCommandLine commandLine(TCommandLine::FromArgv(argc, argv));
    if (!commandLine.Answer().isEmpty()) {
        fputs(commandLine.Answer().toLocal8Bit().constData(), stdout);
        return 0;
    }
    const int result = RunZAB(argc, argv, commandLine);
    // Only now is this run's one-instance lock released.
    QString error;
    if (!TRestarter::StartIfRequested(&error)) {
        fprintf(stderr, "ZAB: 再起動できませんでした: %s\n", qPrintable(error));
        return result ? result : 1;
    }
    return result;
}
