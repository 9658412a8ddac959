// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Paths for the simulator's tests: a private directory for link paths, and whether a path
// (a link, even a dangling one) is there.
#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/stat.h>

namespace sim_test {

// A private directory, removed with what it holds; path is empty when none could be made.
struct TempDir {
    TempDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "lumetra-sim-XXXXXX");
        path = mkdtemp(pattern.data()) ? pattern : std::string();
    }
    ~TempDir() {
        if (!path.empty())
            std::filesystem::remove_all(path);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    std::string path;
};

inline bool PathExists(const std::string& path) {
    struct stat info {};
    return lstat(path.c_str(), &info) == 0;
}

} // namespace sim_test
