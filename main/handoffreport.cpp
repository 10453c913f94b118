#include "main/handoffreport.h"

#include "main/telluser.h"
#include "util/systemopener.h"

#include <QCoreApplication>
#include <QPointer>
#include <QWidget>

void ReportFailedHandOff(TSystemOpener *opener, QWidget *window, const QString &what)
{
    if (!opener) {
        TellUser(window, what + QCoreApplication::translate("ReportFailedHandOff",
                                                        ": このアドレスは渡せません"));
        return;
    }
    QPointer<QWidget> target(window);
    QObject::connect(opener, &TSystemOpener::Failed, opener, [target, what](const QString &reason) {
        TellUser(target, what + QStringLiteral(": ") + reason);
    });
}
