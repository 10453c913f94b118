#include "main/pagescripts.h"

#include <QFile>
#include <QStringList>

#include <iterator>

namespace {

const char *const ScriptFiles[] = {
    ":/scripts/hidesidebar.js",
    ":/scripts/hideads.js",
    ":/scripts/revertcarousel.js",
    ":/scripts/revertproftabs.js",
};

const QStringList &ScriptTexts()
{
    static const QStringList texts = [] {
        QStringList list;
        for (const char *name : ScriptFiles) {
            QFile file(QString::fromLatin1(name));
            file.open(QIODevice::ReadOnly);
            list << QString::fromUtf8(file.readAll());
        }
        return list;
    }();
    return texts;
}

} // namespace

int PageScriptCount()
{
    return int(std::size(ScriptFiles));
}

QString PageScriptText(int order)
{
    if (order < 0 || order >= PageScriptCount())
        return QString();
    return ScriptTexts().at(order);
}
