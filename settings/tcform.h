#pragma once

#include <QDialog>

#include <array>
#include <functional>
#include <memory>

class QCheckBox;
struct TOption;
struct TOptionRow;
struct TStatus;

namespace Ui {
class TCFORM;
}

// The settings dialog. It shows the options when created and stores the
// edited values back into them only when confirmed: exec() returns
// QDialog::Accepted then, QDialog::Rejected when cancelled (options unchanged).
// The status tells whether the browser data folder is there yet.
class TCFORM : public QDialog
{
    Q_OBJECT

public:
    TCFORM(TOption &options, const TStatus &status, QWidget *owner = nullptr);
    ~TCFORM() override;

    // The sites' remembered permission answers, which btPermClear forgets:
    // whether there are any, and how to forget them all. Kept by the browser,
    // so the owner hands them in; without them the button stays disabled.
    // forgetAll says why when it could not forget.
    void SetSitePermissions(bool anyRemembered, std::function<bool(QString *error)> forgetAll);
    // What OK says when the user id is no name of X's.
    static QString UserIDRule();

protected:
    // The download folder chooser, replaceable so the dialog can be driven
    // without a second modal dialog; see SelectFolder.
    virtual bool ChooseFolder(const QString &title, const QString &initialPath, QString &folder,
                              int x, int y);

private slots:
    void btOKClick();
    void btCancelClick();
    void edUserIDChange();
    void btDownPathClick();
    void btPermClearClick();

private:
    void FormCreate();
    std::array<QCheckBox *, 8> FirstTabBoxes() const;
    // The control of a row of the options table, with the row's value.
    void ShowOption(const TOptionRow &row);
    QVariant TakenOption(const TOptionRow &row) const;

    TOption &FOptions;
    const TStatus &FStatus;
    std::unique_ptr<Ui::TCFORM> ui;
    std::function<bool(QString *)> FForgetPermissions;
};
