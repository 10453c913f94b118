#pragma once
// The line above a section tab's page while that page is not on X: the
// site's address, plainly, as the sign-in popup shows it, so that a page
// that another window sent there cannot pass for X.

#include <QFrame>

class QLabel;
class QLineEdit;
class QUrl;

class TSiteLine : public QFrame {
    Q_OBJECT
public:
    explicit TSiteLine(QWidget *parent = nullptr);

    // Shows the line with the address of a page off X, or hides it.
    void ShowFor(const QUrl &url, bool off);
    QLineEdit *Origin() const { return FOrigin; }

signals:
    // Shown or hidden: the tab lays out its page again.
    void Changed();

private:
    QLabel *FText = nullptr;
    QLineEdit *FOrigin = nullptr;
};
