#include "main/pagescripts.h"

#include "settings/zabopst.h"

#include <QFile>
#include <QStringList>

#include <iterator>

namespace {

struct PageScript {
    const char *file;
    bool TOption::*on;
};

const PageScript Scripts[] = {
    {":/scripts/hidesidebar.js", &TOption::HideSideBar},
    {":/scripts/hideads.js", &TOption::HideADS},
    {":/scripts/revertcarousel.js", &TOption::RevCarousel},
    {":/scripts/revertproftabs.js", &TOption::RevProfTabs},
    {":/scripts/hidegrok.js", &TOption::HideGrok},
    {":/scripts/hidewhotofollow.js", &TOption::HideWhoToFollow},
    {":/scripts/followingtab.js", &TOption::FollowingTab},
    {":/scripts/hidecounts.js", &TOption::HideCounts},
};

const QStringList &ScriptTexts()
{
    static const QStringList texts = [] {
        QStringList list;
        for (const PageScript &script : Scripts) {
            QFile file(QString::fromLatin1(script.file));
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
    return int(std::size(Scripts));
}

QString PageScriptText(int order)
{
    if (order < 0 || order >= PageScriptCount())
        return QString();
    return ScriptTexts().at(order);
}

bool PageScriptSwitchedOn(int order, const TOption &options)
{
    return order >= 0 && order < PageScriptCount() && options.*Scripts[order].on;
}
