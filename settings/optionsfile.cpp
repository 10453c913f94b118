#include "settings/zabopst.h"

#include "controls/tintlist.h"
#include "settings/tinifile.h"
#include "settings/tmeminifile.h"

#include <QWidget>

namespace {

const QString SecForm = QStringLiteral("MFORM");
const QString SecOption = QStringLiteral("Option");
const QString SecZoom = QStringLiteral("ZoomStep");

QString ZoomStepKey(int Index)
{
    return QString::asprintf("TAB%.2d_ZStep", Index + 1);
}

} // namespace

void LoadOptionsFrom(QWidget *form, const QString &path)
{
    const TIniFile Ini(path);

    // Frame position as move() takes it, size as resize() takes it, so that a
    // saved window comes back where it was; each value applied before the next
    // is read, the size defaults being the form's current size.
    form->move(form->x(), Ini.ReadInteger(SecForm, QStringLiteral("Top"), 100));
    form->move(Ini.ReadInteger(SecForm, QStringLiteral("Left"), 100), form->y());
    form->resize(form->width(), Ini.ReadInteger(SecForm, QStringLiteral("Height"), form->height()));
    form->resize(Ini.ReadInteger(SecForm, QStringLiteral("Width"), form->width()), form->height());

    Options.UserID = Ini.ReadString(SecOption, QStringLiteral("UserID"), QString());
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
    Options.FreezeMinutes = Ini.ReadInteger(SecOption, QStringLiteral("FreezeTabMinutes"), 5);
    Options.DiscardMinutes = Ini.ReadInteger(SecOption, QStringLiteral("DiscardTabMinutes"), 30);

    for (int i = 0; i < ZoomStepList->Count(); ++i)
        ZoomStepList->SetItems(i, Ini.ReadInteger(SecZoom, ZoomStepKey(i), -1));
}

bool SaveOptionsTo(QWidget *form, const QString &path, QString *error)
{
    TMemIniFile Ini(path);
    // Writing an image that lacks the unreadable file's keys would lose them.
    if (!Ini.Loaded()) {
        if (error)
            *error = QStringLiteral("設定ファイルを読み込めませんでした。\n%1\n%2").arg(path, Ini.LoadError());
        return false;
    }

    Ini.WriteInteger(SecForm, QStringLiteral("Top"), form->y());
    Ini.WriteInteger(SecForm, QStringLiteral("Left"), form->x());
    Ini.WriteInteger(SecForm, QStringLiteral("Height"), form->height());
    Ini.WriteInteger(SecForm, QStringLiteral("Width"), form->width());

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
    Ini.WriteInteger(SecOption, QStringLiteral("FreezeTabMinutes"), Options.FreezeMinutes);
    Ini.WriteInteger(SecOption, QStringLiteral("DiscardTabMinutes"), Options.DiscardMinutes);

    for (int i = 0; i < ZoomStepList->Count(); ++i)
        Ini.WriteInteger(SecZoom, ZoomStepKey(i), ZoomStepList->Items(i));

    QString Reason;
    if (!Ini.UpdateFile(&Reason)) {
        if (error)
            *error = QStringLiteral("設定ファイルを保存できませんでした。\n%1\n%2").arg(path, Reason);
        return false;
    }
    return true;
}

void LoadOptions(QWidget *form)
{
    LoadOptionsFrom(form, SettingsFilePath());
}

bool SaveOptions(QWidget *form, QString *error)
{
    return SaveOptionsTo(form, SettingsFilePath(), error);
}
