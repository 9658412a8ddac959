// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The simulated monitor as a separate process for the benchmarks, so that what a benchmark
// measures of its own process is the program alone, not the simulator beside it.
#include <functional>

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>

class SimProcess {
public:
    // Starts lumetra-sim with `options`; Port() is empty when it did not start.
    explicit SimProcess(const QStringList& options) {
        process_.setProgram(QStringLiteral(LUMETRA_SIM_PATH));
        process_.setArguments(options);
        process_.start();
        if (!process_.waitForStarted(5000))
            return;
        for (int i = 0; i < 50 && !process_.canReadLine(); ++i)
            process_.waitForReadyRead(100);
        port_ = QString::fromLocal8Bit(process_.readLine()).trimmed();
    }
    ~SimProcess() {
        process_.terminate();
        if (!process_.waitForFinished(3000))
            process_.kill();
    }
    SimProcess(const SimProcess&) = delete;
    SimProcess& operator=(const SimProcess&) = delete;

    QString Port() const { return port_; }

    // Calls `changed` with false when the simulator loses its monitor and with true when it
    // brings it back (its line on stderr for each), as the event loop reads the lines: they
    // time what the simulator did without a clock shared with it.
    void OnPlugChange(std::function<void(bool present)> changed) {
        QObject::connect(&process_, &QProcess::readyReadStandardError,
                         [this, changed = std::move(changed)] {
                             errorText_ += process_.readAllStandardError();
                             for (qsizetype end = errorText_.indexOf('\n'); end >= 0;
                                  end = errorText_.indexOf('\n')) {
                                 const QByteArray line = errorText_.left(end);
                                 errorText_.remove(0, end + 1);
                                 if (line.startsWith("lumetra-sim: unplugged"))
                                     changed(false);
                                 else if (line.startsWith("lumetra-sim: plugged in again"))
                                     changed(true);
                             }
                         });
    }

private:
    QProcess process_;
    QString port_;
    QByteArray errorText_; // what stderr gave beyond its last complete line
};

// lumetra-sim's options for a monitor that is lost `afterSeconds` after the start and after
// each return, and comes back `awaySeconds` later at `link`, `cycles` times (0: for ever).
inline QStringList ReplugSimOptions(const QString& link, int afterSeconds, int awaySeconds,
                                    int cycles) {
    return {QStringLiteral("--link"),         link,
            QStringLiteral("--replug-after"), QString::number(afterSeconds),
            QStringLiteral("--away"),         QString::number(awaySeconds),
            QStringLiteral("--cycles"),       QString::number(cycles)};
}
