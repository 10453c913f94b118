#pragma once
// The downloads of this run, in a small window of its own beside the main
// window: it comes up, without taking the focus, when a download starts or
// waits for the user. Each entry shows its name, the site that started it,
// progress and outcome, and can open the saved file or its folder; a file
// that runs when opened is kept only once the user says so in its entry.

#include <QHash>
#include <QWidget>

class QLabel;
class QProgressBar;
class QPushButton;
class QVBoxLayout;
class TRSButton;
class TWVDownloadManager;

class TDownloadsView : public QWidget {
    Q_OBJECT
public:
    TDownloadsView(TWVDownloadManager *manager, QWidget *window);

    // A round button at (x, y) of the top bar that shows the view; it appears
    // with the first download.
    void PlaceIndicator(QWidget *bar, int x, int y);
    // Shows the view at the window's top right corner; `focus` moves the
    // keyboard into it.
    void ShowView(bool focus);
    void ToggleView();

    // The entry of download `id`: its texts and buttons, for whoever looks.
    QWidget *Row(int id) const { return FParts.value(id).Frame; }

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    struct TRow {
        QWidget *Frame = nullptr;
        QLabel *Name = nullptr;
        QProgressBar *Bar = nullptr;
        QLabel *Status = nullptr;
        QPushButton *Open = nullptr;
        QPushButton *Folder = nullptr;
        QLabel *Site = nullptr;
        QPushButton *Keep = nullptr;
        QPushButton *Discard = nullptr;
    };
    void AddRow(int id);
    void UpdateRow(int id);
    void OpenFile(int id);
    void ShowFolder(int id);

    TWVDownloadManager *FManager;
    QWidget *FWindow;
    QVBoxLayout *FList = nullptr;
    QHash<int, TRow> FParts;
    TRSButton *FIndicator = nullptr;
};
