// SPDX-License-Identifier: GPL-3.0-or-later
// The readings kept for scripts: each client's place in one history, what a lagging client
// loses and is told, and the text of a value.
#include <string>

#include <gtest/gtest.h>

#include "reading_commands.h"
#include "reading_feed.h"

namespace {

// Feeds a ReadingFeed by hand and checks what its cursors hand back. Measured and OfKind build the
// readings, Append puts them in, and Values joins a batch into one comma-separated string, so
// content and order are compared at once. Kept readings are numbered from 1, and a cursor starts
// at the number the next kept reading will get. The order of Append, cursor construction and Take
// therefore decides each expected number.
Reading Measured(float value, ReadingUnit unit = ReadingUnit::Watt) {
    Reading reading;
    reading.kind = Reading::Kind::Measured;
    reading.unit = unit;
    reading.value = value;
    return reading;
}

// The value stays as Reading initialises it, so this suits kinds whose text does not come from the
// number, such as OverRange, which is written OUT.
Reading OfKind(Reading::Kind kind) {
    Reading reading;
    reading.kind = kind;
    reading.unit = ReadingUnit::Watt;
    return reading;
}

std::string Values(const ReadingFeed::Batch& batch) {
    std::string text;
    for (const ReadingFeed::Entry& entry : batch.entries) {
        if (!text.empty())
            text += ',';
        AppendReadingValue(entry, text);
    }
    return text;
}

TEST(ReadingFeed, EachCursorTakesEveryReadingSinceItWasMadeOnceAndInOrder) {
    ReadingFeed feed;
    feed.Append(Measured(1));
    ReadingFeed::Cursor early(feed);
    feed.Append(Measured(2));
    feed.Append(OfKind(Reading::Kind::OverRange));
    ReadingFeed::Cursor late(feed);
    // Readings no page takes are no script's readings either.
    feed.Append(OfKind(Reading::Kind::Zero));
    feed.Append(OfKind(Reading::Kind::NoHead));
    feed.Append(Measured(4));

    ReadingFeed::Batch batch = early.Take(2);
    EXPECT_EQ(batch.first, 2u);
    EXPECT_EQ(batch.lost, 0u);
    EXPECT_EQ(Values(batch), "2,OUT");
    batch = early.Take(100);
    // OUT took number 3 and the Zero and NoHead readings took none, so Measured(4) is number 4.
    EXPECT_EQ(batch.first, 4u);
    EXPECT_EQ(Values(batch), "4");
    batch = early.Take(100);
    EXPECT_EQ(batch.first, 5u); // nothing new: where the next will start
    EXPECT_TRUE(batch.entries.empty());

    batch = late.Take(100);
    EXPECT_EQ(batch.first, 4u);
    EXPECT_EQ(Values(batch), "4");
    EXPECT_EQ(feed.NextSequence(), 5u);
}

TEST(ReadingFeed, ALaggingReaderLosesTheOldestAndIsToldHowMany) {
    ReadingFeed feed(1000);
    ReadingFeed::Cursor keepsUp(feed);
    ReadingFeed::Cursor lags(feed);
    for (int i = 1; i <= 2500; ++i) {
        feed.Append(Measured(static_cast<float>(i)));
        if (i % 100 == 0) {
            EXPECT_EQ(keepsUp.Take(1000).lost, 0u) << i;
        }
    }
    EXPECT_LE(feed.HeldCount(), 1000u);
    ReadingFeed::Batch batch = lags.Take(10);
    // With 2500 readings appended and a limit of 1000, numbers 1501 to 2500 remain, so this
    // cursor, which started at 1, has lost 1500.
    EXPECT_EQ(batch.lost, 1500u);
    EXPECT_EQ(batch.first, 1501u);
    EXPECT_EQ(Values(batch), "1501,1502,1503,1504,1505,1506,1507,1508,1509,1510");
    // Told once: the next batch goes on from there.
    batch = lags.Take(5000);
    EXPECT_EQ(batch.lost, 0u);
    EXPECT_EQ(batch.first, 1511u);
    // Numbers 1511 to 2500 are 990 entries; asking for more than are held gives just those.
    EXPECT_EQ(batch.entries.size(), 990u);
}

TEST(ReadingFeed, WhatEveryReaderHasTakenIsLetGo) {
    ReadingFeed feed;
    for (int i = 0; i < 10'000; ++i)
        feed.Append(Measured(1));
    // No reader: nothing needs keeping beyond the last few thousand.
    EXPECT_LT(feed.HeldCount(), 5000u);
    ReadingFeed::Cursor reader(feed);
    for (int i = 0; i < 10'000; ++i) {
        feed.Append(Measured(1));
        // Takes at i = 999, 1999 and so on, each time the 1000 readings just appended, so the
        // reader is level with the feed when the loop ends.
        if (i % 1000 == 999)
            reader.Take(1000);
    }
    EXPECT_LT(feed.HeldCount(), 5000u);
    // A reader gone holds nothing back.
    {
        ReadingFeed::Cursor gone(feed);
        feed.Append(Measured(1));
    }
    // One reading is outstanding here, the one appended while the second cursor lived. That cursor
    // never took it, so the count below reaches 0 only if its destruction also ended its claim.
    reader.Take(10);
    EXPECT_EQ(feed.HeldCount(), 0u);
}

TEST(ReadingFeed, LatestIsThePresentLinksLastReading) {
    ReadingFeed feed;
    EXPECT_FALSE(feed.Latest().has_value());
    feed.Append(Measured(0.25f));
    feed.Append(OfKind(Reading::Kind::Zero));
    // The Zero reading above must not displace the measured one.
    ASSERT_TRUE(feed.Latest().has_value());
    EXPECT_EQ(ReadingAnswer(*feed.Latest()), QStringLiteral("0.25 W"));
    feed.LinkEnded();
    EXPECT_FALSE(feed.Latest().has_value());
}

TEST(ReadingFeed, AValueIsWrittenWithEveryDigitItHasAndNoMore) {
    struct Case {
        Reading reading;
        const char* answer;
    };
    const Case cases[] = {
        {Measured(0.2481f), "0.2481 W"},
        {Measured(1.5e-5f, ReadingUnit::Joule), "1.5e-05 J"},
        {Measured(-12.5f, ReadingUnit::Dbm), "-12.5 dBm"},
        {Measured(1.234568e-3f), "0.001234568 W"},
        {Measured(9999.0f), "9999 W"},
        {Measured(0.1f), "0.1 W"}, // not 0.10000000149...
        {OfKind(Reading::Kind::OverRange), "OUT"},
    };
    for (const Case& c : cases) {
        // A new feed for each row, so Latest cannot come from the row before.
        ReadingFeed feed;
        feed.Append(c.reading);
        ASSERT_TRUE(feed.Latest().has_value());
        EXPECT_EQ(ReadingAnswer(*feed.Latest()).toStdString(), c.answer);
    }
}

} // namespace
