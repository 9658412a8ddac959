// SPDX-License-Identifier: GPL-3.0-or-later
#include "host/port_symlink.h"

#include <cerrno>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace sim {

// Owns one symbolic link on disk. path_ is set only after symlink() succeeds, and Remove() empties
// it, so a second removal does nothing.
PortSymlink::PortSymlink(std::string linkPath, const std::string& target) {
    struct stat existing {};
    // lstat() examines the link itself, so a link whose target has vanished is still found and
    // replaced.
    if (lstat(linkPath.c_str(), &existing) == 0) {
        if (!S_ISLNK(existing.st_mode))
            throw std::system_error(EEXIST, std::generic_category(),
                                    linkPath + " exists and is not a symbolic link");
        unlink(linkPath.c_str());
    }
    if (symlink(target.c_str(), linkPath.c_str()) != 0)
        throw std::system_error(errno, std::generic_category(), "symlink " + linkPath);
    path_ = std::move(linkPath);
}

PortSymlink::~PortSymlink() {
    Remove();
}

void PortSymlink::Remove() {
    if (!path_.empty())
        unlink(path_.c_str());
    path_.clear();
}

} // namespace sim
