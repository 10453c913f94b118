#include "util/unreadcount.h"

#include <limits>

TUnreadCount TUnreadCount::OfBadge(const QString &badge)
{
    QString inner = badge.trimmed();
    if (inner.startsWith(QLatin1Char('(')))
        inner.remove(0, 1);
    if (inner.endsWith(QLatin1Char(')')))
        inner.chop(1);
    inner = inner.trimmed();
    if (inner.isEmpty())
        return {};
    TUnreadCount result;
    if (inner.endsWith(QLatin1Char('+'))) {
        result.More = true;
        inner.chop(1);
    }
    bool ok = false;
    // Only plain ASCII digits: "1e3", "-2" or "０" are no counts.
    bool digits = !inner.isEmpty();
    for (QChar c : inner)
        digits = digits && c >= QLatin1Char('0') && c <= QLatin1Char('9');
    const qlonglong value = digits ? inner.toLongLong(&ok) : 0;
    if (!ok)
        return {1, true};
    if (value > std::numeric_limits<int>::max())
        return {std::numeric_limits<int>::max(), true};
    result.Count = int(value);
    return result;
}

TUnreadCount TUnreadCount::operator+(const TUnreadCount &other) const
{
    const qlonglong sum = qlonglong(Count) + other.Count;
    if (sum > std::numeric_limits<int>::max())
        return {std::numeric_limits<int>::max(), true};
    return {int(sum), More || other.More};
}

QString TUnreadCount::Text() const
{
    if (IsEmpty())
        return QString();
    return QString::number(Count) + (More ? QStringLiteral("+") : QString());
}
