#include "util/xusername.h"

bool IsXUserName(const QString &name)
{
    if (name.isEmpty() || name.size() > 15)
        return false;
    for (QChar c : name) {
        const char16_t u = c.unicode();
        if (!((u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') || (u >= u'0' && u <= u'9')
              || u == u'_'))
            return false;
    }
    return true;
}

QString TypedXUserName(const QString &typed)
{
    QString name = typed.trimmed();
    if (name.startsWith(QLatin1Char('@')))
        name.remove(0, 1);
    return name;
}
