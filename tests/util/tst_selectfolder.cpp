/*
 * Tests the folder chooser in two ways: its placement arithmetic on plain numbers, and the real
 * modal dialog driven from inside its own event loop. SelectFolder returns only once the dialog
 * has closed, so a test first queues its check with WhenDialogShown and then makes the call. The
 * check inspects the dialog, picks a folder or cancels, and the test goes on to compare what
 * SelectFolder handed back.
 */
#include "util/selectfolder.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QScreen>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

namespace {

// Runs check on the folder dialog once it is up; a failed check still closes it.
void WhenDialogShown(const std::function<void(QFileDialog *)> &check)
{
    // The check is captured by copy because the timer fires after this function has returned. What
    // the check itself refers to must live until the dialog closes.
    QTimer::singleShot(0, [check] {
        QFileDialog *dialog = nullptr;
        QTRY_VERIFY((dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget())));
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        QTest::qWait(50); // let the dialog settle its place
        check(dialog);
        // A failed comparison merely returns from the check, so control comes back here. Without
        // the reject the dialog would stay open and SelectFolder would keep waiting.
        if (dialog->isVisible())
            dialog->reject();
    });
}

// Looks only at the direct children of the folder the view shows, and gives an invalid index if
// none has that name.
QModelIndex FindRow(const QListView *view, const QString &name)
{
    const QAbstractItemModel *model = view->model();
    for (int row = 0; row < model->rowCount(view->rootIndex()); ++row) {
        const QModelIndex index = model->index(row, 0, view->rootIndex());
        if (index.data().toString() == name)
            return index;
    }
    return {};
}

} // namespace

class TestSelectFolder : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;

private slots:
    void placement_data()
    {
        QTest::addColumn<QPoint>("requested");
        QTest::addColumn<QSize>("dialog");
        QTest::addColumn<QPoint>("placed");

        // Virtual screen 1000 x 800 throughout.
        QTest::newRow("inside") << QPoint(100, 150) << QSize(300, 200) << QPoint(100, 150);
        // 800 + 300 reaches 1100, past the width of 1000, so X moves back to 1000 - 300 = 700 and
        // Y stays.
        QTest::newRow("sticks out right") << QPoint(800, 150) << QSize(300, 200) << QPoint(700, 150);
        QTest::newRow("sticks out bottom") << QPoint(100, 700) << QSize(300, 200) << QPoint(100, 600);
        QTest::newRow("both") << QPoint(990, 790) << QSize(300, 200) << QPoint(700, 600);
        // A zero in either coordinate centres both: the requested Y of 150 is ignored. X is (1000
        // - 300) / 2 = 350, and Y is (800 - 201) / 2 = 299, rounded down.
        QTest::newRow("X 0 centres") << QPoint(0, 150) << QSize(300, 201) << QPoint(350, 299);
        QTest::newRow("Y 0 centres") << QPoint(150, 0) << QSize(301, 200) << QPoint(349, 300);
        // A negative coordinate does not centre; it is raised to 0 and the other one is kept.
        QTest::newRow("left of the screen") << QPoint(-40, 150) << QSize(300, 200) << QPoint(0, 150);
        QTest::newRow("larger than the screen") << QPoint(100, 100) << QSize(1200, 900) << QPoint(0, 0);
        // Centring gives (1000 - 1201) / 2 = -100, which is raised to 0 so that the top left
        // corner stays visible.
        QTest::newRow("larger, centred") << QPoint(0, 0) << QSize(1201, 901) << QPoint(0, 0);
    }

    void placement()
    {
        QFETCH(QPoint, requested);
        QFETCH(QSize, dialog);
        QFETCH(QPoint, placed);
        QCOMPARE(FolderDialogPlacement(requested, dialog, QSize(1000, 800)), placed);
    }

    void chooses_data()
    {
        QTest::addColumn<bool>("preselect"); // stored path long enough to select
        QTest::addColumn<QPoint>("requested");

        QTest::newRow("stored path, placed") << true << QPoint(30, 40);
        QTest::newRow("one character, centred") << false << QPoint(0, 40);
    }

    void chooses()
    {
        QFETCH(bool, preselect);
        QFETCH(QPoint, requested);
        // The folder is shared by all rows; mkpath also succeeds when the subfolders are there
        // already.
        QVERIFY(dir.isValid());
        QVERIFY(QDir(dir.path()).mkpath("stored"));
        QVERIFY(QDir(dir.path()).mkpath("other"));
        const QString stored = dir.filePath("stored");
        const QString other = dir.filePath("other");

        WhenDialogShown([&](QFileDialog *dialog) {
            QCOMPARE(dialog->windowTitle(), QStringLiteral("フォルダ"));
            QCOMPARE(dialog->windowModality(), Qt::ApplicationModal);
            QCOMPARE(dialog->fileMode(), QFileDialog::Directory);
            auto *status = dialog->findChild<QLabel *>("lbFolderStatus");
            QVERIFY(status);
            if (preselect) {
                QCOMPARE(dialog->selectedFiles().value(0), stored);
                QCOMPARE(status->text(), QDir::toNativeSeparators(stored));
                QCOMPARE(dialog->frameGeometry().topLeft(), requested);
            } else {
                QVERIFY(!dialog->selectedFiles().contains(stored));
                const QSize screen = dialog->screen()->virtualSize();
                const QPoint centre = dialog->frameGeometry().center();
                // One pixel of tolerance, since halving an odd size and QRect::center() both
                // round.
                QVERIFY2(qAbs(centre.x() - screen.width() / 2) <= 1
                             && qAbs(centre.y() - screen.height() / 2) <= 1,
                         qPrintable(QStringLiteral("centre %1,%2").arg(centre.x()).arg(centre.y())));
            }
            // Browsing shows the selected folder's path: pick "other" in the list.
            dialog->setDirectory(dir.path());
            // This is the object name inside Qt's own dialog, so the lookup also needs that the
            // dialog is not a native one.
            auto *view = dialog->findChild<QListView *>("listView");
            QVERIFY(view);
            QModelIndex item;
            // Qt's file system model fills in the background, so the row may appear only after a
            // while.
            QTRY_VERIFY((item = FindRow(view, "other")).isValid());
            view->selectionModel()->setCurrentIndex(item, QItemSelectionModel::ClearAndSelect
                                                              | QItemSelectionModel::Rows);
            QCOMPARE(status->text(), QDir::toNativeSeparators(other));
            // accept() is protected in QFileDialog but public in QDialog; being virtual, the call
            // still runs the file dialog's version.
            static_cast<QDialog *>(dialog)->accept();
        });

        // Filled beforehand, so the comparison at the end proves that the value was replaced.
        QString folder = QStringLiteral("left over");
        const bool chosen = SelectFolder(QStringLiteral("フォルダ"), preselect ? stored : QStringLiteral("/"),
                                         folder, requested.x(), requested.y());
        QVERIFY(chosen);
        QCOMPARE(folder, QDir::toNativeSeparators(other));
    }

    void cancelled()
    {
        // Once rejected here the dialog is hidden, so the helper does not reject it again.
        WhenDialogShown([](QFileDialog *dialog) { dialog->reject(); });
        QString folder = QStringLiteral("left over");
        QVERIFY(!SelectFolder(QStringLiteral("t"), QString(), folder, 10, 10));
        // Cancelling has to clear the old text, not just leave it alone.
        QVERIFY(folder.isEmpty());
    }
};

QTEST_MAIN(TestSelectFolder)
#include "tst_selectfolder.moc"
