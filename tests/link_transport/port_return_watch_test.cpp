// SPDX-License-Identifier: GPL-3.0-or-later
// Watching for a lost monitor's port: the path itself when it is there again, and every
// serial port of the list that appears meanwhile, each time it appears, but none that was
// there when the watch began.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include "event_loop_wait.h"
#include "port_return_watch.h"

namespace {

using event_loop_wait::Pump;
using event_loop_wait::WaitUntil;
using namespace std::chrono_literals;

void EnsureApplication() {
    if (!QCoreApplication::instance()) {
        static int argc = 1;
        static char name[] = "test";
        static char* argv[] = {name, nullptr};
        new QCoreApplication(argc, argv); // lives as long as the process
    }
}

bool Touch(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly);
}

TEST(PortReturnWatch, ReportsThePathAndEachPortThatAppearsAfterTheStart) {
    EnsureApplication();
    QTemporaryDir dir;
    const QString lost = dir.filePath(QStringLiteral("meter0"));
    const QString before = dir.filePath(QStringLiteral("other"));
    const QString renamed = dir.filePath(QStringLiteral("meter1"));
    // A folder that does not exist yet, as /dev/serial/by-id before the first adapter.
    const QString byId = dir.filePath(QStringLiteral("by-id/usb-meter"));
    ASSERT_TRUE(Touch(before));

    PortReturnWatch watch;
    QStringList present;
    QStringList added;
    QObject::connect(&watch, &PortReturnWatch::present, [&](const QString& p) { present << p; });
    QObject::connect(&watch, &PortReturnWatch::portAdded, [&](const QString& p) { added << p; });
    watch.Watch(lost, [=] { return QStringList{lost, before, renamed, byId}; });
    Pump(100ms);
    EXPECT_TRUE(present.isEmpty());
    EXPECT_TRUE(added.isEmpty()); // there at the start: not new

    ASSERT_TRUE(Touch(renamed));
    ASSERT_TRUE(WaitUntil([&] { return added.contains(renamed); }, 5s));
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("by-id")));
    ASSERT_TRUE(Touch(byId));
    ASSERT_TRUE(WaitUntil([&] { return added.contains(byId); }, 5s));

    // Gone and there again: new again (another device may be behind the name).
    ASSERT_TRUE(QFile::remove(renamed));
    Pump(200ms);
    ASSERT_TRUE(Touch(renamed));
    ASSERT_TRUE(WaitUntil([&] { return added.count(renamed) == 2; }, 5s));

    ASSERT_TRUE(Touch(lost));
    ASSERT_TRUE(WaitUntil([&] { return present.contains(lost); }, 5s));
    EXPECT_FALSE(added.contains(before));
    EXPECT_FALSE(added.contains(lost)); // the path itself is `present`, not new
    EXPECT_EQ(added.count(byId), 1);

    // Stopped: nothing more.
    watch.Stop();
    const int seen = static_cast<int>(added.size());
    ASSERT_TRUE(QFile::remove(renamed));
    ASSERT_TRUE(Touch(dir.filePath(QStringLiteral("meter1"))));
    Pump(300ms);
    EXPECT_EQ(added.size(), seen);
}

TEST(PortReturnWatch, WithoutAListOnlyThePathIsWatched) {
    EnsureApplication();
    QTemporaryDir dir;
    const QString lost = dir.filePath(QStringLiteral("meter0"));
    PortReturnWatch watch;
    int added = 0;
    int present = 0;
    QObject::connect(&watch, &PortReturnWatch::portAdded, [&] { ++added; });
    QObject::connect(&watch, &PortReturnWatch::present, [&] { ++present; });
    watch.Watch(lost);
    ASSERT_TRUE(Touch(dir.filePath(QStringLiteral("meter1"))));
    Pump(200ms);
    ASSERT_TRUE(Touch(lost));
    ASSERT_TRUE(WaitUntil([&] { return present > 0; }, 5s));
    EXPECT_EQ(added, 0);
}

} // namespace
