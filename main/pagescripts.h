#pragma once
// The page-adjustment scripts that a tab installs into every document of its
// browser, in their fixed order, each with the setting that switches it on:
// hide side bar, hide ads, revert carousel, revert profile tabs, hide Grok,
// hide the right column's cards, open home on "Following", hide counts.

#include <QString>

struct TOption;
class TPageRules;

// The rules the scripts are filled with from now on (the built-in ones until
// set): tabs made afterwards get them.
void SetPageRules(const TPageRules &rules);
// A script resource with its section of the current rules in place.
QString RuledScript(const char *file, const char *section);

int PageScriptCount();

// The text of the script at the given order (0 based); empty outside the range.
QString PageScriptText(int order);

// Whether the settings switch the script at the given order on.
bool PageScriptSwitchedOn(int order, const TOption &options);
