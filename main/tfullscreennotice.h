#pragma once
// The note that a page has taken the whole screen and how to get out
// ("Esc で全画面表示を終了"), over the top of the page for a few seconds: a
// page in full screen can draw anything, a fake window included, so the user
// is told every time, whatever the page does.

#include "main/tfloatingnote.h"

class TFullScreenNotice : public TFloatingNote {
    Q_OBJECT
public:
    static constexpr int ShowMilliseconds = 4000;

    // Floats over host (the tab widget), at the middle of its top.
    explicit TFullScreenNotice(QWidget *host);

    void Show();

protected:
    QPoint Place(const QSize &host) const override;
};
