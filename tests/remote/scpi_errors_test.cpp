// SPDX-License-Identifier: GPL-3.0-or-later
// The error queue of one client: order, overflow, and the answer SYSTem:ERRor? gives.
#include <gtest/gtest.h>

#include "qt_printers.h"
#include "scpi_errors.h"

namespace {

TEST(ScpiErrorQueue, AnswersTheOldestFirstThenNoError) {
    ScpiErrorQueue queue;
    EXPECT_EQ(queue.PopAnswer(), QStringLiteral("0,\"No error\""));
    queue.Push(ScpiError::DataOutOfRange,
               QStringLiteral("Please enter a value between 400 and 1100"));
    queue.Push(ScpiError::UndefinedHeader);
    queue.Push(ScpiError::CommandError, QStringLiteral("Text after a \"string\""));
    EXPECT_EQ(queue.Size(), 3);
    EXPECT_EQ(
        queue.PopAnswer(),
        QStringLiteral("-222,\"Data out of range; Please enter a value between 400 and 1100\""));
    EXPECT_EQ(queue.PopAnswer(), QStringLiteral("-113,\"Undefined header\""));
    // Quotes inside the answer's string are doubled.
    EXPECT_EQ(queue.PopAnswer(),
              QStringLiteral("-100,\"Command error; Text after a \"\"string\"\"\""));
    EXPECT_EQ(queue.PopAnswer(), QStringLiteral("0,\"No error\""));
    EXPECT_EQ(queue.Size(), 0);
}

TEST(ScpiErrorQueue, EachCodeHasItsStandardText) {
    const struct {
        int code;
        const char* text;
    } cases[] = {
        {-100, "Command error"},           {-108, "Parameter not allowed"},
        {-109, "Missing parameter"},       {-113, "Undefined header"},
        {-221, "Settings conflict"},       {-222, "Data out of range"},
        {-224, "Illegal parameter value"}, {-240, "Hardware error"},
        {-350, "Queue overflow"},          {0, "No error"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(ScpiErrorText(c.code), QString::fromUtf8(c.text));
    }
}

TEST(ScpiErrorQueue, AFullQueueEndsInOverflowAndDropsTheRest) {
    ScpiErrorQueue queue;
    for (int i = 0; i < ScpiErrorQueue::kCapacity + 5; ++i)
        queue.Push(ScpiError::DataOutOfRange, QString::number(i));
    EXPECT_EQ(queue.Size(), ScpiErrorQueue::kCapacity);
    // The first errors are kept as they came; the last place says that some were lost.
    for (int i = 0; i < ScpiErrorQueue::kCapacity - 1; ++i)
        EXPECT_EQ(queue.PopAnswer(), QStringLiteral("-222,\"Data out of range; %1\"").arg(i));
    EXPECT_EQ(queue.PopAnswer(), QStringLiteral("-350,\"Queue overflow\""));
    EXPECT_EQ(queue.PopAnswer(), QStringLiteral("0,\"No error\""));

    // Room made by reading takes new errors again; Clear empties the queue.
    queue.Push(ScpiError::HardwareError);
    queue.Push(ScpiError::CommandError);
    queue.Clear();
    EXPECT_EQ(queue.PopAnswer(), QStringLiteral("0,\"No error\""));
}

} // namespace
