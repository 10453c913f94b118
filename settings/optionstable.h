#pragma once
// Every setting of ZAB.ENV's [Option] section that TOption holds, one row
// each, in the order a new file lists them. Reading and writing the file, the
// settings dialog's controls and the tests all go through these rows; a new
// setting is one more row (and its field, control and text).

#include "settings/zabopst.h"

#include <QVariant>

#include <span>
#include <variant>

// The kinds of value, in the order of the alternatives below.
enum class TOptionType { String, Bool, Integer };

struct TOptionRow {
    using Member = std::variant<QString TOption::*, bool TOption::*, int TOption::*>;
    using Value = std::variant<const char *, bool, int>;

    const char *Section;
    const char *Key;
    Member Field;
    Value Default; // when the file lacks the key or its text is no value of the kind
    // Object name of the control in settings/tcform.ui; a group box stands for
    // the check boxes in it, a button group for its radio buttons.
    const char *Control;
    // For strings: what a value read from the file, written into it, or taken
    // from the dialog becomes; nullptr keeps it as it is.
    QString (*FromFile)(const QString &) = nullptr;
    QString (*ToFile)(const QString &) = nullptr;
    QString (*FromDialog)(const QString &) = nullptr;

    TOptionType Type() const { return TOptionType(Field.index()); }
    QVariant DefaultValue() const;
    QVariant ValueIn(const TOption &options) const;
    void SetValueIn(TOption &options, const QVariant &value) const;
};

std::span<const TOptionRow> OptionRows();
