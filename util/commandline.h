#pragma once
// The program's command line: --help and --version answer and end the
// program before anything else starts; --verbose (or ZAB_VERBOSE=1) lets the
// engine's diagnostics through. Other options are left alone: Qt takes its
// own, and the engine takes what follows --webEngineArgs.

#include <QString>
#include <QStringList>

class TCommandLine {
public:
    explicit TCommandLine(const QStringList &arguments);

    bool Verbose() const { return FVerbose; }
    // What --help or --version prints, empty when neither was asked for.
    QString Answer() const { return FAnswer; }
    // The arguments that are addresses (scheme:...), in their order; other
    // words are left to Qt (the values of its own options among them).
    QStringList Addresses() const { return FAddresses; }

    static QStringList FromArgv(int argc, char *argv[]);

private:
    bool FVerbose = false;
    QString FAnswer;
    QStringList FAddresses;
};
