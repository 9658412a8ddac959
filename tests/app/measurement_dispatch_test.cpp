// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QStringList>

#include "display_page.h"
#include "measurement_dispatch.h"
#include "qt_printers.h"
#include "reading_parse.h"

namespace {

// A display page that writes down what it was given; stands for the pages that the
// dispatch serves in a fixed order.
class RecordingPage : public CDisplayPage {
public:
    // The log is borrowed, not owned, and several pages share it, so the order of its entries
    // shows the order of calls across pages.
    explicit RecordingPage(QStringList* log, QString name) : log_(log), name_(std::move(name)) {}
    void AddReading(const Reading& r) override {
        Log(QStringLiteral("reading %1 #%2").arg(RecordedText(r)).arg(r.sequence));
    }
    void SetMeasureMode(int mode) override { Log(QStringLiteral("mode %1").arg(mode)); }
    void SetFixedScale(int index) override { Log(QStringLiteral("scale %1").arg(index)); }
    void SetAutoScale() override { Log("auto"); }
    // arg() takes the bool as an integer, so on is logged as "dbm 1" and off as "dbm 0".
    void SetDbm(bool on) override { Log(QStringLiteral("dbm %1").arg(on)); }
    void SetExtraDigits(int digits) override { Log(QStringLiteral("digits %1").arg(digits)); }
    void SetConnected(bool on) override { Log(QStringLiteral("connected %1").arg(on)); }
    void StartDisplay() override { Log("start"); }
    QWidget* Widget() override { return nullptr; }

private:
    // + binds tighter than <<, so each call appends exactly one entry, such as "RT: auto".
    void Log(const QString& what) { *log_ << name_ + ": " + what; }
    QStringList* log_;
    QString name_;
};

struct DispatchRig {
    // Declared ahead of the pages that point to it, so it is built before them and destroyed after
    // them.
    QStringList log;
    RecordingPage realTime{&log, "RT"}, scope{&log, "Scope"}, needle{&log, "Needle"};
    CMeasurementDispatch dispatch;
    // The dispatch gets pointers to this rig's own members, so a copied rig would still drive the
    // pages of the first. The order given here is the one the expected logs spell out.
    DispatchRig() { dispatch.SetPages({&realTime, &scope, &needle}); }
};

Reading Numbered(const char* text, std::uint64_t sequence) {
    Reading reading = ParseReadingText(QString::fromLatin1(text), ReadingUnit::Watt);
    reading.sequence = sequence;
    return reading;
}

TEST(MeasurementDispatch, EveryReadingReachesThePagesInOrderAsItIs) {
    DispatchRig rig;
    rig.dispatch.HandOff(Numbered("1.234e-003", 1));
    // Close to the largest float, this value is logged as OUT, yet it must still reach all three
    // pages.
    rig.dispatch.HandOff(Numbered("3.40282e+038", 2));
    EXPECT_EQ(rig.log, (QStringList{"RT: reading 1.234e-003 #1", "Scope: reading 1.234e-003 #1",
                                    "Needle: reading 1.234e-003 #1", "RT: reading OUT #2",
                                    "Scope: reading OUT #2", "Needle: reading OUT #2"}));
}

TEST(MeasurementDispatch, TheLastReadingIsThisConnectionsOwn) {
    DispatchRig rig;
    EXPECT_FALSE(rig.dispatch.LastReading());
    rig.dispatch.HandOff(Numbered("1.000e-003", 1));
    rig.dispatch.HandOff(Numbered("5.000e-001", 2));
    ASSERT_TRUE(rig.dispatch.LastReading());
    EXPECT_EQ(rig.dispatch.LastReading()->sequence, 2u);
    // A new connection (perhaps to another monitor) starts without one.
    rig.dispatch.SetConnected(false);
    EXPECT_FALSE(rig.dispatch.LastReading());
    // Handing over a reading while disconnected gives the next step something to clear; otherwise
    // the check after SetConnected(true) would pass on the emptiness left by SetConnected(false).
    rig.dispatch.HandOff(Numbered("2.000e-003", 3));
    rig.dispatch.SetConnected(true);
    EXPECT_FALSE(rig.dispatch.LastReading());
}

TEST(MeasurementDispatch, SettingsFanOutAndBadValuesAreDropped) {
    DispatchRig rig;
    rig.dispatch.OnScaleChanged(42); // no such scale
    rig.dispatch.OnScaleChanged(-1);
    // Checked before any valid call, because the log only grows.
    EXPECT_TRUE(rig.log.isEmpty());
    // The highest index accepted, one below the 42 dropped above.
    rig.dispatch.OnScaleChanged(41);
    rig.dispatch.OnMeasureModeChanged(7); // the Real Time readout keeps its unit
    rig.dispatch.OnDbmChanged(true);
    EXPECT_EQ(rig.log,
              (QStringList{"RT: scale 41", "Scope: scale 41", "Needle: scale 41", "Scope: mode 7",
                           "Needle: mode 7", "RT: dbm 1", "Scope: dbm 1", "Needle: dbm 1"}));
}

} // namespace
