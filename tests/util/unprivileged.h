#pragma once

// Runs part of a test as the unprivileged user "nobody" when the test runs as
// root, for checks that root would pass whatever the program does (root
// writes into read-only folders).

#include <QTest>

#include <cstdio>
#include <functional>
#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

// Runs `check` (QTest macros allowed) in a child process as nobody and fails
// the current test when the check failed there or could not be run.
inline void RunAsNobody(const std::function<void()> &check)
{
    constexpr uid_t Nobody = 65534;
    fflush(stdout);
    fflush(stderr);
    const pid_t pid = fork();
    if (pid == 0) {
        if (setgroups(0, nullptr) != 0 || setgid(Nobody) != 0 || setuid(Nobody) != 0) {
            perror("cannot become nobody");
            _exit(3);
        }
        check();
        fflush(stdout);
        _exit(QTest::currentTestFailed() ? 1 : 0);
    }
    int status = 0;
    QVERIFY2(pid > 0 && waitpid(pid, &status, 0) == pid, "no child process");
    QVERIFY2(WIFEXITED(status) && WEXITSTATUS(status) == 0,
             qPrintable(QStringLiteral("the check as nobody failed (status %1)").arg(status)));
}
