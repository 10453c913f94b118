#pragma once
// The page-adjustment scripts that a tab installs into every document of its
// browser, in their fixed order: hide side bar, hide ads, revert carousel,
// revert profile tabs.

#include <QString>

int PageScriptCount();

// The text of the script at the given order (0 based); empty outside the range.
QString PageScriptText(int order);
