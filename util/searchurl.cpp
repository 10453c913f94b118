#include "util/searchurl.h"

QString StripOuterQuotes(const QString &json)
{
    qsizetype begin = 0;
    qsizetype end = json.size();
    while (begin < end && json.at(begin) == QLatin1Char('"'))
        ++begin;
    while (end > begin && json.at(end - 1) == QLatin1Char('"'))
        --end;
    return json.mid(begin, end - begin);
}

QString URLEncodeQueryValue(const QString &text)
{
    static const char hex[] = "0123456789ABCDEF";
    QString out;
    out.reserve(text.size() * 3);
    const QByteArray utf8 = text.toUtf8();
    for (const char ch : utf8) {
        const auto c = static_cast<unsigned char>(ch);
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')
            || c == '!' || c == '$' || c == '\'' || c == '(' || c == ')' || c == '*'
            || c == '-' || c == '.' || c == '@' || c == '_') {
            out += QLatin1Char(char(c));
        } else if (c == ' ') {
            out += QLatin1Char('+');
        } else {
            out += QLatin1Char('%');
            out += QLatin1Char(hex[c >> 4]);
            out += QLatin1Char(hex[c & 15]);
        }
    }
    return out;
}

QString SearchURL(const QString &text)
{
    return QStringLiteral("https://www.google.com/search?q=") + URLEncodeQueryValue(text);
}
