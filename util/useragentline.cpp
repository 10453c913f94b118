#include "util/useragentline.h"

#include "util/displaytext.h"

QString UserAgentLine(const QString &text)
{
    return WithoutInvisibles(text).trimmed();
}
