// Title badge and ad-hoc caption on arbitrary titles.

#include "fuzz/fuzzsupport.h"
#include "util/titlebadge.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *Data, size_t Size)
{
    const QString Title = Utf16FromBytes(Data, Size);

    const QString Badge = TitleBadge(Title);
    const qsizetype Close = Title.indexOf(u')');
    if (Title.startsWith(u'(') && Close >= 0) {
        // From the opening "(" through the first ")", four units inside at most.
        FUZZ_CHECK(Badge.startsWith(u'(') && Badge.endsWith(u')'));
        if (Close <= 5) {
            FUZZ_CHECK(Badge.size() == Close + 1);
            FUZZ_CHECK(Title.startsWith(Badge));
        } else {
            FUZZ_CHECK(Badge == QStringLiteral("(9999+)") || Badge.endsWith(u"…)"));
            FUZZ_CHECK(Badge.size() <= 7);
        }
    } else {
        FUZZ_CHECK(Badge.isEmpty());
    }

    const QString Caption = AdHocCaption(Title);
    FUZZ_CHECK(Title.startsWith(Caption));
    if (Title.size() <= 20) {
        FUZZ_CHECK(Caption == Title);
    } else {
        FUZZ_CHECK(Caption.size() == 20 || Caption.size() == 19);
        // Never half of a surrogate pair; one unit short only to avoid that.
        FUZZ_CHECK(!(Caption.back().isHighSurrogate() && Title.at(Caption.size()).isLowSurrogate()));
        if (Caption.size() == 19)
            FUZZ_CHECK(Title.at(19).isHighSurrogate());
    }
    return 0;
}
