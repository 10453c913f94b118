#pragma once

#include <QString>

// Text from a page or a file as the program shows or sends it: without
// control characters, line and paragraph separators, and format characters
// (bidi overrides and isolates, zero-width joiners and spaces), which would
// break a line or make the text read otherwise than it is.
QString WithoutInvisibles(const QString &text);
