#include "main/txform.h"
#include "util/shutdownsignals.h"
#include "webview/twvloader.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("ZAB"));

    auto *form = new TXFORM;
    // SIGTERM, SIGINT and the end of the session close the window the
    // orderly way, so zoom steps and settings are kept.
    InstallShutdownSignals([form] { form->close(); });
    QObject::connect(&app, &QGuiApplication::commitDataRequest, form, [form] { form->close(); });
    form->show();
    const int result = app.exec();

    // Pages go before the profile, the profile before the program ends.
    delete form;
    delete GlobalWebView2Loader;
    return result;
}
