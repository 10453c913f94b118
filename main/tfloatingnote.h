#pragma once
// A short note floating over a host widget (the tab widget), shown for a
// moment and gone again; it takes no clicks. Where it sits is the
// subclass's choice, kept as the host is resized.

#include <QLabel>
#include <QTimer>

class TFloatingNote : public QLabel {
    Q_OBJECT
public:
    TFloatingNote(QWidget *host, int showMilliseconds, int padding);

protected:
    // Shows the text now, for the note's time from now on.
    void Flash(const QString &text);
    virtual QPoint Place(const QSize &host) const = 0;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void MoveToPlace();

    QTimer FHide;
};
