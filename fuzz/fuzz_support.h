// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What every fuzz target shares: the entry point's declaration, a check that stops the run
// when a property fails, and a reader that takes the fuzz input apart.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include <QByteArray>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

// A failed property is a finding: the fuzzer keeps the input as a crash, the replay fails.
#define FUZZ_CHECK(condition)                                                                      \
    do {                                                                                           \
        if (!(condition)) {                                                                        \
            std::fprintf(stderr, "%s:%d: property failed: %s\n", __FILE__, __LINE__, #condition);  \
            std::abort();                                                                          \
        }                                                                                          \
    } while (false)

// Takes the fuzz input from the front: single bytes for choices, runs of bytes for payloads.
// Past the end every byte reads as 0 and every run is empty, so a target never needs to
// check the length first.
class FuzzInput {
public:
    FuzzInput(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

    bool AtEnd() const { return at_ >= size_; }
    std::size_t Left() const { return size_ - at_; }

    std::uint8_t Byte() { return at_ < size_ ? data_[at_++] : std::uint8_t{0}; }

    // Up to `count` bytes.
    QByteArray Bytes(std::size_t count) {
        const std::size_t n = std::min(count, Left());
        QByteArray out(reinterpret_cast<const char*>(data_ + at_), static_cast<qsizetype>(n));
        at_ += n;
        return out;
    }

    QByteArray Rest() { return Bytes(Left()); }

    // The bytes up to the next `separator` (which is consumed, not returned), or the rest.
    QByteArray Until(std::uint8_t separator) {
        std::size_t end = at_;
        while (end < size_ && data_[end] != separator)
            ++end;
        QByteArray out = Bytes(end - at_);
        if (at_ < size_)
            ++at_;
        return out;
    }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t at_ = 0;
};
