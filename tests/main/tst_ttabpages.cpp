// Only the user's choice of a tab counts as a change of page: tabs shown,
// added or taken away by the program do not, so they do not reload the
// section's address as a click on its tab does.

#include "controls/tintlist.h"
#include "main/tedgsheet.h"
#include "main/ttabpages.h"
#include "settings/zabopst.h"

#include <QPointer>
#include <QSignalSpy>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

class TestTTabPages : public QObject {
    Q_OBJECT
private slots:
    void onlyTheUserChangesThePage()
    {
        QTabWidget widget;
        TTabPages pages(&widget);
        QSignalSpy changed(&pages, &TTabPages::UserChanged);
        TOption options;
        TIntList zoomSteps;
        auto sheet = [&](int section) {
            auto *s = new TEDGSheet(&widget, options, zoomSteps);
            s->FTabIDX = section;
            s->FAdHoc = section < 0;
            pages.Add(s);
            return s;
        };
        sheet(0); // the first tab becomes the current one
        TEDGSheet *adHoc = sheet(-1);
        QPointer<TEDGSheet> notifications = sheet(2);
        pages.SetActive(2);
        pages.Remove(notifications); // the next tab shows
        QVERIFY(!notifications);
        QCOMPARE(widget.count(), 2);
        QCOMPARE(changed.count(), 0);

        widget.tabBar()->setCurrentIndex(0); // as a click on the tab
        QCOMPARE(changed.count(), 1);
        QCOMPARE(pages.IndexOfSection(0), 0);
        QCOMPARE(pages.IndexOfSection(2), -1);
        QCOMPARE(pages.IndexOfSection(-1), -1); // ad-hoc tabs are no section's
        QCOMPARE(widget.indexOf(adHoc), 1);
    }
};

QTEST_MAIN(TestTTabPages)
#include "tst_ttabpages.moc"
