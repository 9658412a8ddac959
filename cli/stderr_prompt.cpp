// SPDX-License-Identifier: GPL-3.0-or-later
#include "stderr_prompt.h"

#include <cstdio>

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QTimer>

void StderrPrompt::ShowMessage(const QString& text) {
    std::fprintf(stderr, "lumetra-cli: %s\n", qPrintable(text));
}

bool StderrPrompt::RunProgressWait(const ProgressWait& wait) {
    // The event loop keeps running so the monitor's lines are still handled meanwhile.
    QEventLoop loop;
    QTimer::singleShot(wait.passes * wait.passMs, &loop, &QEventLoop::quit);
    loop.exec();
    return true;
}
