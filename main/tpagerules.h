#pragma once
// The rules of the page scripts (the selectors and texts of X's markup they
// rely on), one JSON object per script. The built-in rules are compiled in; a
// user's copy, ZAB.rules.json beside ZAB.css and ZAB.js, replaces them, so a
// changed markup of X can be met without a new build. A copy that cannot be
// read, is no JSON, or lacks a key or changes a value's kind is refused as a
// whole: the built-in rules hold then.

#include <QJsonObject>
#include <QString>

class TPageRules {
public:
    static constexpr const char *FileName = "ZAB.rules.json";

    static TPageRules BuiltIn();
    // The user's copy in `folder` when there is one, else the built-in rules;
    // `error` says why a copy was refused (empty when none was).
    static TPageRules Load(const QString &folder, QString *error);
    // Why `rules` cannot stand in for the built-in ones ("" when they can).
    static QString Mismatch(const QJsonObject &rules);

    // A script text with its rules (the object of `section`) in place of ZAB_RULES.
    QString Fill(const QString &script, const QString &section) const;
    QJsonObject Section(const QString &section) const { return FRules.value(section).toObject(); }
    bool FromUser() const { return FFromUser; }

private:
    QJsonObject FRules;
    bool FFromUser = false;
};
