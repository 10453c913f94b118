#include "settings/zabopst.h"

#include "controls/tintlist.h"
#include "settings/optionstable.h"
#include "settings/tinifile.h"
#include "settings/tmeminifile.h"
#include "util/windowbounds.h"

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

void ReadOption(const TIniFile &Ini, const TOptionRow &Row, TOption &Options)
{
    const QString Section = QLatin1String(Row.Section);
    const QString Key = QLatin1String(Row.Key);
    const QVariant Default = Row.DefaultValue();
    switch (Row.Type()) {
    case TOptionType::String: {
        const QString Read = Ini.ReadString(Section, Key, Default.toString());
        Row.SetValueIn(Options, Row.FromFile ? Row.FromFile(Read) : Read);
        break;
    }
    case TOptionType::Bool:
        Row.SetValueIn(Options, Ini.ReadBool(Section, Key, Default.toBool()));
        break;
    case TOptionType::Integer:
        Row.SetValueIn(Options, Ini.ReadInteger(Section, Key, Default.toInt()));
        break;
    }
}

void WriteOption(TMemIniFile &Ini, const TOptionRow &Row, const TOption &Options)
{
    const QString Section = QLatin1String(Row.Section);
    const QString Key = QLatin1String(Row.Key);
    const QVariant Value = Row.ValueIn(Options);
    switch (Row.Type()) {
    case TOptionType::String:
        Ini.WriteString(Section, Key, Row.ToFile ? Row.ToFile(Value.toString()) : Value.toString());
        break;
    case TOptionType::Bool:
        Ini.WriteBool(Section, Key, Value.toBool());
        break;
    case TOptionType::Integer:
        Ini.WriteInteger(Section, Key, Value.toInt());
        break;
    }
}

} // namespace

bool LoadOptionsFrom(QWidget *form, TOption &options, TIntList &zoomSteps, const QString &path,
                     QString *error)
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

    for (const TOptionRow &Row : OptionRows())
        ReadOption(Ini, Row, options);

    for (int i = 0; i < zoomSteps.Count(); ++i)
        zoomSteps.SetItems(i, Ini.ReadInteger(SecZoom, ZoomStepKey(i), -1));
    if (Ini.LoadError().isEmpty())
        return true;
    if (error)
        *error = UnreadableMessage(path, Ini.LoadError());
    return false;
}

bool SaveOptionsTo(QWidget *form, const TOption &options, const TIntList &zoomSteps,
                   const QString &path, QString *error)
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

    for (const TOptionRow &Row : OptionRows())
        WriteOption(Ini, Row, options);
    // The window's state, not a setting of the dialog's: after the settings.
    Ini.WriteBool(SecOption, QStringLiteral("Maximized"), TWindowBounds::Of(form)->Maximized());

    for (int i = 0; i < zoomSteps.Count(); ++i)
        Ini.WriteInteger(SecZoom, ZoomStepKey(i), zoomSteps.Items(i));

    QString Reason;
    if (!Ini.UpdateFile(&Reason)) {
        if (error)
            *error = QCoreApplication::translate("OptionsFile", "設定ファイルを保存できませんでした。\n%1\n%2").arg(path, Reason);
        return false;
    }
    return true;
}

bool LoadOptions(QWidget *form, TOption &options, TIntList &zoomSteps, QString *error)
{
    return LoadOptionsFrom(form, options, zoomSteps, SettingsFilePath(), error);
}

bool SaveOptions(QWidget *form, const TOption &options, const TIntList &zoomSteps, QString *error)
{
    return SaveOptionsTo(form, options, zoomSteps, SettingsFilePath(), error);
}
