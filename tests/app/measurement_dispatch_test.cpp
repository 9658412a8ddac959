#include <gtest/gtest.h>

#include <QStringList>

#include "display_page.h"
#include "measurement_dispatch.h"
#include "qt_printers.h"

namespace {

// A display page that writes down what it was given; stands for the pages that the
// dispatch serves in a fixed order.
class RecordingPage : public CDisplayPage {
public:
    explicit RecordingPage(QStringList* log, QString name) : log_(log), name_(std::move(name)) {}
    void AddReading(const QString& r) override { Log("reading " + r); }
    void SetMeasureMode(int mode) override { Log(QStringLiteral("mode %1").arg(mode)); }
    void SetFixedScale(int index) override { Log(QStringLiteral("scale %1").arg(index)); }
    void SetAutoScale() override { Log("auto"); }
    void SetDbm(bool on) override { Log(QStringLiteral("dbm %1").arg(on)); }
    void SetExtraDigits(int digits) override { Log(QStringLiteral("digits %1").arg(digits)); }
    void SetConnected(bool on) override { Log(QStringLiteral("connected %1").arg(on)); }
    void StartDisplay() override { Log("start"); }
    QWidget* Widget() override { return nullptr; }

private:
    void Log(const QString& what) { *log_ << name_ + ": " + what; }
    QStringList* log_;
    QString name_;
};

struct DispatchRig {
    QStringList log;
    RecordingPage realTime{&log, "RT"}, scope{&log, "Scope"}, needle{&log, "Needle"};
    CMeasurementDispatch dispatch;
    DispatchRig() { dispatch.SetPages({&realTime, &scope, &needle}); }
};

TEST(MeasurementDispatch, ReadingsReachThePagesInOrderWithOverRangeReplacedAfterRealTime) {
    const struct {
        const char* reading;
        const char* realTime;
        const char* others;
    } cases[] = {
        {"1.234e-003", "1.234e-003", "1.234e-003"},
        {"3.40282e+038", "3.40282e+038", "OUT"},
        // Only the exact text is the over-range reading.
        {"3.40282e+038 ", "3.40282e+038 ", "3.40282e+038 "},
        {"x3.40282e+038", "x3.40282e+038", "x3.40282e+038"},
        {"OUT", "OUT", "OUT"},
    };
    for (const auto& c : cases) {
        DispatchRig rig;
        rig.dispatch.HandOff(QString::fromLatin1(c.reading), true);
        const QStringList expected = {QStringLiteral("RT: reading ") + c.realTime,
                                      QStringLiteral("Scope: reading ") + c.others,
                                      QStringLiteral("Needle: reading ") + c.others};
        EXPECT_EQ(rig.log, expected) << c.reading;
    }
}

TEST(MeasurementDispatch, OnlyTextReadingsBecomeTheLastReading) {
    DispatchRig rig;
    rig.dispatch.HandOff(QStringLiteral("1.000e-003"), true);
    rig.dispatch.HandOff(QStringLiteral("5.000000e-001"), false); // a turbo sample
    EXPECT_EQ(rig.dispatch.LastReading(), QStringLiteral("1.000e-003"));
    // A new connection (perhaps to another monitor) starts without one.
    rig.dispatch.SetConnected(false);
    EXPECT_EQ(rig.dispatch.LastReading(), QString());
    rig.dispatch.HandOff(QStringLiteral("2.000e-003"), true);
    rig.dispatch.SetConnected(true);
    EXPECT_EQ(rig.dispatch.LastReading(), QString());
}

TEST(MeasurementDispatch, SettingsFanOutAndBadValuesAreDropped) {
    DispatchRig rig;
    rig.dispatch.OnScaleChanged(42); // no such scale
    rig.dispatch.OnScaleChanged(-1);
    EXPECT_TRUE(rig.log.isEmpty());
    rig.dispatch.OnScaleChanged(41);
    rig.dispatch.OnMeasureModeChanged(7); // the Real Time readout keeps its unit
    rig.dispatch.OnDbmChanged(true);
    EXPECT_EQ(rig.log,
              (QStringList{"RT: scale 41", "Scope: scale 41", "Needle: scale 41", "Scope: mode 7",
                           "Needle: mode 7", "RT: dbm 1", "Scope: dbm 1", "Needle: dbm 1"}));
}

} // namespace
