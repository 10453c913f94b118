#include "util/useragentline.h"

QString UserAgentLine(const QString &text)
{
    QString line;
    line.reserve(text.size());
    for (QChar c : text) {
        if (c.category() != QChar::Other_Control && c != QChar::LineSeparator
            && c != QChar::ParagraphSeparator)
            line += c;
    }
    return line.trimmed();
}
