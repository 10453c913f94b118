#pragma once

#include <QString>

// A user agent as one line of text: control and format characters (line
// breaks and bidi controls above all) removed, blanks at both ends trimmed.
// It goes into a request header and into one line of the settings file.
QString UserAgentLine(const QString &text);
