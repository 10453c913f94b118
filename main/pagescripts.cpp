#include "main/pagescripts.h"

#include "main/tpagerules.h"
#include "settings/zabopst.h"

#include <QFile>
#include <QStringList>

#include <iterator>

namespace {

struct PageScript {
    const char *file;
    bool TOption::*on;
    const char *rules; // its section of the rules, or none
    // For the shared feature-switch script: the window's mark of this use of
    // it and the page's switch it turns off.
    const char *mark = nullptr;
    const char *feature = nullptr;
};

const PageScript Scripts[] = {
    {":/scripts/hidesidebar.js", &TOption::HideSideBar, "hidesidebar"},
    {":/scripts/hideads.js", &TOption::HideADS, "hideads"},
    {":/scripts/featureswitch.js", &TOption::RevCarousel, nullptr, "__zabRevertCarouselInstalled",
     "rweb_media_carousel_enabled"},
    {":/scripts/featureswitch.js", &TOption::RevProfTabs, nullptr, "__zabRevertProfileTabsInstalled",
     "responsive_web_profile_redesign_enabled"},
    {":/scripts/hidegrok.js", &TOption::HideGrok, "hidegrok"},
    {":/scripts/hidewhotofollow.js", &TOption::HideWhoToFollow, "hidewhotofollow"},
    {":/scripts/followingtab.js", &TOption::FollowingTab, "followingtab"},
    {":/scripts/hidecounts.js", &TOption::HideCounts, "hidecounts"},
};

QString ReadResource(const char *name)
{
    QFile file(QString::fromLatin1(name));
    file.open(QIODevice::ReadOnly);
    return QString::fromUtf8(file.readAll());
}

struct Current {
    TPageRules Rules = TPageRules::BuiltIn();
    QStringList Texts; // filled in, in order; empty until asked for
};

Current &State()
{
    static Current state;
    return state;
}

const QStringList &ScriptTexts()
{
    Current &state = State();
    if (state.Texts.isEmpty()) {
        for (const PageScript &script : Scripts) {
            QString text = RuledScript(script.file, script.rules);
            if (script.feature)
                text = text.trimmed()
                       + QStringLiteral("('%1', '%2');\n")
                             .arg(QLatin1String(script.mark), QLatin1String(script.feature));
            state.Texts << text;
        }
    }
    return state.Texts;
}

} // namespace

void SetPageRules(const TPageRules &rules)
{
    State().Rules = rules;
    State().Texts.clear();
}

QString RuledScript(const char *file, const char *section)
{
    const QString text = ReadResource(file);
    return section ? State().Rules.Fill(text, QString::fromLatin1(section)) : text;
}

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
