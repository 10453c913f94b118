#include "settings/tinifile.h"

#include "util/regularfile.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QStringDecoder>

namespace {

int DigitValue(QChar c, int Base)
{
    const char16_t u = c.unicode();
    int Digit = 99;
    if (u >= u'0' && u <= u'9')
        Digit = u - u'0';
    else if (u >= u'a' && u <= u'f')
        Digit = u - u'a' + 10;
    else if (u >= u'A' && u <= u'F')
        Digit = u - u'A' + 10;
    return Digit < Base ? Digit : -1;
}

// Only a sign and decimal digits, or "0x"/"0X" and hexadecimal digits, make a
// number; blanks, other forms and decimal values outside 32 bits do not.
bool ParseInteger(QStringView Text, int *Value)
{
    int Base = 10;
    bool Negative = false;
    if (Text.size() > 2 && Text[0] == u'0' && (Text[1] == u'x' || Text[1] == u'X')) {
        Base = 16;
        Text = Text.mid(2);
    } else if (!Text.isEmpty() && (Text[0] == u'+' || Text[0] == u'-')) {
        Negative = Text[0] == u'-';
        Text = Text.mid(1);
    }
    if (Text.isEmpty())
        return false;
    // Hexadecimal spans the 32 bits as a bit pattern: 0xFFFFFFFF is -1.
    const qint64 Limit = Base == 16 ? 0xFFFFFFFFll : (Negative ? 0x80000000ll : 0x7FFFFFFFll);
    qint64 Number = 0;
    for (QChar c : Text) {
        const int Digit = DigitValue(c, Base);
        if (Digit < 0)
            return false;
        Number = Number * Base + Digit;
        if (Number > Limit)
            return false;
    }
    *Value = Base == 16 ? int(quint32(Number)) : int(Negative ? -Number : Number);
    return true;
}

} // namespace

TIniFile::TIniFile(const QString &FileName)
    : FFileName(FileName)
{
    // An unreadable file reads like a missing one: every key gives its
    // default, and LoadError() says why.
    LoadText(FileName, &FText, &FLoadError);
}

QString TIniFile::ReadString(const QString &Section, const QString &Ident, const QString &Default) const
{
    QString Value;
    return FindValue(Section, Ident, &Value) ? Value : Default;
}

int TIniFile::ReadInteger(const QString &Section, const QString &Ident, int Default) const
{
    QString Text;
    int Value = 0;
    if (FindValue(Section, Ident, &Text) && ParseInteger(Text, &Value))
        return Value;
    return Default;
}

bool TIniFile::ReadBool(const QString &Section, const QString &Ident, bool Default) const
{
    return ReadInteger(Section, Ident, Default ? 1 : 0) != 0;
}

bool TIniFile::FindValue(const QString &Section, const QString &Ident, QString *Value) const
{
    // Scanned anew for each key: nothing kept per line, so a large file
    // costs no memory beyond its text.
    bool InSection = false;
    bool Found = false;
    ForEachTrimmedLine(FText, [&](QStringView Line) {
        if (Line.isEmpty() || Line.startsWith(u';'))
            return true;
        if (Line.startsWith(u'[')) {
            QStringView Name = Line.mid(1);
            const qsizetype Close = Name.indexOf(u']');
            if (Close >= 0)
                Name = Name.left(Close);
            InSection = Name.trimmed().compare(Section, Qt::CaseInsensitive) == 0;
            return true;
        }
        if (!InSection)
            return true;
        const qsizetype Equal = Line.indexOf(u'=');
        if (Equal < 0 || Line.left(Equal).trimmed().compare(Ident, Qt::CaseInsensitive) != 0)
            return true;
        QStringView Text = Line.mid(Equal + 1).trimmed();
        if (Text.size() >= 2 && (Text.front() == u'"' || Text.front() == u'\'')
            && Text.back() == Text.front())
            Text = Text.mid(1, Text.size() - 2);
        *Value = Text.left(MaxValueLength).toString();
        Found = true;
        return false;
    });
    return Found;
}

bool TIniFile::LoadText(const QString &FileName, QString *Text, QString *Error)
{
    Text->clear();
    // Read no more than that: a settings file is small.
    const TRegularFileRead File = ReadRegularFile(FileName, MaxFileSize);
    if (File.Outcome == TRegularFileRead::Failed) {
        if (Error)
            *Error = File.Error;
        return false;
    }
    bool Readable = true;
    *Text = DecodeText(File.Bytes, &Readable);
    if (!Readable) {
        Text->clear();
        if (Error)
            *Error = QCoreApplication::translate("TIniFile", "文字コードを読み取れません (UTF-16LE でも UTF-8 でもありません)");
        return false;
    }
    return true;
}

QString TIniFile::DecodeText(const QByteArray &Bytes, bool *Readable)
{
    QString Text;
    bool Failed = false;
    if (Bytes.startsWith("\xFF\xFE")) {
        // A stray last byte of an odd-sized file holds no whole character.
        const qsizetype Size = (Bytes.size() - 2) & ~qsizetype(1);
        QStringDecoder Decoder(QStringConverter::Utf16LE, QStringConverter::Flag::Stateless);
        Text = Decoder.decode(QByteArrayView(Bytes.constData() + 2, Size));
        Failed = Decoder.hasError();
    } else {
        QStringDecoder Decoder(QStringConverter::System, QStringConverter::Flag::Stateless);
        Text = Decoder.decode(Bytes);
        Failed = Decoder.hasError();
        // No 8-bit text holds NUL: UTF-16 without its byte-order mark, or binary.
        Failed = Failed || Text.contains(QChar(0));
    }
    if (Readable)
        *Readable = !Failed;
    return Text;
}
