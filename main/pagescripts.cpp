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
};

const PageScript Scripts[] = {
    {":/scripts/hidesidebar.js", &TOption::HideSideBar, "hidesidebar"},
    {":/scripts/hideads.js", &TOption::HideADS, "hideads"},
    {":/scripts/revertcarousel.js", &TOption::RevCarousel, nullptr},
    {":/scripts/revertproftabs.js", &TOption::RevProfTabs, nullptr},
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
        for (const PageScript &script : Scripts)
            state.Texts << RuledScript(script.file, script.rules);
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
