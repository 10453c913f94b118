#include "main/tpagerules.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>

namespace {
QJsonObject ReadBuiltIn()
{
    QFile file(QStringLiteral(":/scripts/rules.json"));
    file.open(QIODevice::ReadOnly);
    return QJsonDocument::fromJson(file.readAll()).object();
}

// The first place where `value` differs in kind from `model`, as a path
// ("hideads.promoted"), or "" when it does not.
QString Differs(const QJsonValue &model, const QJsonValue &value, const QString &path)
{
    if (model.type() != value.type())
        return path;
    if (model.isObject()) {
        const QJsonObject m = model.toObject(), v = value.toObject();
        for (auto it = m.begin(); it != m.end(); ++it) {
            const QString at = path.isEmpty() ? it.key() : path + QLatin1Char('.') + it.key();
            if (!v.contains(it.key()))
                return at;
            const QString inner = Differs(it.value(), v.value(it.key()), at);
            if (!inner.isEmpty())
                return inner;
        }
    } else if (model.isArray()) {
        const QJsonArray m = model.toArray(), v = value.toArray();
        // Lists may grow or shrink; their items keep the kind of the first.
        for (int i = 0; i < v.size() && !m.isEmpty(); ++i) {
            const QString inner = Differs(m.first(), v.at(i), QStringLiteral("%1[%2]").arg(path).arg(i));
            if (!inner.isEmpty())
                return inner;
        }
    }
    return QString();
}
}

TPageRules TPageRules::BuiltIn()
{
    static const QJsonObject rules = ReadBuiltIn();
    TPageRules result;
    result.FRules = rules;
    return result;
}

QString TPageRules::Mismatch(const QJsonObject &rules)
{
    const QString at = Differs(BuiltIn().FRules, rules, QString());
    if (at.isEmpty())
        return QString();
    return QCoreApplication::translate("TPageRules",
                                       "「%1」がないか、組み込みのルールと種類が違います")
        .arg(at);
}

TPageRules TPageRules::Load(const QString &folder, QString *error)
{
    error->clear();
    const QString path = QDir(folder).filePath(QLatin1String(FileName));
    if (!QFileInfo::exists(path))
        return BuiltIn();
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly)) {
        *error = QCoreApplication::translate("TPageRules", "読めません");
    } else {
        QJsonParseError parse;
        const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &parse);
        if (parse.error != QJsonParseError::NoError)
            *error = QCoreApplication::translate("TPageRules", "JSON の誤り (位置 %1): %2")
                         .arg(parse.offset)
                         .arg(parse.errorString());
        else if (!document.isObject())
            *error = QCoreApplication::translate("TPageRules", "JSON のオブジェクトではありません");
        else
            *error = Mismatch(document.object());
        if (error->isEmpty()) {
            TPageRules rules;
            rules.FRules = document.object();
            rules.FFromUser = true;
            return rules;
        }
    }
    *error = QCoreApplication::translate("TPageRules", "%1: %2。組み込みのルールを使います。")
                 .arg(QDir::toNativeSeparators(path), *error);
    return BuiltIn();
}

QString TPageRules::Fill(const QString &script, const QString &section) const
{
    const QByteArray json = QJsonDocument(Section(section)).toJson(QJsonDocument::Compact);
    QString text = script;
    return text.replace(QLatin1String("ZAB_RULES"), QString::fromUtf8(json));
}
