// SPDX-License-Identifier: GPL-3.0-or-later
// The display pages switched to German and French while they run, with the program's
// compiled translations: what they paint and say follows at once, what they hold stays, and
// what goes into files (the report, its rows) stays English.
#include <functional>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QImage>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "clock.h"
#include "page_picture.h"
#include "qt_printers.h"
#include "statistics_panel.h"
#include "statistics_report.h"
#include "tab_averaging.h"
#include "tab_histogram.h"
#include "tab_needle.h"
#include "tab_real_time.h"
#include "tab_scope.h"
#include "tab_statistics.h"
#include "live_language.h"

namespace {

// Counts the paints a widget gets.
class PaintCounter : public QObject {
public:
    int paints = 0;
    // Adds one for a paint event and nothing for others. Returning false passes the event on, so
    // the watched widget still paints itself.
    bool eventFilter(QObject*, QEvent* event) override {
        paints += event->type() == QEvent::Paint;
        return false;
    }
};

TEST(PageLanguage, EveryPageSaysDisconnectedInTheLanguageInUseAndPaintsIt) {
    // Declared before the pages, so it is destroyed after them; they are built with a reference to
    // it.
    ManualClock clock{1'000'000};
    // The page is owned here, while the text function only holds a plain pointer to it, so it may
    // be called only as long as its entry exists.
    struct Page {
        const char* name;
        std::unique_ptr<CDisplayPageBase> page;
        std::function<QString()> text; // what its readout says
    };
    std::vector<Page> pages;
    // The typed pointer is kept for the lambda, because this page's text is read through its own
    // Readout() and not through DigitsText() as for the other five.
    auto* realTime = new CTabRealTime;
    pages.push_back({"Real Time", std::unique_ptr<CDisplayPageBase>(realTime),
                     [realTime] { return realTime->Readout().Text(); }});
    for (auto [name, page] : std::initializer_list<std::pair<const char*, CDisplayPageBase*>>{
             {"Scope", new CTabScope(nullptr, nullptr, clock)},
             {"Needle", new CTabNeedle(nullptr, nullptr, clock)},
             {"Averaging", new CTabAveraging(nullptr, nullptr, clock)},
             {"Histogram", new CTabHistogram(nullptr, nullptr, clock)},
             {"Statistics", new CTabStatistics(nullptr, nullptr, clock)}})
        pages.push_back(
            {name, std::unique_ptr<CDisplayPageBase>(page), [page] { return page->DigitsText(); }});
    // Pictures in the same order as the pages, so one index serves both lists.
    std::vector<QImage> english;
    for (Page& p : pages) {
        p.page->resize(800, 600);
        p.page->SetMeasureMode(0);
        p.page->SetConnected(false);
        // Makes sure the starting point really is English; otherwise the comparisons below would
        // mean nothing.
        ASSERT_EQ(p.text(), QStringLiteral("Disconnected")) << p.name;
        english.push_back(PagePicture(*p.page, QSize(800, 600)));
    }

    LiveLanguage language;
    const struct {
        const char* code;
        const char* disconnected;
    } languages[] = {{"de", "Nicht verbunden"}, {"fr", "Déconnecté"}};
    for (const auto& shown : languages) {
        ASSERT_TRUE(language.Use(shown.code)) << shown.code;
        for (std::size_t i = 0; i < pages.size(); ++i) {
            SCOPED_TRACE(std::string(pages[i].name) + " " + shown.code);
            EXPECT_EQ(pages[i].text(), QString::fromUtf8(shown.disconnected));
            // The text alone could be right while the page still paints the old word, so the
            // picture has to differ from the English one too.
            EXPECT_NE(PagePicture(*pages[i].page, QSize(800, 600)), english[i]);
        }
    }
    // Back in English the pictures must match pixel for pixel. This shows that the differences
    // came from the language and that switching left nothing behind.
    ASSERT_TRUE(language.Use("en")) << "en";
    for (std::size_t i = 0; i < pages.size(); ++i)
        EXPECT_EQ(PagePicture(*pages[i].page, QSize(800, 600)), english[i]) << pages[i].name;
}

// A Statistics page measuring energy with a run of three pulses in progress.
struct EnergyRun {
    // The clock stands before the page because members are built in the order they are declared,
    // and the page's constructor is given the clock.
    ManualClock clock{1'000'000};
    CTabStatistics page{nullptr, nullptr, clock};
    EnergyRun() {
        page.resize(600, 450);
        page.SetMeasureMode(1);
        page.SetAutoScale();
        page.SetConnected(true);
        page.StartDisplay();
        // The run is started before the readings go in, so that all three are counted; the tests
        // rely on a count of 3.
        page.Statistics().Start();
        page.SetRunning(true);
        for (const char* reading : {"1.000E-03", "2.000E-03", "3.000E-03"}) {
            clock.Advance(100);
            page.AddReadingText(QString::fromLatin1(reading));
        }
    }
    // The figures as the panel writes them, for comparing the run before and after a switch.
    QStringList Values() const { return StatisticsPanelValues(page.Statistics(), 0); }
};

TEST(PageLanguage, TheScopesButtonsAndReadoutSwitchLanguageAndKeepTheirState) {
    LiveLanguage language;
    ManualClock clock{1'000'000};
    CTabScope scope(nullptr, nullptr, clock);
    scope.resize(800, 600);
    scope.SetMeasureMode(0);
    scope.SetConnected(true);
    scope.StartDisplay();
    // 100 readings, 100 ms apart, give the plot 10 s of data.
    for (int i = 0; i < 100; ++i) {
        clock.Advance(100);
        scope.AddReadingText(QStringLiteral("1.000E-03"));
    }
    scope.RefreshTick();
    scope.SetPaused(true);
    // Both cursors in, dragged from the plot's edges.
    const PlotRect plot = scope.Plot();
    // Half way up the plot, so that both drags stay inside it.
    const int middle = (plot.top + plot.bottom) / 2;
    // The press lands 2 pixels inside the left edge, and 3 inside the right one for the second
    // cursor, close enough to take hold of a cursor resting there. Each is then left 100 pixels
    // inside its edge.
    QTest::mousePress(&scope, Qt::LeftButton, Qt::NoModifier, QPoint(plot.left + 2, middle));
    QTest::mouseMove(&scope, QPoint(plot.left + 100, middle));
    QTest::mouseRelease(&scope, Qt::LeftButton, Qt::NoModifier, QPoint(plot.left + 100, middle));
    QTest::mousePress(&scope, Qt::LeftButton, Qt::NoModifier, QPoint(plot.right - 3, middle));
    QTest::mouseMove(&scope, QPoint(plot.right - 100, middle));
    QTest::mouseRelease(&scope, Qt::LeftButton, Qt::NoModifier, QPoint(plot.right - 100, middle));
    // Stops the test here if the rows are not there, since row 2 is read below without a further
    // check.
    ASSERT_EQ(scope.ReadoutRows().size(), 6);
    // The scope is paused, so its pause action offers to resume. English comes last, so the way
    // back is checked as well.
    const struct {
        const char* code;
        const char* resume;
        const char* useRange;
        const char* average;
    } languages[] = {{"de", "Fortsetzen", "Bereich \u00fcbernehmen", "Mittelwert"},
                     {"fr", "Reprendre", "Utiliser la plage", "Moyenne"},
                     {"en", "Resume", "Use Range", "Average"}};
    for (const auto& l : languages) {
        ASSERT_TRUE(language.Use(l.code)) << l.code;
        EXPECT_EQ(scope.PauseAction()->toolTip(), QString::fromUtf8(l.resume)) << l.code;
        EXPECT_EQ(scope.UseRangeButton()->text(), QString::fromUtf8(l.useRange)) << l.code;
        EXPECT_EQ(scope.ReadoutRows().at(2).name, QString::fromUtf8(l.average)) << l.code;
        EXPECT_TRUE(scope.IsPaused());
    }
}

TEST(PageLanguage, TheStatisticsPageKeepsItsRunAndShowsItInTheNewLanguage) {
    EnergyRun run;
    run.page.show();
    // A window gets paint events only once it is exposed, and the paint counter depends on them.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&run.page));
    PaintCounter counter;
    run.page.installEventFilter(&counter);
    // Everything the switches are compared with is taken here, before the first of them. The
    // manual clock isn't advanced afterwards, so passing time can't change the report or the
    // figures.
    const QString tip = run.page.toolTip();
    const QString readout = run.page.DigitsText();
    const QStringList values = run.Values();
    const QStringList labels = StatisticsPanelLabels(StatisticsKind::Energy);
    const QByteArray report = StatisticsReportText(run.page.Statistics());
    ASSERT_EQ(StatisticsStatusText(run.page.Statistics()), QStringLiteral("Running 3 pulses"));

    LiveLanguage language;
    const struct {
        const char* code;
        const char* status;
        const char* tipStart;
        const char* firstLabel;
    } languages[] = {
        {"de", "Läuft: 3 Pulse", "Statistik der Messwerte", "Mittelwert:"},
        {"fr", "En cours : 3 impulsions", "Statistiques des échantillons", "Moyenne :"},
    };
    for (const auto& shown : languages) {
        SCOPED_TRACE(shown.code);
        // Set back for each language, so that a paint from an earlier switch can't satisfy the
        // check.
        counter.paints = 0;
        ASSERT_TRUE(language.Use(shown.code)) << shown.code;
        // Scheduled paints are delivered through the event loop, so pending events have to run
        // before the count is read.
        QCoreApplication::processEvents();
        // Painted again at once, in the new language.
        EXPECT_GT(counter.paints, 0);
        EXPECT_EQ(StatisticsStatusText(run.page.Statistics()), QString::fromUtf8(shown.status));
        EXPECT_TRUE(run.page.toolTip().startsWith(QString::fromUtf8(shown.tipStart)))
            << run.page.toolTip().toStdString();
        // There are two sets of labels: these follow the language, while those of
        // StatisticsPanelLabels stay English for the report. Every row must differ from its
        // English label, so a single untranslated one fails.
        const QStringList shownLabels = StatisticsPanelShownLabels(StatisticsKind::Energy);
        ASSERT_EQ(shownLabels.size(), labels.size());
        EXPECT_EQ(shownLabels.first(), QString::fromUtf8(shown.firstLabel));
        for (qsizetype row = 0; row < labels.size(); ++row)
            EXPECT_NE(shownLabels[row], labels[row]) << row;
        // The run goes on with what it had; numbers and units are no words.
        EXPECT_TRUE(run.page.IsRunning());
        EXPECT_TRUE(run.page.Statistics().IsRunning());
        EXPECT_EQ(run.page.Statistics().SampleCount(), 3);
        EXPECT_EQ(run.Values(), values);
        EXPECT_EQ(run.page.DigitsText(), readout);
        // What a report writes stays English, byte for byte.
        EXPECT_EQ(StatisticsPanelLabels(StatisticsKind::Energy), labels);
        EXPECT_EQ(StatisticsReportText(run.page.Statistics()), report);
    }
    ASSERT_TRUE(language.Use("en")) << "en";
    EXPECT_EQ(run.page.toolTip(), tip);
    EXPECT_EQ(StatisticsPanelShownLabels(StatisticsKind::Energy), labels);
    EXPECT_EQ(StatisticsStatusText(run.page.Statistics()), QStringLiteral("Running 3 pulses"));
}

// With power the status gives the time since the start, not a number of pulses. No reading is
// added, so the text depends on the clock alone.
TEST(PageLanguage, APowerRunSaysHowLongItHasGoneAndAStoppedOneIsReady) {
    ManualClock clock{1'000'000};
    CTabStatistics page{nullptr, nullptr, clock};
    page.SetMeasureMode(0);
    page.SetConnected(true);
    page.Statistics().Start();
    // 3,600 + 120 + 5 = 3,725 s, shown as 0:01:02:05 with hours, minutes and seconds in the last
    // three fields.
    clock.Advance(3'725'000); // 1 h 2 min 5 s
    LiveLanguage language;
    ASSERT_TRUE(language.Use("de")) << "de";
    EXPECT_EQ(StatisticsStatusText(page.Statistics()), QStringLiteral("Läuft seit 0:01:02:05"));
    page.Statistics().Stop();
    EXPECT_EQ(StatisticsStatusText(page.Statistics()), QStringLiteral("Bereit"));
    // The switch comes after the stop, so the word for a stopped run has to follow the language
    // without another call on the statistics.
    ASSERT_TRUE(language.Use("fr")) << "fr";
    EXPECT_EQ(StatisticsStatusText(page.Statistics()), QStringLiteral("Prêt"));
}

TEST(PageLanguage, AReportThatCannotBeWrittenSaysSoInTheLanguageInUse) {
    ManualClock clock{1'000'000};
    CStatistics statistics{clock};
    QTemporaryDir folder; // a folder is no file to append to
    ASSERT_TRUE(folder.isValid());
    // The function returns the failure as text, already in the language in use, and an empty
    // string when the report was written.
    const QString english = AppendStatisticsReport(folder.path(), statistics);
    // Only the beginning is compared, up to the colon, because the reason after it comes from
    // outside this test's control. The path has to appear in it unchanged.
    ASSERT_TRUE(
        english.startsWith(QStringLiteral("The statistics report could not be written to \"") +
                           folder.path() + QStringLiteral("\": ")))
        << english.toStdString();
    LiveLanguage language;
    ASSERT_TRUE(language.Use("de")) << "de";
    // The same call on the same folder, so only the language can account for the different text.
    const QString german = AppendStatisticsReport(folder.path(), statistics);
    EXPECT_TRUE(german.startsWith(QStringLiteral("Der Statistikbericht konnte nicht in „") +
                                  folder.path() + QStringLiteral("“ geschrieben werden: ")))
        << german.toStdString();
}

} // namespace
