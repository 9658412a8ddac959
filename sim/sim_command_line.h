// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "host/pty_host.h"

namespace sim {

// What lumetra-sim was asked to do.
struct SimCommandLine {
    PtyHostOptions host;
    bool verbose = false; // log each received command on stderr
    bool help = false;
    bool version = false;
};

// A bad option, missing or malformed value or unknown head; what() is one line.
class CommandLineError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Parses the arguments after the program name. Options take "--name value" or
// "--name=value". Throws CommandLineError.
SimCommandLine ParseSimCommandLine(const std::vector<std::string>& args);

// The --help text.
std::string SimUsage();

} // namespace sim
