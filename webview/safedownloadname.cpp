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

// Characters drawn like a slash or a backslash: in a name they would make
// "home∕user∕notes.txt" look like a path.
bool LooksLikeSlash(char32_t c)
{
    switch (c) {
    case 0x2044: // fraction slash
    case 0x2215: // division slash
    case 0x2216: // set minus
    case 0x2571: // box drawings light diagonal upper right to lower left
    case 0x2572: // box drawings light diagonal upper left to lower right
    case 0x29F5: // reverse solidus operator
    case 0x29F8: // big solidus
    case 0x29F9: // big reverse solidus
    case 0xFE68: // small reverse solidus
    case 0xFF0F: // fullwidth solidus
    case 0xFF3C: // fullwidth reverse solidus
    case 0x1735: // Philippine single punctuation
    case 0x0338: // combining long solidus overlay
    case 0x20EB: // combining long double solidus overlay
        return true;
    default:
        return false;
    }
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
                 || c == '*' || LooksLikeSlash(c))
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

bool RunsWhenOpened(const QString &name, const QString &mimeType)
{
    // What the server says the file is, whatever its name.
    static const QStringList types = {
        QStringLiteral("application/x-desktop"), QStringLiteral("application/x-shellscript"),
        QStringLiteral("application/x-sh"), QStringLiteral("text/x-shellscript"),
        QStringLiteral("application/x-executable"), QStringLiteral("application/x-elf"),
        QStringLiteral("application/vnd.appimage"), QStringLiteral("application/x-msdownload"),
        QStringLiteral("application/x-ms-dos-executable"), QStringLiteral("application/java-archive"),
        QStringLiteral("application/vnd.debian.binary-package"), QStringLiteral("application/x-rpm"),
        QStringLiteral("application/vnd.android.package-archive"), QStringLiteral("text/x-python"),
        QStringLiteral("application/x-perl"), QStringLiteral("application/x-ruby")};
    if (types.contains(mimeType.section(QLatin1Char(';'), 0, 0).trimmed().toLower()))
        return true;
    static const QStringList kinds = {
        // Launchers and scripts of the desktop and its shells.
        QStringLiteral("desktop"), QStringLiteral("sh"), QStringLiteral("bash"),
        QStringLiteral("zsh"), QStringLiteral("csh"), QStringLiteral("ksh"),
        QStringLiteral("fish"), QStringLiteral("command"), QStringLiteral("run"),
        QStringLiteral("py"), QStringLiteral("pyz"), QStringLiteral("pl"), QStringLiteral("rb"),
        QStringLiteral("jar"), QStringLiteral("js"),
        // Programs and packages.
        QStringLiteral("bin"), QStringLiteral("elf"), QStringLiteral("appimage"),
        QStringLiteral("deb"), QStringLiteral("rpm"), QStringLiteral("snap"),
        QStringLiteral("flatpak"), QStringLiteral("flatpakref"), QStringLiteral("apk"),
        // Those of Windows, run by Wine or taken to another computer.
        QStringLiteral("exe"), QStringLiteral("msi"), QStringLiteral("bat"),
        QStringLiteral("cmd"), QStringLiteral("com"), QStringLiteral("scr"),
        QStringLiteral("ps1"), QStringLiteral("vbs"), QStringLiteral("wsf"),
        QStringLiteral("lnk"), QStringLiteral("reg")};
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    return dot >= 0 && kinds.contains(name.mid(dot + 1).trimmed().toLower());
}
