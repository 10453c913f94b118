// How the desktop's dark setting is told from GTK's theme name and settings
// file, where the portal has no preference or is missing.

#include "util/desktopcolorscheme.h"

#include <QTest>

Q_DECLARE_METATYPE(TDesktopColorScheme::TScheme)

class TestDesktopColorScheme : public QObject {
    Q_OBJECT
private slots:
    void gtkThemeName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<TDesktopColorScheme::TScheme>("scheme");
        const auto dark = TDesktopColorScheme::Dark, light = TDesktopColorScheme::Light;
        QTest::newRow("Adwaita-dark") << "Adwaita-dark" << dark;
        QTest::newRow("GTK_THEME variant") << "Adwaita:dark" << dark;
        QTest::newRow("capital, in the middle") << "Mint-Y-Dark-Aqua" << dark;
        QTest::newRow("underscore") << "Pop_dark" << dark;
        QTest::newRow("Adwaita") << "Adwaita" << light;
        QTest::newRow("dark only inside a word") << "Darkroom" << light;
        QTest::newRow("darker is not dark") << "Foo-darkest" << light;
        QTest::newRow("none") << "" << TDesktopColorScheme::Unknown;
    }
    void gtkThemeName()
    {
        QFETCH(QString, name);
        QFETCH(TDesktopColorScheme::TScheme, scheme);
        QCOMPARE(TDesktopColorScheme::FromGtkThemeName(name), scheme);
    }

    void gtkSettings_data()
    {
        QTest::addColumn<QString>("ini");
        QTest::addColumn<TDesktopColorScheme::TScheme>("scheme");
        QTest::newRow("prefers dark over a light theme")
            << "[Settings]\ngtk-theme-name=Adwaita\ngtk-application-prefer-dark-theme=1\n"
            << TDesktopColorScheme::Dark;
        QTest::newRow("prefers dark, written true")
            << "[Settings]\ngtk-application-prefer-dark-theme = true\n" << TDesktopColorScheme::Dark;
        QTest::newRow("a dark theme, no preference")
            << "[Settings]\ngtk-application-prefer-dark-theme=0\ngtk-theme-name=\"Yaru-dark\"\n"
            << TDesktopColorScheme::Dark;
        QTest::newRow("a light theme") << "[Settings]\ngtk-theme-name=Adwaita\n" << TDesktopColorScheme::Light;
        QTest::newRow("neither") << "[Settings]\ngtk-font-name=Sans 10\n" << TDesktopColorScheme::Unknown;
    }
    void gtkSettings()
    {
        QFETCH(QString, ini);
        QFETCH(TDesktopColorScheme::TScheme, scheme);
        QCOMPARE(TDesktopColorScheme::FromGtkSettings(ini), scheme);
    }
};

QTEST_GUILESS_MAIN(TestDesktopColorScheme)
#include "tst_desktopcolorscheme.moc"
