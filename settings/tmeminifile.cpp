#include "settings/tmeminifile.h"

#include "settings/tinifile.h"

#include <QFileInfo>
#include <QSaveFile>
#include <QStringEncoder>

TMemIniFile::TMemIniFile(const QString &FileName)
    : FFileName(FileName)
{
    QString Text;
    if (!TIniFile::LoadText(FileName, &Text, &FLoadError)) {
        if (FLoadError.isEmpty())
            FLoadError = QStringLiteral("unknown error");
        return;
    }
    // A file this large was not written by the program: rather than carry
    // its content along, the image starts empty and the file is replaced.
    if (QFileInfo(FileName).size() > MaxFileSize)
        Text.clear();
    qsizetype Current = -1;
    TIniFile::ForEachTrimmedLine(Text, [&](QStringView Line) {
        if (Line.isEmpty() || Line.startsWith(u';'))
            return true;
        if (Line.size() >= 2 && Line.startsWith(u'[') && Line.endsWith(u']')) {
            Current = SectionIndex(Line.mid(1, Line.size() - 2).trimmed().toString());
            return true;
        }
        if (Current < 0)
            return true;
        QStringList &Lines = FSections[Current].Lines;
        const qsizetype Equal = Line.indexOf(u'=');
        if (Equal < 0)
            Lines.append(Line.toString());
        else
            Lines.append(Line.left(Equal).trimmed().toString() + u'='
                                  + Line.mid(Equal + 1).trimmed().toString());
        return true;
    });
}

qsizetype TMemIniFile::SectionIndex(const QString &Name)
{
    const QString Key = Name.toCaseFolded();
    auto Found = FSectionIndex.constFind(Key);
    if (Found != FSectionIndex.constEnd())
        return *Found;
    FSectionIndex.insert(Key, FSections.size());
    FSections.append(TSection{Name, {}});
    return FSections.size() - 1;
}

QString TMemIniFile::SingleLine(const QString &Value)
{
    QString Line = Value;
    Line.remove(u'\r');
    Line.remove(u'\n');
    return Line;
}

void TMemIniFile::WriteString(const QString &Section, const QString &Ident, const QString &Value)
{
    TSection &Target = FSections[SectionIndex(Section)];
    const QString Line = Ident + u'=' + SingleLine(Value);
    for (QString &Existing : Target.Lines) {
        const qsizetype Equal = Existing.indexOf(u'=');
        if (Equal >= 0 && QStringView(Existing).left(Equal).compare(Ident, Qt::CaseInsensitive) == 0) {
            Existing = Line;
            return;
        }
    }
    Target.Lines.append(Line);
}

void TMemIniFile::WriteInteger(const QString &Section, const QString &Ident, int Value)
{
    WriteString(Section, Ident, QString::number(Value));
}

void TMemIniFile::WriteBool(const QString &Section, const QString &Ident, bool Value)
{
    WriteString(Section, Ident, Value ? QStringLiteral("1") : QStringLiteral("0"));
}

bool TMemIniFile::UpdateFile(QString *Error)
{
    QString Text;
    const QLatin1String NewLine("\r\n");
    for (const TSection &Section : FSections) {
        Text += QLatin1Char('[');
        Text += Section.Name;
        Text += QLatin1Char(']');
        Text += NewLine;
        for (const QString &Line : Section.Lines) {
            Text += Line;
            Text += NewLine;
        }
        Text += NewLine;
    }
    QStringEncoder Encoder(QStringConverter::Utf16LE);
    const QByteArray Bytes = QByteArray("\xFF\xFE", 2) + QByteArray(Encoder.encode(Text));

    // Unbuffered, so that a short write (disk full, size limit) shows in the
    // count written instead of being lost in a flush; the file is then not
    // committed and the old one stays.
    QSaveFile File(FFileName);
    if (!File.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        if (Error)
            *Error = File.errorString();
        return false;
    }
    const qint64 Written = File.write(Bytes);
    if (Written != Bytes.size()) {
        if (Error)
            *Error = QStringLiteral("%1 of %2 bytes written").arg(qMax(Written, qint64(0))).arg(Bytes.size());
        File.cancelWriting();
        return false;
    }
    if (!File.commit()) {
        if (Error)
            *Error = File.errorString();
        return false;
    }
    return true;
}
