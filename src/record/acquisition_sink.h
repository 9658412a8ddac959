// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <memory>

#include <QFile>
#include <QString>

// Where an acquisition's bytes go. Each call is given whole lines, with CR LF after each
// line or, as pulse-based lines have it, in front of each (a call that starts with CR LF).
// A call either writes all it was given, or fails and keeps of it only the whole lines that
// reached the file, so a file never ends in half a line. The texts returned are the reason
// of a failure, empty on success.
class AcquisitionSink {
public:
    virtual ~AcquisitionSink() = default;
    // Creates the file, or empties an existing one, only when it can be opened for writing.
    virtual QString Open(const QString& path) = 0;
    virtual QString Write(const char* data, std::size_t size) = 0;
    // After a failing Write: how many of its lines stayed in the file.
    virtual std::size_t LinesKeptByFailedWrite() const { return 0; }
    // Writes what the system still holds to the medium and closes the file.
    virtual QString Finish() = 0;
};

// A real file. A write beyond the size limit of the process returns "File too large"
// instead of ending the program (the signal that limit sends is ignored from the first
// open on).
class FileAcquisitionSink final : public AcquisitionSink {
public:
    QString Open(const QString& path) override;
    QString Write(const char* data, std::size_t size) override;
    std::size_t LinesKeptByFailedWrite() const override { return linesKept_; }
    QString Finish() override;

private:
    QFile file_;
    qint64 size_ = 0; // bytes of whole lines in the file
    std::size_t linesKept_ = 0;
};

std::unique_ptr<AcquisitionSink> MakeFileAcquisitionSink();

// A write beyond the process's file-size limit then fails with "File too large" instead of
// ending the program. Every program that writes files calls it once; safe to call again.
void IgnoreFileSizeLimitSignal();
