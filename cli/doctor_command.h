// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdio>

// doctor: for every serial port worth probing (ListPortCandidates, LUMETRA_PORTS first),
// what the system shows about it (what it is, owner, group and mode, whether this user may
// read and write it, which processes hold it), then whether it opens, and when not, the
// same explanation the window and the other commands give. Then who is asking (user and
// groups, by the session and by the group database), whether PC-LUMETRA's udev rule is
// installed and whether ModemManager runs. Nothing is written to any port.
//
// Returns kExitOk when every port opens, kExitDoctorProblems when one does not or when
// there is no port at all.
int RunDoctor(std::FILE* out, std::FILE* err);
