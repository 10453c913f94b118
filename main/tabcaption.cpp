#include "main/tabcaption.h"

#include <QCoreApplication>

QString TabCaption(const QString &tabName)
{
    const QByteArray source = tabName.toUtf8();
    return QCoreApplication::translate("TabNames", source.constData());
}
