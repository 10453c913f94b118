/*
 * Checks that switching the controls below a widget reaches nested ones too, but neither the
 * widget itself nor a dialog that it owns. The test disables a small tree, looks at the widgets
 * one by one, then enables the tree again.
 */
#include "util/setchildcontrolsenabled.h"

#include <QCheckBox>
#include <QDialog>
#include <QGroupBox>
#include <QtTest>

class TestSetChildControlsEnabled : public QObject
{
    Q_OBJECT

private slots:
    void reachesEveryDescendantButNotItself()
    {
        QWidget control;
        auto *inner = new QGroupBox(&control);
        auto *leaf = new QCheckBox(inner);
        auto *direct = new QCheckBox(&control);
        auto *window = new QDialog(&control); // a window of its own, not a control

        SetChildControlsEnabled(&control, false);
        QVERIFY(control.isEnabled());
        // Each one disabled itself, not only through its parent.
        for (QWidget *w : {static_cast<QWidget *>(inner), static_cast<QWidget *>(leaf),
                           static_cast<QWidget *>(direct)})
            QVERIFY2(w->testAttribute(Qt::WA_Disabled), qPrintable(w->metaObject()->className()));
        QVERIFY(window->isEnabled());

        SetChildControlsEnabled(&control, true);
        QVERIFY(inner->isEnabled());
        // A widget does not count as enabled while its parent is disabled, so this needs the group
        // box switched back on as well.
        QVERIFY(leaf->isEnabled());
        QVERIFY(direct->isEnabled());
    }
};

QTEST_MAIN(TestSetChildControlsEnabled)
#include "tst_setchildcontrolsenabled.moc"
