#include "settings/zabopst.h"

#include "controls/tintlist.h"
#include "settings/tinifile.h"
#include "settings/tmeminifile.h"
#include "util/useragentline.h"
#include "util/windowbounds.h"
#include "util/xusername.h"

#include <QCoreApplication>
#include <QWidget>

namespace {

const QString SecForm = QStringLiteral("MFORM");
const QString SecOption = QStringLiteral("Option");
const QString SecZoom = QStringLiteral("ZoomStep");

QString ZoomStepKey(int Index)
{
    return QString::asprintf("TAB%.2d_ZStep", Index + 1);
}

QString UnreadableMessage(const QString &path, const QString &reason)
{
    return QCoreApplication::translate("OptionsFile", "設定ファイルを読み込めませんでした。\n%1\n%2").arg(path, reason);
}

} // namespace

bool LoadOptionsFrom(QWidget *form, const QString &path, QString *error)
{
    // Unreadable, the defaults stand in; the caller says so (the error below).
    const TIniFile Ini(path);

    // The window's outer bounds, frame included, the size defaulting to its
    // current one.
    TWindowBounds *Bounds = TWindowBounds::Of(form);
    const QRect Current = Bounds->Frame();
    const int Top = Ini.ReadInteger(SecForm, QStringLiteral("Top"), 100);
    const int Left = Ini.ReadInteger(SecForm, QStringLiteral("Left"), 100);
    const int Height = Ini.ReadInteger(SecForm, QStringLiteral("Height"), Current.height());
    const int Width = Ini.ReadInteger(SecForm, QStringLiteral("Width"), Current.width());
    const bool first = Ini.ReadString(SecForm, QStringLiteral("Top"), QString()).isEmpty()
                       && Ini.ReadString(SecForm, QStringLiteral("Left"), QString()).isEmpty();
    Bounds->Apply(QRect(Left, Top, Width, Height), first);
    // Maximised over the normal bounds just applied, which it returns to.
    if (Ini.ReadBool(SecOption, QStringLiteral("Maximized"), false))
        Bounds->ApplyMaximized();

    Options.UserID = Ini.ReadString(SecOption, QStringLiteral("UserID"), QString());
    if (!Options.UserID.isEmpty() && !IsXUserName(Options.UserID)) {
        // Taken as no user id at all: the settings dialog asks for one.
        qWarning("%s", qPrintable(QCoreApplication::translate("OptionsFile", "設定ファイルの UserID は X のユーザー名ではありません: %1")
                                      .arg(Options.UserID)));
        Options.UserID.clear();
    }
    Options.OpenTabs = Ini.ReadString(SecOption, QStringLiteral("OpenTabs"), QStringLiteral("10000000"));
    Options.HideSideBar = Ini.ReadBool(SecOption, QStringLiteral("HideSideBar"), true);
    Options.HideADS = Ini.ReadBool(SecOption, QStringLiteral("HideAds"), false);
    Options.RevCarousel = Ini.ReadBool(SecOption, QStringLiteral("RevCarousel"), false);
    Options.RevProfTabs = Ini.ReadBool(SecOption, QStringLiteral("RevProfTabs"), false);
    Options.UseOSBrowser = Ini.ReadInteger(SecOption, QStringLiteral("UseOSBrowser"), 0);
    Options.RMenuType = Ini.ReadInteger(SecOption, QStringLiteral("RightMenuType"), 0);
    Options.DownloadPath = Ini.ReadString(SecOption, QStringLiteral("DownloadPath"), QString());
    Options.ColorScheme = Ini.ReadInteger(SecOption, QStringLiteral("ColorScheme"), 0);
    Options.DisableGPU = Ini.ReadBool(SecOption, QStringLiteral("DisableGPU"), false);
    Options.UserAgent = UserAgentLine(Ini.ReadString(SecOption, QStringLiteral("UserAgent"), QString()));
    Options.HideGrok = Ini.ReadBool(SecOption, QStringLiteral("HideGrok"), false);
    Options.HideWhoToFollow = Ini.ReadBool(SecOption, QStringLiteral("HideWhoToFollow"), false);
    Options.FollowingTab = Ini.ReadBool(SecOption, QStringLiteral("FollowingTab"), false);
    Options.HideCounts = Ini.ReadBool(SecOption, QStringLiteral("HideCounts"), false);
    Options.FreezeMinutes = Ini.ReadInteger(SecOption, QStringLiteral("FreezeTabMinutes"), 5);
    Options.DiscardMinutes = Ini.ReadInteger(SecOption, QStringLiteral("DiscardTabMinutes"), 30);

    for (int i = 0; i < ZoomStepList->Count(); ++i)
        ZoomStepList->SetItems(i, Ini.ReadInteger(SecZoom, ZoomStepKey(i), -1));
    if (Ini.LoadError().isEmpty())
        return true;
    if (error)
        *error = UnreadableMessage(path, Ini.LoadError());
    return false;
}

