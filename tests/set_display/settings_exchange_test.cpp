// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <map>

#include "qt_printers.h"
#include "set_display_fixture.h"
#include "settings_record.h"

// Readable failure output: the Set Display part of a record (found by GoogleTest through
// the record's namespace).
static void PrintTo(const CSettingsRecord& r, std::ostream* os) {
    *os << "{digits " << r.digits << ", scope " << r.scopeSpanSeconds << '/'
        << r.scopeShowStatistics << ", needle " << r.needleShowMinimum << '/' << r.needleShowMaximum
        << ", averaging " << r.averagingPeriod << ", histogram " << r.histogramBars << '/'
        << r.histogramPeriod << ", power stats " << r.statsPowerContinuous << r.statsPowerFixed
        << ' ' << r.statsDays << ':' << r.statsHours << ':' << r.statsMinutes << ':'
        << r.statsSeconds << " save " << r.statsPowerSave << " \""
        << r.statsPowerFileName.toStdString() << "\", energy stats " << r.statsEnergyContinuous
        << r.statsEnergyFixed << ' ' << r.statsPulses << " save " << r.statsEnergySave << " \""
        << r.statsEnergyFileName.toStdString() << "\"}";
}

namespace {

// A record whose Set Display fields all differ from the pages' defaults.
CSettingsRecord NonDefaultRecord() {
    CSettingsRecord r;
    r.digits = 2;
    r.scopeSpanSeconds = 1234;
    r.scopeShowStatistics = true;
    r.needleShowMinimum = true;
    r.needleShowMaximum = false;
    r.averagingPeriod = 77;
    r.statsPowerContinuous = false;
    r.statsPowerFixed = true;
    // The four parts differ from one another and lie within the limits of 365 days, 23 hours, 59
    // minutes and 59 seconds. A swapped pair would show in the duration the page hands over, and
    // no message is raised.
    r.statsDays = 2;
    r.statsHours = 5;
    r.statsMinutes = 30;
    r.statsSeconds = 15;
    r.statsPowerSave = true;
    r.statsPowerFileName = QStringLiteral("/measurements/power.acq");
    r.statsEnergyContinuous = false;
    r.statsEnergyFixed = true;
    r.statsPulses = 2500;
    r.statsEnergySave = true;
    r.statsEnergyFileName = QStringLiteral("/measurements/energy.acq");
    r.histogramBars = 33;
    r.histogramPeriod = 4567;
    return r;
}

// Copies the fields a page owns from one record into another.
using FieldCopy = void (*)(const CSettingsRecord& from, CSettingsRecord& to);

// One page kind with its share of the record. A new page needs a row here, as the test walks this
// table and not AllPageKinds().
struct ExchangeCase {
    PageKind kind;
    // Run on a default-constructed record, it yields what a capture should give. It has to name
    // exactly the fields CaptureSettings writes: a forgotten one shows as a mismatch whenever its
    // applied value differs from the record's own default. Being a plain function pointer, it
    // accepts only lambdas without captures.
    FieldCopy fields;
    QStringList applyCalls; // what ApplySettings of NonDefaultRecord() sends, in order
};

// Digits are applied and captured by all seven pages, but only Averaging and Histogram report
// Digits(2) to the host on apply; for the rest the test relies on GetDigits() and the capture.
// RealTime and StatsE send nothing at all.
std::vector<ExchangeCase> ExchangeCases() {
    const QString duration = QStringLiteral("SetDurationText(2,5,30,15)");
    return {
        {KindOf<CTabSetDisplayRealTime>("RealTime"),
         [](const CSettingsRecord& f, CSettingsRecord& t) { t.digits = f.digits; },
         {}},
        {KindOf<CTabSetDisplayScope>("Scope"),
         [](const CSettingsRecord& f, CSettingsRecord& t) {
             t.digits = f.digits;
             t.scopeSpanSeconds = f.scopeSpanSeconds;
             t.scopeShowStatistics = f.scopeShowStatistics;
         },
         {"ScopeTimeSpan(1234)", "ScopeShowStatistics(1)"}},
        {KindOf<CTabSetDisplayNeedle>("Needle"),
         [](const CSettingsRecord& f, CSettingsRecord& t) {
             t.digits = f.digits;
             t.needleShowMinimum = f.needleShowMinimum;
             t.needleShowMaximum = f.needleShowMaximum;
         },
         {"NeedleShowMinimum(1)", "NeedleShowMaximum(0)"}},
        {KindOf<CTabSetDisplayAveraging>("Averaging"),
         [](const CSettingsRecord& f, CSettingsRecord& t) {
             t.digits = f.digits;
             t.averagingPeriod = f.averagingPeriod;
         },
         {"Digits(2)", "AveragingPeriod(77)"}},
        {KindOf<CTabSetDisplayHistogram>("Histogram"),
         [](const CSettingsRecord& f, CSettingsRecord& t) {
             t.digits = f.digits;
             t.histogramBars = f.histogramBars;
             t.histogramPeriod = f.histogramPeriod;
         },
         {"Digits(2)", "HistogramBars(33)", "HistogramPeriod(4567)"}},
        {KindOf<CTabSetDisplayStats>("Stats"),
         [](const CSettingsRecord& f, CSettingsRecord& t) {
             t.digits = f.digits;
             t.statsPowerContinuous = f.statsPowerContinuous;
             t.statsPowerFixed = f.statsPowerFixed;
             t.statsDays = f.statsDays;
             t.statsHours = f.statsHours;
             t.statsMinutes = f.statsMinutes;
             t.statsSeconds = f.statsSeconds;
             t.statsPowerSave = f.statsPowerSave;
             t.statsPowerFileName = f.statsPowerFileName;
         },
         // Each of the four entries is checked in turn and hands the duration over.
         {duration, duration, duration, duration}},
        {KindOf<CTabSetDisplayStatsE>("StatsE"),
         [](const CSettingsRecord& f, CSettingsRecord& t) {
             // Apart from the digits, this page shares no field with the power page: run flags,
             // save flag and file name exist separately for each of them in the record.
             t.digits = f.digits;
             t.statsEnergyContinuous = f.statsEnergyContinuous;
             t.statsEnergyFixed = f.statsEnergyFixed;
             t.statsPulses = f.statsPulses;
             t.statsEnergySave = f.statsEnergySave;
             t.statsEnergyFileName = f.statsEnergyFileName;
         },
         {}},
    };
}

TEST(SettingsExchange, ApplyThenCaptureGivesBackEveryFieldOfThePage) {
    const CSettingsRecord applied = NonDefaultRecord();
    for (const ExchangeCase& c : ExchangeCases()) {
        // A host and a prompt for each page, so nothing recorded for one kind leaks into the next.
        // Declared before the page, they are destroyed after it.
        HostFixture f;
        auto page = c.kind.make(&f.host);
        // Four of the pages already send their initial values while being built, such as
        // AveragingPeriod(10); without the clearing these would precede the calls of
        // ApplySettings.
        f.host.calls.clear();

        page->ApplySettings(applied);
        EXPECT_EQ(f.host.calls, c.applyCalls) << c.kind.name;
        EXPECT_TRUE(f.prompt.messages.isEmpty()) << c.kind.name;
        EXPECT_EQ(page->GetDigits(), 2) << c.kind.name;

        // Capture writes the page's own fields and nothing else.
        CSettingsRecord captured;
        page->CaptureSettings(captured);
        // Starts from the same defaults as the captured record. For Averaging it then receives
        // digits 2 and averagingPeriod 77, and a capture that also altered scopeSpanSeconds, say,
        // would break the equality.
        CSettingsRecord expected;
        c.fields(applied, expected);
        EXPECT_EQ(captured, expected) << c.kind.name;
    }
}

TEST(SettingsExchange, CaptureOfFreshPagesHoldsTheirInitialValues) {
    CSettingsRecord expected;
    expected.digits = 0;
    expected.scopeSpanSeconds = 60;
    expected.averagingPeriod = 10;
    expected.histogramBars = 50;
    expected.histogramPeriod = 1000;
    expected.statsPowerContinuous = true;
    expected.statsMinutes = 1;
    expected.statsEnergyContinuous = true;
    expected.statsPulses = 10000;

    HostFixture f;
    CSettingsRecord captured;
    // A fresh page has 0 digits, so starting from 3 shows that a capture really wrote the field.
    captured.digits = 3;
    // All seven pages write into the same record, which works because they have just the digits in
    // common; there the last capture decides. Each page is a temporary, gone again at the end of
    // its statement.
    for (const PageKind& kind : AllPageKinds())
        kind.make(&f.host)->CaptureSettings(captured);
    EXPECT_EQ(captured, expected);
}

TEST(SettingsExchange, ValuesOutsideTheLimitsAreCaughtByThePagesChecks) {
    CSettingsRecord bad = NonDefaultRecord();
    bad.scopeSpanSeconds = 4;
    bad.averagingPeriod = 121;
    bad.histogramBars = 101;
    bad.statsDays = 400;
    bad.statsHours = 0;
    bad.statsMinutes = 0;
    bad.statsSeconds = 0;

    PageFixture<CTabSetDisplayScope> scope;
    scope.page->ApplySettings(bad);
    EXPECT_EQ(scope.prompt.messages, QStringList{"Please enter a value between 5 and 3000000"});
    // A refused span is replaced by 60, the value the page was built with, in the stored value and
    // in the entry's text alike.
    EXPECT_EQ(scope.page->SpanSeconds(), 60);
    EXPECT_EQ(scope.Edit(1124)->text(), QStringLiteral("60"));

    PageFixture<CTabSetDisplayAveraging> averaging;
    averaging.page->ApplySettings(bad);
    EXPECT_EQ(averaging.prompt.messages, QStringList{"Please enter a value between 1 and 120"});
    // The digits still go out, but as 121 is refused no AveragingPeriod call follows.
    EXPECT_EQ(averaging.host.calls, QStringList{"Digits(2)"});

    PageFixture<CTabSetDisplayHistogram> histogram;
    histogram.page->ApplySettings(bad);
    EXPECT_EQ(histogram.page->Bars(), 50);
    // Bars and period are judged separately: 101 bars is dropped without a HistogramBars call, yet
    // the valid period is still sent.
    EXPECT_EQ(histogram.host.calls, (QStringList{"Digits(2)", "HistogramPeriod(4567)"}));

    PageFixture<CTabSetDisplayStats> stats;
    stats.page->ApplySettings(bad);
    EXPECT_EQ(stats.prompt.messages, QStringList{"Maximum value for days is 365"});
    // The duration is held at its limit instead of falling back to the initial one minute: 400
    // days become 365.
    EXPECT_EQ(stats.page->DurationTexts(), (CDurationTexts{"365", "0", "0", "0"}));
}

// ---- Defaults --------------------------------------------------------------------------------

struct DefaultsCase {
    PageKind kind;
    QStringList calls;            // sent by ResetDefaults
    std::map<int, QString> texts; // edit id -> text afterwards
    std::map<int, bool> boxes;    // check box id -> state afterwards
};

// Averaging and Histogram, which report the digits on apply, leave Digits(0) out on a reset, while
// Scope, Needle and both statistics pages send it. The power page's other duration parts become
// blank rather than "0", unlike on a fresh page; blank counts as zero, so the duration is one
// minute either way.
std::vector<DefaultsCase> DefaultsCases() {
    return {
        {KindOf<CTabSetDisplayRealTime>("RealTime"), {}, {}, {}},
        {KindOf<CTabSetDisplayScope>("Scope"),
         {"Digits(0)", "ScopeTimeSpan(60)", "ScopeShowStatistics(0)"},
         {{1124, "60"}},
         {{1113, false}}},
        {KindOf<CTabSetDisplayNeedle>("Needle"),
         {"Digits(0)", "NeedleShowMinimum(0)", "NeedleShowMaximum(0)"},
         {},
         {{1123, false}, {1114, false}}},
        {KindOf<CTabSetDisplayAveraging>("Averaging"), {"AveragingPeriod(10)"}, {{1141, "10"}}, {}},
        {KindOf<CTabSetDisplayHistogram>("Histogram"),
         {"HistogramBars(50)", "HistogramPeriod(1000)"},
         {{1162, "50"}, {1163, "1000"}},
         {}},
        {KindOf<CTabSetDisplayStats>("Stats"),
         {"Digits(0)"},
         {{1119, ""}, {1120, ""}, {1121, "1"}, {1122, ""}, {1125, ""}},
         {{1109, true}, {1111, false}, {1115, false}}},
        {KindOf<CTabSetDisplayStatsE>("StatsE"),
         {"Digits(0)"},
         {{1156, "10000"}, {1125, ""}},
         {{1147, true}, {1148, false}, {1115, false}}},
    };
}

TEST(SettingsDefaults, ResetDefaultsRestoresAndSendsThePageDefaults) {
    for (const DefaultsCase& c : DefaultsCases()) {
        HostFixture f;
        auto page = c.kind.make(&f.host);
        // Moves the page away from its defaults first; on a fresh page a ResetDefaults that left
        // the entries alone could go unnoticed.
        page->ApplySettings(NonDefaultRecord());
        f.host.calls.clear();

        page->ResetDefaults();
        EXPECT_EQ(page->GetDigits(), 0) << c.kind.name;
        EXPECT_EQ(f.host.calls, c.calls) << c.kind.name;
        for (const auto& [id, text] : c.texts)
            EXPECT_EQ(EditById(*page, id)->text(), text) << c.kind.name << " edit " << id;
        for (const auto& [id, checked] : c.boxes)
            EXPECT_EQ(BoxById(*page, id)->isChecked(), checked) << c.kind.name << " box " << id;
    }
}

TEST(SettingsDefaults, BuildingThePagesHandsTheirInitialValuesToTheApplication) {
    // For Scope, Needle, Averaging and Histogram these are the same calls ResetDefaults sends. The
    // statistics pages stay silent here, although their reset sends Digits(0).
    const struct {
        PageKind kind;
        QStringList calls;
    } cases[] = {
        {KindOf<CTabSetDisplayRealTime>("RealTime"), {}},
        {KindOf<CTabSetDisplayScope>("Scope"),
         {"Digits(0)", "ScopeTimeSpan(60)", "ScopeShowStatistics(0)"}},
        {KindOf<CTabSetDisplayNeedle>("Needle"),
         {"Digits(0)", "NeedleShowMinimum(0)", "NeedleShowMaximum(0)"}},
        {KindOf<CTabSetDisplayAveraging>("Averaging"), {"AveragingPeriod(10)"}},
        {KindOf<CTabSetDisplayHistogram>("Histogram"),
         {"HistogramBars(50)", "HistogramPeriod(1000)"}},
        {KindOf<CTabSetDisplayStats>("Stats"), {}},
        {KindOf<CTabSetDisplayStatsE>("StatsE"), {}},
    };
    for (const auto& c : cases) {
        // HostFixture and not PageFixture, because the latter clears the host's calls once the
        // page is built.
        HostFixture f;
        auto page = c.kind.make(&f.host);
        EXPECT_EQ(f.host.calls, c.calls) << c.kind.name;
        EXPECT_TRUE(page->IsInitialised()) << c.kind.name;
    }
    // The power page sends nothing while being built, so its initial duration of one minute has to
    // be read from the page itself.
    PageFixture<CTabSetDisplayStats> stats;
    EXPECT_EQ(stats.page->DurationTexts(), (CDurationTexts{"0", "0", "1", "0"}));
}

} // namespace
