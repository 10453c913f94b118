#pragma once
// The engine takes its switches from QTWEBENGINE_CHROMIUM_FLAGS, and from the
// program's arguments after --webEngineArgs only while that variable is unset.
// Once we set it, the user's switches from both places must go into it.

#include <QByteArray>
#include <QString>
#include <QStringList>

// The value for QTWEBENGINE_CHROMIUM_FLAGS, in the order of precedence (a
// later switch of the same name wins): our defaults, the user's variable, the
// user's arguments after --webEngineArgs, our own switches. Blank separated; an
// argument with blanks is quoted.
QByteArray ComposeEngineSwitches(const QString &defaults, const QByteArray &environment,
                                 const QStringList &arguments, const QString &own);
