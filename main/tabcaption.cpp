#include "main/tabcaption.h"

#include "util/displaytext.h"
#include "util/titlebadge.h"

#include <QCoreApplication>

QString TabCaption(const QString &tabName)
{
    const QByteArray source = tabName.toUtf8();
    return QCoreApplication::translate("TabNames", source.constData());
}

QString OffXCaption(const QString &tabName)
{
    return QStringLiteral("\u26A0 ") + TabCaption(tabName);
}

QString AdHocTabCaption(const QString &title)
{
    return QStringLiteral("\u25C7 ") + AdHocCaption(WithoutInvisibles(title).simplified());
}
