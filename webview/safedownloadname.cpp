#include "webview/safedownloadname.h"

#include <QRegularExpression>
#include <QUrl>

const QString DownloadFallbackName = QStringLiteral("download");

namespace {
// Room for " (999)" in a name of at most 255 bytes.
constexpr int MaxNameBytes = 200;

bool HasPercentEscape(const QString &s)
{
    static const QRegularExpression escape(QStringLiteral("%[0-9A-Fa-f]{2}"));
    return escape.match(s).hasMatch();
}

bool Dropped(char32_t c)
{
    // Controls, and format characters such as the right-to-left override
    // that make "gpj.exe" read as "exe.jpg".
    switch (QChar::category(c)) {
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Other_Surrogate:
    case QChar::Other_NotAssigned:
    case QChar::Other_PrivateUse:
        return true;
    default:
        return c == 0xFFFD;
    }
}

// Where the extension starts: at the last dot, or at the one before it for
// compressed archives ("a.tar.gz"); -1 when there is none.
int ExtensionStart(const QString &name)
{
    const int last = name.lastIndexOf(QLatin1Char('.'));
    if (last <= 0)
        return -1;
    static const QStringList compressed = {QStringLiteral("gz"), QStringLiteral("bz2"),
                                           QStringLiteral("xz"), QStringLiteral("zst"),
                                           QStringLiteral("z")};
    if (compressed.contains(name.mid(last + 1).toLower())) {
        const int before = name.lastIndexOf(QLatin1Char('.'), last - 1);
        if (before > 0 && name.mid(before + 1, last - before - 1).compare(
                              QStringLiteral("tar"), Qt::CaseInsensitive) == 0)
            return before;
    }
    return last;
}

QString TruncatedToBytes(const QString &s, int maxBytes)
{
    QString out;
    int bytes = 0;
    for (char32_t c : s.toUcs4()) {
        const QString one = QString::fromUcs4(&c, 1);
        const int size = int(one.toUtf8().size());
        if (bytes + size > maxBytes)
            break;
        out += one;
        bytes += size;
    }
    return out;
}

QString Shortened(const QString &name)
{
    if (name.toUtf8().size() <= MaxNameBytes)
        return name;
    int ext = ExtensionStart(name);
    // An "extension" as long as a name is no extension worth keeping.
    if (ext >= 0 && name.size() - ext > 16)
        ext = -1;
    const QString suffix = ext >= 0 ? name.mid(ext) : QString();
    const QString base = ext >= 0 ? name.left(ext) : name;
    return TruncatedToBytes(base, MaxNameBytes - int(suffix.toUtf8().size())).trimmed() + suffix;
}

bool IsDeviceName(const QString &name)
{
    // Names that stand for devices on Windows whatever their extension.
    static const QRegularExpression device(
        QStringLiteral("^(con|prn|aux|nul|com[0-9]|lpt[0-9])(\\..*)?$"),
        QRegularExpression::CaseInsensitiveOption);
    return device.match(name).hasMatch();
}
}

QString SafeDownloadName(const QString &suggested)
{
    QString name = suggested;
    // Decode until nothing changes, so that "%252F" cannot become a slash in
    // a later step of anyone's.
    for (int round = 0; round < 4 && HasPercentEscape(name); ++round)
        name = QUrl::fromPercentEncoding(name.toUtf8());

    QString clean;
    for (char32_t c : name.toUcs4()) {
        if (Dropped(c))
            continue;
        if (c == '\\')
            c = '/';
        else if (c == '<' || c == '>' || c == ':' || c == '"' || c == '|' || c == '?'
                 || c == '*')
            c = '_';
        clean += QString::fromUcs4(&c, 1);
    }

    // The last part of a path is the name; "." and ".." are none.
    name = clean.section(QLatin1Char('/'), -1).trimmed();
    // Neither hidden by a leading dot nor ending in dots or blanks, which
    // some file systems drop.
    while (name.startsWith(QLatin1Char('.')) || name.startsWith(QLatin1Char(' ')))
        name.remove(0, 1);
    while (name.endsWith(QLatin1Char('.')) || name.endsWith(QLatin1Char(' ')))
        name.chop(1);
    if (IsDeviceName(name))
        name.prepend(QLatin1Char('_'));
    name = Shortened(name);
    return name.isEmpty() ? DownloadFallbackName : name;
}

QString NumberedDownloadName(const QString &name, int n)
{
    if (n <= 0)
        return name;
    const int ext = ExtensionStart(name);
    const QString number = QStringLiteral(" (%1)").arg(n);
    return ext >= 0 ? name.left(ext) + number + name.mid(ext) : name + number;
}
