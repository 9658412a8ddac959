// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A child process holding a serial port as a program using it does, for the tests of what
// the program says about a port someone else holds.
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QByteArray>
#include <QFile>
#include <QString>

// A child of this test, under the process name `name`, holding `path` open and locked as a
// program using the port does. Killed when it goes out of scope.
class HoldingChild {
public:
    HoldingChild(const QString& path, const char* name) {
        const QByteArray native = QFile::encodeName(path);
        int ready[2];
        if (::pipe(ready) != 0)
            return;
        pid_ = ::fork();
        if (pid_ == 0) {
            // Only system calls from here on: the parent may have other threads.
            ::prctl(PR_SET_NAME, name);
            const int fd = ::open(native.constData(), O_RDWR | O_NOCTTY | O_NONBLOCK);
            const char ok = fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) == 0 ? 1 : 0;
            if (::write(ready[1], &ok, 1) != 1)
                ::_exit(1);
            for (;;)
                ::pause();
        }
        ::close(ready[1]);
        char ok = 0;
        holding_ = pid_ > 0 && ::read(ready[0], &ok, 1) == 1 && ok == 1;
        ::close(ready[0]);
    }
    ~HoldingChild() {
        if (pid_ > 0) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
    }
    HoldingChild(const HoldingChild&) = delete;
    HoldingChild& operator=(const HoldingChild&) = delete;

    bool Holding() const { return holding_; }
    qint64 Pid() const { return pid_; }

private:
    pid_t pid_ = -1;
    bool holding_ = false;
};