bool SaveOptionsTo(QWidget *form, const QString &path, QString *error)
{
    TMemIniFile Ini(path);
    // Writing an image that lacks the unreadable file's keys would lose them.
    if (!Ini.Loaded()) {
        if (error)
            *error = UnreadableMessage(path, Ini.LoadError());
        return false;
    }

    const QRect Bounds = TWindowBounds::Of(form)->Saved();
    Ini.WriteInteger(SecForm, QStringLiteral("Top"), Bounds.y());
    Ini.WriteInteger(SecForm, QStringLiteral("Left"), Bounds.x());
    Ini.WriteInteger(SecForm, QStringLiteral("Height"), Bounds.height());
    Ini.WriteInteger(SecForm, QStringLiteral("Width"), Bounds.width());

    Ini.WriteString(SecOption, QStringLiteral("UserID"), Options.UserID);
    Ini.WriteString(SecOption, QStringLiteral("OpenTabs"), Options.OpenTabs);
    Ini.WriteBool(SecOption, QStringLiteral("HideSideBar"), Options.HideSideBar);
    Ini.WriteBool(SecOption, QStringLiteral("HideAds"), Options.HideADS);
    Ini.WriteBool(SecOption, QStringLiteral("RevCarousel"), Options.RevCarousel);
    Ini.WriteBool(SecOption, QStringLiteral("RevProfTabs"), Options.RevProfTabs);
    Ini.WriteInteger(SecOption, QStringLiteral("UseOSBrowser"), Options.UseOSBrowser);
    Ini.WriteInteger(SecOption, QStringLiteral("RightMenuType"), Options.RMenuType);
    Ini.WriteString(SecOption, QStringLiteral("DownloadPath"), Options.DownloadPath);
    Ini.WriteInteger(SecOption, QStringLiteral("ColorScheme"), Options.ColorScheme);
    Ini.WriteBool(SecOption, QStringLiteral("DisableGPU"), Options.DisableGPU);
    // A line break would end the value and start a line of junk.
    Ini.WriteString(SecOption, QStringLiteral("UserAgent"), UserAgentLine(Options.UserAgent));
    Ini.WriteBool(SecOption, QStringLiteral("HideGrok"), Options.HideGrok);
    Ini.WriteBool(SecOption, QStringLiteral("HideWhoToFollow"), Options.HideWhoToFollow);
    Ini.WriteBool(SecOption, QStringLiteral("FollowingTab"), Options.FollowingTab);
    Ini.WriteBool(SecOption, QStringLiteral("HideCounts"), Options.HideCounts);
    Ini.WriteInteger(SecOption, QStringLiteral("FreezeTabMinutes"), Options.FreezeMinutes);
    Ini.WriteInteger(SecOption, QStringLiteral("DiscardTabMinutes"), Options.DiscardMinutes);
    Ini.WriteBool(SecOption, QStringLiteral("Maximized"), TWindowBounds::Of(form)->Maximized());

    for (int i = 0; i < ZoomStepList->Count(); ++i)
        Ini.WriteInteger(SecZoom, ZoomStepKey(i), ZoomStepList->Items(i));

    QString Reason;
    if (!Ini.UpdateFile(&Reason)) {
        if (error)
            *error = QCoreApplication::translate("OptionsFile", "設定ファイルを保存できませんでした。\n%1\n%2").arg(path, Reason);
        return false;
    }
    return true;
}

bool LoadOptions(QWidget *form, QString *error)
{
    return LoadOptionsFrom(form, SettingsFilePath(), error);
}

bool SaveOptions(QWidget *form, QString *error)
{
    return SaveOptionsTo(form, SettingsFilePath(), error);
}
