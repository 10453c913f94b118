#pragma once

#include <QString>

// The user id goes into the addresses of the profile and list tabs: only a
// name X itself allows (1 to 15 ASCII letters, digits or underscores) may,
// never a path of its own ("../../i/flow/x?y=1").
bool IsXUserName(const QString &name);

// What was typed, as a user name: blanks at both ends and the "@" that
// X shows in front of names dropped. Checked with IsXUserName after.
QString TypedXUserName(const QString &typed);
