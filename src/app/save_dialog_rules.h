// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// What the save dialog makes of a request's filter and of the name it hands back.

// "Acq Files (*.ACQ);;All Files (*.*)" -> "Acq Files (*.ACQ *.acq);;All Files (*.*)": on a
// file system that tells cases apart, "run.acq" and "RUN.ACQ" are both listed.
QString AnyCaseFilter(const QString& filter);

// A name with a wildcard ("*.acq") is a pattern, never a file to write.
bool IsFileNamePattern(const QString& path);
