#include "util/japanesefont.h"

#include <fontconfig/fontconfig.h>

namespace {

QString AskFontconfig()
{
    QString family;
    FcPattern *pattern = FcNameParse(reinterpret_cast<const FcChar8 *>("sans-serif:lang=ja"));
    if (!pattern)
        return family;
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    if (FcPattern *match = FcFontMatch(nullptr, pattern, &result)) {
        FcChar8 *name = nullptr;
        if (FcPatternGetString(match, FC_FAMILY, 0, &name) == FcResultMatch && name)
            family = QString::fromUtf8(reinterpret_cast<const char *>(name));
        FcPatternDestroy(match);
    }
    FcPatternDestroy(pattern);
    return family;
}

} // namespace

QString JapaneseSansFamily()
{
    static const QString family = [] {
        const QString found = AskFontconfig();
        return found.isEmpty() ? QStringLiteral("sans-serif") : found;
    }();
    return family;
}

QFont JapaneseSansFont(int pixelSize, bool bold)
{
    QFont font(JapaneseSansFamily());
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}
