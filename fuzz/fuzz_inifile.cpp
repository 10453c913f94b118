// The settings reader and the in-memory writer on arbitrary file bytes.
// A found value comes back the same whatever the default, within the length
// limit, and as a number exactly when it is one; writing two keys through the
// in-memory image leaves every other value as the reader saw it before, and
// the writer's own output survives another load and write unchanged.

#include "fuzz/fuzzsupport.h"
#include "settings/tinifile.h"
#include "settings/tmeminifile.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <climits>

namespace {

// Names the program reads, in other letter case, empty, and absent.
const QString Sections[] = {"MFORM", "mform", "Option", "ZoomStep", "", "Missing"};
const QString Idents[] = {"Top", "TOP", "UserID", "HideSideBar", "", "Missing"};

// Written by the round trip; none of them is among the names compared.
const QString WrittenSection = QStringLiteral("ZoomStep");
const QString WrittenIdent = QStringLiteral("Written");
const QString WrittenValue = QStringLiteral("written value");
const QString CountIdent = QStringLiteral("Count");

QByteArray ReadFile(const QString &Path)
{
    QFile File(Path);
    FUZZ_CHECK(File.open(QIODevice::ReadOnly));
    return File.readAll();
}

void WriteFile(const QString &Path, const uint8_t *Data, size_t Size)
{
    QFile File(Path);
    FUZZ_CHECK(File.open(QIODevice::WriteOnly | QIODevice::Truncate));
    FUZZ_CHECK(File.write(reinterpret_cast<const char *>(Data), qint64(Size)) == qint64(Size));
}

// What the reader's integer rule makes of a value, worked out with Qt's own
// number parsing.
bool ExpectedInteger(const QString &Text, int *Value)
{
    static const QRegularExpression Decimal(QStringLiteral("^[+-]?[0-9]+$"));
    static const QRegularExpression Hex(QStringLiteral("^0[xX][0-9a-fA-F]+$"));
    bool Ok = false;
    if (Decimal.match(Text).hasMatch()) {
        const qlonglong Number = Text.toLongLong(&Ok, 10);
        if (!Ok || Number < INT_MIN || Number > INT_MAX)
            return false;
        *Value = int(Number);
        return true;
    }
    if (Hex.match(Text).hasMatch()) {
        const qulonglong Number = Text.mid(2).toULongLong(&Ok, 16);
        if (!Ok || Number > 0xFFFFFFFFull)
            return false;
        *Value = int(quint32(Number));
        return true;
    }
    return false;
}

void CheckReads(const TIniFile &Ini, const QString &Section, const QString &Ident)
{
    const QString NoneA = QStringLiteral("\x01none");
    const QString NoneB = QStringLiteral("\x02none");
    const QString A = Ini.ReadString(Section, Ident, NoneA);
    const QString B = Ini.ReadString(Section, Ident, NoneB);
    const bool Found = A != NoneA || B != NoneB;
    if (Found) {
        FUZZ_CHECK(A == B);
        FUZZ_CHECK(A.size() <= TIniFile::MaxValueLength);
    }

    int Expected = 0;
    const bool IsNumber = Found && ExpectedInteger(A, &Expected);
    const int I = Ini.ReadInteger(Section, Ident, 7);
    const int J = Ini.ReadInteger(Section, Ident, -9);
    if (IsNumber) {
        FUZZ_CHECK(I == Expected && J == Expected);
    } else {
        FUZZ_CHECK(I == 7 && J == -9);
    }
    FUZZ_CHECK(Ini.ReadBool(Section, Ident, false) == (IsNumber && Expected != 0));
    FUZZ_CHECK(Ini.ReadBool(Section, Ident, true) == (IsNumber ? Expected != 0 : true));
}

// The writer takes a line for a section only when it is "[...]" as a whole,
// the reader already when it starts with "[" (up to the first "]"), as the
// profile functions do. Where a file has a line the two see differently,
// keys can move between sections on a rewrite; such files are only checked
// for not breaking anything.
bool SectionLinesAgree(const QString &Text)
{
    bool Agree = true;
    TIniFile::ForEachTrimmedLine(Text, [&](QStringView Line) {
        if (Line.startsWith(u'[')
            && (Line.size() < 2 || Line.indexOf(u']') != Line.size() - 1))
            Agree = false;
        return Agree;
    });
    return Agree;
}

const QString &ScratchFile()
{
    static QTemporaryDir Dir;
    static const QString Path = Dir.filePath(QStringLiteral("zab.ini"));
    FUZZ_CHECK(Dir.isValid());
    return Path;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *Data, size_t Size)
{
    const QString &Path = ScratchFile();
    WriteFile(Path, Data, Size);

    const TIniFile Before(Path);
    for (const QString &Section : Sections)
        for (const QString &Ident : Idents)
            CheckReads(Before, Section, Ident);

    const bool Comparable = SectionLinesAgree(
        TIniFile::DecodeText(QByteArray(reinterpret_cast<const char *>(Data), qsizetype(Size))));

    QString Error;
    bool Readable = true;
    TIniFile::DecodeText(QByteArray(reinterpret_cast<const char *>(Data), qsizetype(Size)), &Readable);
    if (!Readable) {
        // Bytes that are no text are never written over.
        FUZZ_CHECK(!TMemIniFile(Path).Loaded() && !Before.LoadError().isEmpty());
        return 0;
    }
    {
        TMemIniFile Mem(Path);
        FUZZ_CHECK(Mem.Loaded());
        Mem.WriteString(WrittenSection, WrittenIdent, WrittenValue);
        Mem.WriteInteger(QStringLiteral("MFORM"), CountIdent, -123);
        FUZZ_CHECK(Mem.UpdateFile(&Error));
    }
    const QByteArray Written = ReadFile(Path);
    FUZZ_CHECK(Written.startsWith("\xFF\xFE") && Written.size() % 2 == 0);

    const TIniFile After(Path);
    for (const QString &Section : Sections)
        for (const QString &Ident : Idents)
            CheckReads(After, Section, Ident);
    if (Comparable) {
        FUZZ_CHECK(After.ReadString(WrittenSection, WrittenIdent, QString()) == WrittenValue);
        FUZZ_CHECK(After.ReadInteger(QStringLiteral("mform"), CountIdent, 0) == -123);
        for (const QString &Section : Sections)
            for (const QString &Ident : Idents)
                FUZZ_CHECK(After.ReadString(Section, Ident, QStringLiteral("\x01none"))
                           == Before.ReadString(Section, Ident, QStringLiteral("\x01none")));
    }

    // The writer's own output is a fixed point: loading and writing it again
    // changes no byte.
    {
        TMemIniFile Again(Path);
        FUZZ_CHECK(Again.Loaded());
        FUZZ_CHECK(Again.UpdateFile(&Error));
    }
    FUZZ_CHECK(ReadFile(Path) == Written);
    return 0;
}
