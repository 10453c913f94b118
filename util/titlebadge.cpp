#include "util/titlebadge.h"

QString TextStart(const QString &text, qsizetype limit)
{
    if (text.size() <= limit)
        return text;
    qsizetype n = limit;
    if (text.at(n - 1).isHighSurrogate())
        --n;
    return text.left(n);
}

namespace {
bool AllDigits(QStringView text)
{
    for (QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    }
    return true;
}
}

QString TitleBadge(const QString &title)
{
    constexpr qsizetype longest = 4;
    if (!title.startsWith(QLatin1Char('(')))
        return QString();
    const qsizetype close = title.indexOf(QLatin1Char(')'));
    if (close < 0)
        return QString();
    const QString inner = title.mid(1, close - 1);
    if (inner.size() <= longest)
        return title.left(close + 1);
    if (AllDigits(inner))
        return QStringLiteral("(9999+)");
    return QStringLiteral("(%1…)").arg(TextStart(inner, longest - 1));
}

QString AdHocCaption(const QString &title)
{
    return TextStart(title, 20);
}
