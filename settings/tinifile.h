#pragma once
// Reads the settings file by the rules its INI format has always had:
// section and key names match without regard to case, blanks around a value
// are dropped, a quoted value loses its quotes, a value is cut to 2047
// characters, and a value that cannot be read as the asked kind gives the
// caller's default. Reading neither creates nor changes the file.

#include <QString>
#include <QStringView>

class QByteArray;

class TIniFile
{
public:
    explicit TIniFile(const QString &FileName);

    QString FileName() const { return FFileName; }
    // Why the file could not be read; empty when it was read or is missing.
    QString LoadError() const { return FLoadError; }

    QString ReadString(const QString &Section, const QString &Ident, const QString &Default) const;
    // Decimal with an optional sign, or hexadecimal after "0x"/"0X".
    int ReadInteger(const QString &Section, const QString &Ident, int Default) const;
    // Read as an integer with default 1 or 0; any non-zero value is true.
    bool ReadBool(const QString &Section, const QString &Ident, bool Default) const;

    // The longest value handed out; a longer one is cut.
    static constexpr int MaxValueLength = 2047;
    // Only this much of a file is read: a settings file is about a kilobyte,
    // and a stray huge file must not exhaust memory.
    static constexpr qint64 MaxFileSize = 4 * 1024 * 1024;

    // The file's text, shared with the writer so both see the same keys:
    // UTF-16LE after the byte-order mark FF FE, the system's 8-bit encoding
    // otherwise. A missing file is empty text; false when the file exists
    // but cannot be read, or its bytes are not text in either encoding
    // (another encoding, or a damaged file): keys read from such text would
    // be wrong, and a file written from them would lose the user's.
    static bool LoadText(const QString &FileName, QString *Text, QString *Error);
    // `Readable`, when given, is set to whether the bytes were text.
    static QString DecodeText(const QByteArray &Bytes, bool *Readable = nullptr);
    // Calls Visit with each line of the text (split at CR, LF or CR LF),
    // trimmed, until Visit returns false.
    template <typename Fn>
    static void ForEachTrimmedLine(QStringView Text, Fn &&Visit)
    {
        qsizetype Start = 0;
        for (qsizetype i = 0; i <= Text.size(); ++i) {
            if (i < Text.size() && Text[i] != u'\r' && Text[i] != u'\n')
                continue;
            if (!Visit(Text.mid(Start, i - Start).trimmed()))
                return;
            if (i + 1 < Text.size() && Text[i] == u'\r' && Text[i + 1] == u'\n')
                ++i;
            Start = i + 1;
        }
    }

private:
    bool FindValue(const QString &Section, const QString &Ident, QString *Value) const;

    QString FFileName;
    QString FText;
    QString FLoadError;
};
