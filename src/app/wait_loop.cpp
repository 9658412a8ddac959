// SPDX-License-Identifier: GPL-3.0-or-later
#include "wait_loop.h"

#include <QEventLoop>
#include <QPointer>
#include <QTimer>

#include "wait_dialog.h"

WaitEnd RunWait(CWaitDialog* dialog, const WaitSteps& steps) {
    QPointer<CWaitDialog> guard(dialog);
    auto cancelled = [&] { return guard && guard->IsCancelled(); };
    if (cancelled())
        return WaitEnd::Cancelled;
    if (steps.satisfied && steps.satisfied())
        return WaitEnd::Satisfied;
    if (steps.passes <= 0)
        return WaitEnd::Completed;

    QEventLoop loop;
    WaitEnd end = WaitEnd::Completed;
    int pass = 0;
    QTimer timer;
    timer.setInterval(steps.passMs);
    QObject::connect(&timer, &QTimer::timeout, &loop, [&] {
        ++pass;
        if (guard && steps.progress)
            guard->SetProgress(steps.progress(pass));
        if (pass >= steps.passes)
            loop.quit();
    });
    if (guard)
        QObject::connect(guard, &CWaitDialog::cancelled, &loop, [&] {
            end = WaitEnd::Cancelled;
            loop.quit();
        });
    // What the wait is for usually arrives as an event; look after each one cheaply.
    QTimer check;
    check.setInterval(5);
    if (steps.satisfied)
        QObject::connect(&check, &QTimer::timeout, &loop, [&] {
            if (steps.satisfied()) {
                end = WaitEnd::Satisfied;
                loop.quit();
            }
        });
    timer.start();
    if (steps.satisfied)
        check.start();
    loop.exec();
    // A Cancel counts even when what the wait was for arrived in the same pass of the loop
    // (the loop handles what is already due before it returns).
    if (cancelled())
        return WaitEnd::Cancelled;
    return end;
}
