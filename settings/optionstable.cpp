#include "settings/optionstable.h"

#include "util/useragentline.h"
#include "util/xusername.h"

#include <QCoreApplication>

namespace {

// An id that is no name of X's is taken as none: the settings dialog asks for one.
QString XUserNameOrNone(const QString &read)
{
    if (read.isEmpty() || IsXUserName(read))
        return read;
    qWarning("%s", qPrintable(QCoreApplication::translate("OptionsFile", "設定ファイルの UserID は X のユーザー名ではありません: %1")
                                  .arg(read)));
    return QString();
}

// In the order a new file lists them. HideAds, RightMenuType and the two
// minutes keys are spelt otherwise than their fields.
constexpr TOptionRow Rows[] = {
    {"Option", "UserID", &TOption::UserID, "", "edUserID", XUserNameOrNone, nullptr, TypedXUserName},
    {"Option", "OpenTabs", &TOption::OpenTabs, "10000000", "gbFirstTAB"},
    {"Option", "HideSideBar", &TOption::HideSideBar, true, "cbHideSideBar"},
    {"Option", "HideAds", &TOption::HideADS, false, "cbHideADS"},
    {"Option", "RevCarousel", &TOption::RevCarousel, false, "cbRevCarousel"},
    {"Option", "RevProfTabs", &TOption::RevProfTabs, false, "cbRevProfTabs"},
    {"Option", "UseOSBrowser", &TOption::UseOSBrowser, 0, "bgBrowser"},
    {"Option", "RightMenuType", &TOption::RMenuType, 0, "bgMenuType"},
    {"Option", "DownloadPath", &TOption::DownloadPath, "", "edDownPath"},
    {"Option", "ColorScheme", &TOption::ColorScheme, 0, "bgCLSch"},
    {"Option", "DisableGPU", &TOption::DisableGPU, false, "cbDisableGPU"},
    // A line break would end the value and start a line of junk.
    {"Option", "UserAgent", &TOption::UserAgent, "", "edUserAgent", UserAgentLine, UserAgentLine,
     UserAgentLine},
    {"Option", "HideGrok", &TOption::HideGrok, false, "cbHideGrok"},
    {"Option", "HideWhoToFollow", &TOption::HideWhoToFollow, false, "cbHideWhoToFollow"},
    {"Option", "FollowingTab", &TOption::FollowingTab, false, "cbFollowingTab"},
    {"Option", "HideCounts", &TOption::HideCounts, false, "cbHideCounts"},
    {"Option", "FreezeTabMinutes", &TOption::FreezeMinutes, 5, "seFreezeMin"},
    {"Option", "DiscardTabMinutes", &TOption::DiscardMinutes, 30, "seDiscardMin"},
};

constexpr bool DefaultsFitTheirFields()
{
    for (const TOptionRow &row : Rows) {
        if (row.Field.index() != row.Default.index())
            return false;
    }
    return true;
}
static_assert(DefaultsFitTheirFields(), "a default of another kind than its field");
static_assert(std::is_same_v<std::variant_alternative_t<int(TOptionType::Bool), TOptionRow::Member>,
                             bool TOption::*>
              && std::is_same_v<std::variant_alternative_t<int(TOptionType::Integer), TOptionRow::Member>,
                                int TOption::*>,
              "the kinds out of step with the fields");

} // namespace

QVariant TOptionRow::DefaultValue() const
{
    return std::visit([](auto value) -> QVariant {
        if constexpr (std::is_same_v<decltype(value), const char *>)
            return QString::fromUtf8(value);
        else
            return value;
    }, Default);
}

QVariant TOptionRow::ValueIn(const TOption &options) const
{
    return std::visit([&options](auto field) { return QVariant::fromValue(options.*field); }, Field);
}

void TOptionRow::SetValueIn(TOption &options, const QVariant &value) const
{
    std::visit([&](auto field) {
        using T = std::remove_reference_t<decltype(options.*field)>;
        options.*field = value.value<T>();
    }, Field);
}

std::span<const TOptionRow> OptionRows()
{
    return Rows;
}
