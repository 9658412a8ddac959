#pragma once

// The simulated monitor as a separate process for the benchmarks, so that what a benchmark
// measures of its own process is the program alone, not the simulator beside it.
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

private:
    QProcess process_;
    QString port_;
};
