#include "util/selectfolder.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QGridLayout>
#include <QLabel>
#include <QScreen>
#include <QTimer>

#include <algorithm>

QPoint FolderDialogPlacement(QPoint requested, QSize dialog, QSize virtualScreen)
{
    int x = requested.x();
    int y = requested.y();
    if (x == 0 || y == 0) {
        // Integer division truncates toward zero, also for a dialog larger
        // than the screen; the limits below then bring it to 0.
        x = (virtualScreen.width() - dialog.width()) / 2;
        y = (virtualScreen.height() - dialog.height()) / 2;
    }
    x = std::max(std::min(x, virtualScreen.width() - dialog.width()), 0);
    y = std::max(std::min(y, virtualScreen.height() - dialog.height()), 0);
    return {x, y};
}

bool SelectFolder(const QString &title, const QString &initialPath, QString &folder, int X, int Y)
{
    folder.clear();

    QWidget *owner = QApplication::activeModalWidget();
    if (!owner)
        owner = QApplication::activeWindow();
    QFileDialog dialog(owner, title);
    // Qt's own dialog, so that it can be placed and can show the status line.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setWindowModality(Qt::ApplicationModal);

    // Status line: the path of the folder selected while browsing.
    auto *status = new QLabel(&dialog);
    status->setObjectName(QStringLiteral("lbFolderStatus"));
    if (auto *grid = qobject_cast<QGridLayout *>(dialog.layout()))
        grid->addWidget(status, grid->rowCount(), 0, 1, grid->columnCount());
    QObject::connect(&dialog, &QFileDialog::currentChanged, status, [status](const QString &path) {
        status->setText(QDir::toNativeSeparators(path));
    });

    if (initialPath.length() > 1) {
        dialog.selectFile(initialPath);
        status->setText(QDir::toNativeSeparators(initialPath));
    }
    else
        dialog.setDirectory(QDir::homePath());

    const auto place = [&dialog, X, Y] {
        const QScreen *screen = dialog.screen() ? dialog.screen() : QGuiApplication::primaryScreen();
        const QSize virtualScreen = screen ? screen->virtualSize() : QSize();
        dialog.move(FolderDialogPlacement(QPoint(X, Y), dialog.frameGeometry().size(), virtualScreen));
    };
    dialog.adjustSize();
    place();
    // Once shown, the window manager's frame is known: place by the outer size.
    QTimer::singleShot(0, &dialog, place);

    if (dialog.exec() != QDialog::Accepted)
        return false;
    const QStringList chosen = dialog.selectedFiles();
    if (chosen.isEmpty() || chosen.constFirst().isEmpty())
        return false;
    folder = QDir::toNativeSeparators(chosen.constFirst());
    return true;
}
