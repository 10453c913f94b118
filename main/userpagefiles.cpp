#include "main/userpagefiles.h"

#include "util/regularfile.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>

namespace {

// Far beyond any hand-written stylesheet or script; every tab's renderer
// gets a copy.
constexpr qint64 MaxUserFileSize = 2 * 1024 * 1024;

// The text as a JavaScript string literal.
QString Literal(const QString &text)
{
    const QByteArray array = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(array.mid(1, array.size() - 2));
}

QString Template(const char *name)
{
    QFile file(QString::fromLatin1(name));
    file.open(QIODevice::ReadOnly);
    return QString::fromUtf8(file.readAll());
}

// The origin first: the text put in last is never searched again.
QString Fill(const char *name, const QString &origin, const QString &text)
{
    return Template(name)
        .replace(QLatin1String("ZAB_ORIGIN"), Literal(origin))
        .replace(QLatin1String("ZAB_TEXT"), text);
}

QString ReadText(const QString &path)
{
    const TRegularFileRead file = ReadRegularFile(path, MaxUserFileSize);
    if (file.Outcome == TRegularFileRead::Failed || file.Truncated) {
        // The tab opens without it rather than with half of it.
        qWarning("%s: %s", qPrintable(QDir::toNativeSeparators(path)),
                 qPrintable(file.Truncated ? QStringLiteral("larger than %1 bytes, not used").arg(MaxUserFileSize)
                                           : file.Error));
        return QString();
    }
    QString text = QString::fromUtf8(file.Bytes);
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    return text;
}

} // namespace

QString UserStyleScript(const QString &css, const QString &origin)
{
    return Fill(":/scripts/userstyle.js", origin, Literal(css));
}

QString UserScriptScript(const QString &js, const QString &origin)
{
    // On lines of its own, so that a last line comment cannot swallow the rest.
    return Fill(":/scripts/userscript.js", origin, js + QLatin1Char('\n'));
}

QStringList UserPageScripts(const QString &folder, const QString &origin)
{
    QStringList scripts;
    const QDir dir(folder);
    const QString css = ReadText(dir.filePath(QStringLiteral("ZAB.css")));
    if (!css.trimmed().isEmpty())
        scripts << UserStyleScript(css, origin);
    const QString js = ReadText(dir.filePath(QStringLiteral("ZAB.js")));
    if (!js.trimmed().isEmpty())
        scripts << UserScriptScript(js, origin);
    return scripts;
}
