// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <vector>

// A first-in first-out ring that grows by doubling (so a short series costs little) and
// never moves its elements except when it grows. Removing the oldest element is O(1).
template <typename T> class RingBuffer {
public:
    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    std::size_t capacity() const { return slots_.size(); }

    // i = 0 is the oldest element.
    const T& operator[](std::size_t i) const { return slots_[Wrap(head_ + i)]; }
    T& operator[](std::size_t i) { return slots_[Wrap(head_ + i)]; }
    const T& front() const { return slots_[head_]; }
    const T& back() const { return (*this)[size_ - 1]; }
    T& back() { return (*this)[size_ - 1]; }

    void push_back(const T& value) {
        if (size_ == slots_.size())
            Grow();
        slots_[Wrap(head_ + size_)] = value;
        ++size_;
    }
    void pop_front() {
        head_ = Wrap(head_ + 1);
        --size_;
    }
    void pop_back() { --size_; }
    // Keeps the memory for the next trace.
    void clear() {
        head_ = 0;
        size_ = 0;
    }

private:
    std::size_t Wrap(std::size_t i) const { return i >= slots_.size() ? i - slots_.size() : i; }
    void Grow() {
        std::vector<T> grown(slots_.empty() ? 16 : slots_.size() * 2);
        for (std::size_t i = 0; i < size_; ++i)
            grown[i] = (*this)[i];
        slots_.swap(grown);
        head_ = 0;
    }

    std::vector<T> slots_;
    std::size_t head_ = 0;
    std::size_t size_ = 0;
};
