#pragma once
// Whether the desktop asks for dark or light windows: the XDG desktop portal's
// org.freedesktop.appearance color-scheme on the session bus, and where it has
// no preference (or there is no portal) the GTK theme's name ("Adwaita-dark",
// GTK_THEME=Adwaita:dark) or GTK's prefer-dark setting.

#include <QString>

class TDesktopColorScheme {
public:
    enum TScheme { Unknown = 0, Light = 1, Dark = 2 };

    // Asked once, when the engine starts; waits at most a moment for the portal.
    static TScheme Read();

    // The portal's value: 1 prefers dark, 2 prefers light, 0 no preference.
    static TScheme FromPortalValue(uint value);
    // A GTK theme name ("Adwaita-dark", "Yaru-dark", "Adwaita:dark").
    static TScheme FromGtkThemeName(const QString &name);
    // GTK's settings.ini text: gtk-application-prefer-dark-theme, else the theme name.
    static TScheme FromGtkSettings(const QString &iniText);

private:
    static TScheme FromPortal();
    static TScheme FromGtk();
};
