#pragma once
// An image of the settings file in memory: loads the existing file, lets keys
// be set, and writes the whole image back in one go as UTF-16LE with BOM.
// Keys and sections it is not asked about are kept; comments, blank lines and
// text before the first section are not.

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

class TMemIniFile
{
public:
    // Loads the file, decoded like TIniFile decodes it. A missing file gives
    // an empty image; an unreadable one leaves LoadError() set, and the image
    // must then not be written over it.
    explicit TMemIniFile(const QString &FileName);

    // Larger files are not carried over. Even expanded from 8-bit to UTF-16
    // with CR LF and blank lines added, the image of a file of this size
    // stays within what TIniFile reads.
    static constexpr qint64 MaxFileSize = 1024 * 1024;

    QString FileName() const { return FFileName; }
    bool Loaded() const { return FLoadError.isEmpty(); }
    QString LoadError() const { return FLoadError; }

    // An existing key (any letter case) keeps its place; a new key goes to
    // the end of its section, a new section after the last one. A value is
    // written without line breaks (SingleLine).
    void WriteString(const QString &Section, const QString &Ident, const QString &Value);
    void WriteInteger(const QString &Section, const QString &Ident, int Value);
    void WriteBool(const QString &Section, const QString &Ident, bool Value);

    // The value as one line: CR and LF end a line of the file, so a value
    // holding one would spill its rest into the file as keys or sections.
    static QString SingleLine(const QString &Value);

    // Writes the image beside the file and then puts it in the file's place,
    // so a failed write leaves the old file whole.
    bool UpdateFile(QString *Error);

private:
    struct TSection {
        QString Name;
        QStringList Lines; // "key=value", or a line without "=" as found
    };

    // The section's index, appended when new.
    qsizetype SectionIndex(const QString &Name);

    QString FFileName;
    QString FLoadError;
    QList<TSection> FSections;
    QHash<QString, qsizetype> FSectionIndex; // case-folded name -> FSections index
};
