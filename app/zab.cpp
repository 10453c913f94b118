#include "main/txform.h"
#include "util/shutdownsignals.h"
#include "util/singleinstance.h"
#include "webview/twvloader.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("ZAB"));

    // The browser data beside the executable belongs to one process at a time.
    TSingleInstance instance(QCoreApplication::applicationDirPath());
    if (!instance.TryBecomePrimary())
        return 0;

    auto *form = new TXFORM;
    QObject::connect(&instance, &TSingleInstance::ActivationRequested, form, [form] {
        form->setWindowState(form->windowState() & ~Qt::WindowMinimized);
        form->show();
        form->raise();
        form->activateWindow();
    });
    // SIGTERM, SIGINT and the end of the session close the window the
    // orderly way, so zoom steps and settings are kept, and without waiting
    // for an answer that nobody will give.
    InstallShutdownSignals([form] { form->CloseUnattended(); });
    QObject::connect(&app, &QGuiApplication::commitDataRequest, form,
                     [form] { form->CloseUnattended(); });
    form->show();
    const int result = app.exec();

    // Pages go before the profile, the profile before the program ends.
    delete form;
    delete GlobalWebView2Loader;
    return result;
}
