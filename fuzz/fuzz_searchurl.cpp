// Query encoding and quote stripping of the selection search on arbitrary
// text. The encoded value must decode back to the text's UTF-8.

#include "fuzz/fuzzsupport.h"
#include "util/searchurl.h"

#include <QByteArray>
#include <QStringDecoder>

namespace {

bool StaysLiteral(uchar c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')
        || QByteArrayView("!$'()*-.@_").contains(char(c));
}

int UpperHexValue(QChar c)
{
    if (c >= u'0' && c <= u'9')
        return c.unicode() - u'0';
    if (c >= u'A' && c <= u'F')
        return c.unicode() - u'A' + 10;
    return -1;
}

void CheckEncoding(const QString &Text)
{
    const QString Encoded = URLEncodeQueryValue(Text);
    QByteArray Decoded;
    for (qsizetype i = 0; i < Encoded.size(); ++i) {
        const QChar c = Encoded.at(i);
        FUZZ_CHECK(c.unicode() < 0x80);
        if (c == u'+') {
            Decoded += ' ';
        } else if (c == u'%') {
            FUZZ_CHECK(i + 2 < Encoded.size());
            const int High = UpperHexValue(Encoded.at(i + 1));
            const int Low = UpperHexValue(Encoded.at(i + 2));
            FUZZ_CHECK(High >= 0 && Low >= 0);
            const uchar Byte = uchar(High * 16 + Low);
            // Only what may not stay as it is gets escaped.
            FUZZ_CHECK(!StaysLiteral(Byte) && Byte != ' ');
            Decoded += char(Byte);
            i += 2;
        } else {
            FUZZ_CHECK(StaysLiteral(uchar(c.unicode())));
            Decoded += char(c.unicode());
        }
    }
    FUZZ_CHECK(Decoded == Text.toUtf8());
    if (QStringView(Text).isValidUtf16()) {
        // A leading U+FEFF is text here, not a byte-order mark to drop.
        QStringDecoder Utf8(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom);
        FUZZ_CHECK(QString(Utf8.decode(Decoded)) == Text);
    }
}

void CheckStripping(const QString &Json)
{
    const QString Inner = StripOuterQuotes(Json);
    qsizetype Lead = 0;
    while (Lead < Json.size() && Json.at(Lead) == u'"')
        ++Lead;
    if (Lead == Json.size()) {
        FUZZ_CHECK(Inner.isEmpty());
        return;
    }
    // The text between the leading and the trailing run of quotes, all of it.
    FUZZ_CHECK(!Inner.isEmpty() && Inner.front() != u'"' && Inner.back() != u'"');
    FUZZ_CHECK(QStringView(Json).mid(Lead, Inner.size()) == Inner);
    for (qsizetype i = Lead + Inner.size(); i < Json.size(); ++i)
        FUZZ_CHECK(Json.at(i) == u'"');
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *Data, size_t Size)
{
    const QString Text = Utf16FromBytes(Data, Size);
    CheckEncoding(Text);
    CheckStripping(Text);
    return 0;
}
