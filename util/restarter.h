#pragma once
// Starting the program again after an orderly shutdown, for settings that the
// browser engine takes only when it starts.

#include <QString>
#include <QStringList>

class TRestarter {
public:
    // Asks for a new start once this run has ended: the same executable, its
    // arguments and working folder, taken now while the application exists.
    static void Request();
    // The same for another program (a test's).
    static void Request(const QString &program, const QStringList &arguments);
    static bool Requested() { return FRequested; }
    // Starts the program again when asked to. Call it only once everything
    // of this run is gone: the one-instance lock and the browser data folder
    // must be free for the new process. False, with the reason in `error`,
    // when the new start was asked for and failed.
    static bool StartIfRequested(QString *error = nullptr);

private:
    static inline bool FRequested = false;
    static inline QString FProgram;
    static inline QStringList FArguments;
    static inline QString FFolder;
};
