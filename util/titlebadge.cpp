#include "util/titlebadge.h"

QString TitleBadge(const QString &title)
{
    if (!title.startsWith(QLatin1Char('(')))
        return QString();
    const qsizetype close = title.indexOf(QLatin1Char(')'));
    return close < 0 ? QString() : title.left(close + 1);
}

QString AdHocCaption(const QString &title)
{
    constexpr qsizetype limit = 20;
    if (title.size() <= limit)
        return title;
    qsizetype n = limit;
    if (title.at(n - 1).isHighSurrogate())
        --n;
    return title.left(n);
}
