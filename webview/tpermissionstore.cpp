#include "webview/tpermissionstore.h"

#include "util/regularfile.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QSaveFile>

namespace {

struct KindRow {
    TPermissionKind kind;
    const char *name;
};
const KindRow KindTable[] = {
    {TPermissionKind::Notifications, "notifications"},
    {TPermissionKind::Geolocation, "geolocation"},
    {TPermissionKind::Camera, "camera"},
    {TPermissionKind::Microphone, "microphone"},
    {TPermissionKind::CameraAndMicrophone, "camera+microphone"},
    {TPermissionKind::ScreenCapture, "screen"},
    {TPermissionKind::ScreenCaptureWithAudio, "screen+audio"},
};

const QString AllowText = QStringLiteral("allow");
const QString BlockText = QStringLiteral("block");
// A file beyond this size is not ours: it is ignored, not parsed.
constexpr qint64 MaxFileSize = 4 * 1024 * 1024;

} // namespace

QString PermissionKindName(TPermissionKind kind)
{
    for (const KindRow &row : KindTable)
        if (row.kind == kind)
            return QString::fromLatin1(row.name);
    return QString();
}

bool PermissionKindFromName(const QString &name, TPermissionKind *kind)
{
    for (const KindRow &row : KindTable) {
        if (name == QLatin1String(row.name)) {
            *kind = row.kind;
            return true;
        }
    }
    return false;
}

TPermissionStore::TPermissionStore(const QString &path, QObject *parent)
    : QObject(parent), FPath(path)
{
    Load();
}

QString TPermissionStore::OriginKey(const QUrl &origin)
{
    if (!origin.isValid() || origin.host().isEmpty())
        return QString();
    const QString scheme = origin.scheme().toLower();
    QString key = scheme + QStringLiteral("://") + origin.host().toLower();
    const int port = origin.port();
    const bool defaultPort = (scheme == QLatin1String("https") && port == 443)
                             || (scheme == QLatin1String("http") && port == 80);
    if (port >= 0 && !defaultPort)
        key += QLatin1Char(':') + QString::number(port);
    return key;
}

TPermissionStore::Decision TPermissionStore::Lookup(const QUrl &origin, TPermissionKind kind) const
{
    const auto site = FDecisions.constFind(OriginKey(origin));
    if (site == FDecisions.constEnd())
        return Decision::None;
    const auto answer = site->constFind(PermissionKindName(kind));
    if (answer == site->constEnd())
        return Decision::None;
    return *answer ? Decision::Allow : Decision::Block;
}

bool TPermissionStore::Remember(const QUrl &origin, TPermissionKind kind, bool allow)
{
    const QString key = OriginKey(origin);
    if (key.isEmpty())
        return false;
    FDecisions[key][PermissionKindName(kind)] = allow;
    return Save();
}

bool TPermissionStore::ForgetAll()
{
    const QList<Entry> forgotten = Entries();
    const auto kept = FDecisions;
    FDecisions.clear();
    if (!Save()) {
        FDecisions = kept; // the file still holds them: so does the store
        return false;
    }
    emit Forgotten(forgotten);
    return true;
}

QList<TPermissionStore::Entry> TPermissionStore::Entries() const
{
    QList<Entry> entries;
    for (auto site = FDecisions.constBegin(); site != FDecisions.constEnd(); ++site) {
        for (auto answer = site->constBegin(); answer != site->constEnd(); ++answer) {
            TPermissionKind kind;
            if (PermissionKindFromName(answer.key(), &kind))
                entries.append({site.key(), kind, answer.value()});
        }
    }
    return entries;
}

void TPermissionStore::Load()
{
    const TRegularFileRead file = ReadRegularFile(FPath, MaxFileSize);
    if (file.Outcome == TRegularFileRead::Missing)
        return;
    if (file.Outcome == TRegularFileRead::Failed) {
        // Never written over: what it holds may still be the user's.
        FKeepFile = true;
        FLoadProblem = tr("サイトの許可のファイルを読み込めません: %1\n%2").arg(FPath, file.Error);
        return;
    }
    if (file.Truncated) {
        KeepAside(tr("大きすぎます"));
        return;
    }
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(file.Bytes, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        KeepAside(error.error != QJsonParseError::NoError ? error.errorString()
                                                          : tr("オブジェクトではありません"));
        return;
    }
    const QJsonObject origins = document.object().value(QStringLiteral("origins")).toObject();
    for (auto site = origins.constBegin(); site != origins.constEnd(); ++site) {
        // Keys are written normalised; a hand-edited one is normalised here.
        const QString key = OriginKey(QUrl(site.key()));
        if (key.isEmpty())
            continue;
        const QJsonObject answers = site.value().toObject();
        for (auto answer = answers.constBegin(); answer != answers.constEnd(); ++answer) {
            const QString text = answer.value().toString();
            if (text == AllowText || text == BlockText)
                FDecisions[key][answer.key()] = text == AllowText;
        }
    }
}

void TPermissionStore::KeepAside(const QString &why)
{
    // Renamed rather than replaced: the user may want to look at it, and the
    // next start does not find it (and say so) again.
    const QString dated = FPath + QStringLiteral(".broken-")
                          + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString aside = dated;
    for (int n = 2; QFileInfo::exists(aside) && n < 100; ++n)
        aside = dated + QLatin1Char('-') + QString::number(n);
    if (QFile::rename(FPath, aside)) {
        FLoadProblem = tr("サイトの許可のファイルが壊れていたため、%1 として取っておきました (%2)")
                           .arg(aside, why);
    } else {
        FKeepFile = true;
        FLoadProblem = tr("サイトの許可のファイルが壊れています (%1): %2").arg(why, FPath);
    }
}

bool TPermissionStore::Save()
{
    if (FKeepFile) {
        FLastError = tr("読み込めなかったファイルは書き換えません: %1").arg(FPath);
        emit SaveFailed(FLastError);
        return false;
    }
    QJsonObject origins;
    for (auto site = FDecisions.constBegin(); site != FDecisions.constEnd(); ++site) {
        QJsonObject answers;
        for (auto answer = site->constBegin(); answer != site->constEnd(); ++answer)
            answers.insert(answer.key(), answer.value() ? AllowText : BlockText);
        origins.insert(site.key(), answers);
    }
    const QJsonObject root{{QStringLiteral("version"), 1}, {QStringLiteral("origins"), origins}};

    QDir().mkpath(QFileInfo(FPath).absolutePath());
    QSaveFile file(FPath);
    if (file.open(QIODevice::WriteOnly)) {
        file.write(QJsonDocument(root).toJson(QJsonDocument::Indented));
        if (file.commit())
            return true;
    }
    FLastError = file.errorString() + QStringLiteral(": ") + FPath;
    emit SaveFailed(FLastError);
    return false;
}
