// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The process's resident memory, as the memory benchmarks report it.
#include <unistd.h>

#include <fstream>

inline double ResidentMiB() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) /
           (1024.0 * 1024.0);
}
