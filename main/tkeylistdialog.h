#pragma once
// The list of all of the program's keys, in a small dialog that Ctrl+/ opens.

#include <QDialog>
#include <QList>
#include <QPair>
#include <QStringList>

class QTableWidget;

class TKeyListDialog : public QDialog {
    Q_OBJECT
public:
    using TRows = QList<QPair<QString, QString>>; // key, what it does

    TKeyListDialog(const TRows &rows, QWidget *parent = nullptr);

    // Every key of the main window, the function keys captioned as the bar is.
    static TRows AllKeys(const QStringList &functionKeyCaptions);

    QTableWidget *Table() const { return FTable; }

private:
    QTableWidget *FTable;
};
