#include "main/handoffreport.h"

#include "util/systemopener.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPointer>

namespace {
void Tell(QWidget *window, const QString &text)
{
    qWarning("%s", qPrintable(text));
    if (!window)
        return;
    auto *box = new QMessageBox(QMessageBox::Warning, window->window()->windowTitle(), text,
                                QMessageBox::Ok, window->window());
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::NonModal); // the window goes on taking input
    box->show();
}
} // namespace

void ReportFailedHandOff(TSystemOpener *opener, QWidget *window, const QString &what)
{
    if (!opener) {
        Tell(window, what + QCoreApplication::translate("ReportFailedHandOff",
                                                        ": このアドレスは渡せません"));
        return;
    }
    QPointer<QWidget> target(window);
    QObject::connect(opener, &TSystemOpener::Failed, opener, [target, what](const QString &reason) {
        Tell(target, what + QStringLiteral(": ") + reason);
    });
}
