#include "main/pagescripts.h"

#include "settings/zabopst.h"

#include <QFile>
#include <QStringList>

#include <iterator>

namespace {

struct PageScript {
    const char *file;
    bool TOption::*on;
    // For the shared feature-switch script: the window's mark of this use of
    // it and the page's switch it turns off.
    const char *mark = nullptr;
    const char *feature = nullptr;
};

const PageScript Scripts[] = {
    {":/scripts/hidesidebar.js", &TOption::HideSideBar},
    {":/scripts/hideads.js", &TOption::HideADS},
    {":/scripts/featureswitch.js", &TOption::RevCarousel, "__zabRevertCarouselInstalled",
     "rweb_media_carousel_enabled"},
    {":/scripts/featureswitch.js", &TOption::RevProfTabs, "__zabRevertProfileTabsInstalled",
     "responsive_web_profile_redesign_enabled"},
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
            QString text = QString::fromUtf8(file.readAll());
            if (script.feature)
                text = text.trimmed()
                       + QStringLiteral("('%1', '%2');\n")
                             .arg(QLatin1String(script.mark), QLatin1String(script.feature));
            list << text;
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
