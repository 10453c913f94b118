#include "util/displaytext.h"

QString WithoutInvisibles(const QString &text)
{
    QString shown;
    shown.reserve(text.size());
    for (QChar c : text) {
        switch (c.category()) {
        case QChar::Other_Control:
        case QChar::Other_Format:
        case QChar::Separator_Line:
        case QChar::Separator_Paragraph:
            break;
        default:
            shown += c;
        }
    }
    return shown;
}
