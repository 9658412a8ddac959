// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace sim {

// A fixed name for the port (e.g. a path set in the program's settings) that points at
// the pseudo-terminal, whose own name changes from run to run. Removed when dropped.
class PortSymlink {
public:
    PortSymlink() = default;
    // Creates linkPath -> target. A stale symlink at linkPath (from a run that was killed)
    // is replaced; any other file there is left alone and std::system_error is thrown.
    PortSymlink(std::string linkPath, const std::string& target);
    ~PortSymlink();
    PortSymlink(const PortSymlink&) = delete;
    PortSymlink& operator=(const PortSymlink&) = delete;

    const std::string& Path() const { return path_; }
    void Remove();

private:
    std::string path_;
};

} // namespace sim
