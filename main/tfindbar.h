#pragma once
// Find in page: a small bar over the top right of the active tab with a text
// field, the match count ("3/17"), next and previous. Enter finds the next
// match, Shift+Enter the previous one; Escape closes the bar and clears the
// highlight. It works through the engine's own find.

#include <QFrame>
#include <QPointer>

class QLabel;
class QLineEdit;
class QToolButton;
class QWebEngineFindTextResult;
class QWebEnginePage;

class TFindBar : public QFrame {
    Q_OBJECT
public:
    // Floats over host (the tab widget), at its top right below the tab strip.
    explicit TFindBar(QWidget *host);

    // Opens the bar on a page (or moves it there) with the text selected.
    void Open(QWebEnginePage *page);
    // Hides the bar and clears the page's highlight.
    void Close();
    void FindNext();
    void FindPrevious();

    QWebEnginePage *Page() const { return FPage; }
    QLineEdit *Edit() const { return FEdit; }
    QString CountText() const;

signals:
    void Closed();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void Find(bool backward);
    void ShowResult(const QWebEngineFindTextResult &result);
    void Place();

    QPointer<QWebEnginePage> FPage;
    QLineEdit *FEdit;
    QLabel *FCount;
    QToolButton *FPrevious;
    QToolButton *FNext;
    QToolButton *FClose;
};
