#pragma once
// Settings file bytes for tests, encoded and decoded here by hand, not by the
// code under test.

#include <QByteArray>
#include <QFile>
#include <QString>

inline QByteArray Utf16WithBom(const QString &Text)
{
    QByteArray Bytes("\xFF\xFE", 2);
    for (QChar c : Text) {
        Bytes.append(char(c.unicode() & 0xFF));
        Bytes.append(char(c.unicode() >> 8));
    }
    return Bytes;
}

inline QByteArray ReadBytes(const QString &Path)
{
    QFile File(Path);
    return File.open(QIODevice::ReadOnly) ? File.readAll() : QByteArray("<unreadable>");
}

// The file's text after its byte-order mark.
inline QString ReadUtf16Text(const QString &Path)
{
    const QByteArray Bytes = ReadBytes(Path);
    if (!Bytes.startsWith("\xFF\xFE"))
        return QStringLiteral("<no BOM>");
    QString Text;
    for (qsizetype i = 2; i + 1 < Bytes.size(); i += 2)
        Text.append(QChar(char16_t(uchar(Bytes[i]) | uchar(Bytes[i + 1]) << 8)));
    return Text;
}

inline bool WriteBytes(const QString &Path, const QByteArray &Bytes)
{
    QFile File(Path);
    return File.open(QIODevice::WriteOnly) && File.write(Bytes) == Bytes.size();
}
