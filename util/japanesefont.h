#pragma once

#include <QFont>
#include <QString>

// The sans-serif family that fontconfig prefers for Japanese text
// ("sans-serif:lang=ja"), so that ZAB's texts look as the desktop's other
// Japanese texts do; "sans-serif" when fontconfig names none. Asked once.
QString JapaneseSansFamily();

// That family at a pixel size; glyphs it lacks come from Qt's fallback fonts.
QFont JapaneseSansFont(int pixelSize, bool bold);
