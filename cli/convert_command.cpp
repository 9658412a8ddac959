// SPDX-License-Identifier: GPL-3.0-or-later
#include "convert_command.h"

#include <cerrno>
#include <cstring>

#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QSaveFile>

#include "acquisition_csv.h"
#include "cli_connection.h"
#include "cli_print.h"
#include "reading_output.h"

namespace {

// Ctrl-C, SIGTERM or SIGHUP during the conversion: what the output is told instead of bytes.
const QString kInterrupted = QStringLiteral("interrupted");

// The system locale is consulted only with --spreadsheet.
CsvFormat FormatOf(const CliOptions& options) {
    return options.spreadsheet ? CsvFormat::Spreadsheet(QLocale::system()) : CsvFormat::Standard();
}

// The input, or the message why it cannot be read.
QString OpenInput(QFile& file) {
    const QFileInfo info(file.fileName());
    // Tested before opening, to name the real mistake; a missing path is no folder and gets its
    // message from the failed open.
    if (info.isDir())
        return QStringLiteral("%1 is a folder, not an acquisition file.").arg(file.fileName());
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("%1 cannot be read: %2.").arg(file.fileName(), file.errorString());
    return {};
}

// Why the CSV may not go to `path`, or empty.
QString OutputRefusal(const CliOptions& options) {
    const QFileInfo output(options.outputPath);
    const QFileInfo input(options.inputPath);
    // Canonical paths resolve links and relative parts, so ./run.acq or a link to it is recognised
    // as the input. The check stands before the one for --force, which therefore cannot allow the
    // input to be overwritten. A path that does not exist has an empty canonical form, hence
    // exists() first.
    if (output.exists() && output.canonicalFilePath() == input.canonicalFilePath())
        return QStringLiteral("%1 is the acquisition file itself: give the CSV another name.")
            .arg(options.outputPath);
    if (output.isDir())
        return QStringLiteral("%1 is a folder: give the CSV file's name.").arg(options.outputPath);
    // exists() follows links and is false for a dangling one; isSymLink() makes such a name need
    // --force too.
    if ((output.exists() || output.isSymLink()) && !options.force)
        return QStringLiteral("%1 exists: give another name, or --force to replace it.")
            .arg(options.outputPath);
    return {};
}

// Sends the CSV through a QSaveFile, whose target name changes only at commit(); the returns
// before that leave an existing file as it was.
int ConvertToFile(const CliOptions& options, QFile& input, std::FILE* out, std::FILE* err) {
    QSaveFile csvFile(options.outputPath);
    if (!csvFile.open(QIODevice::WriteOnly)) {
        PrintMessage(err, QStringLiteral("the CSV file %1 cannot be created: %2.")
                              .arg(options.outputPath, csvFile.errorString()));
        return kExitRecordFailed;
    }
    const CsvOutput write = [&](const std::string& bytes) -> QString {
        // Asked at each block, so an interruption takes effect at the next write. The text
        // returned here comes back as result.failure.
        if (CliInterrupted())
            return kInterrupted;
        const auto size = static_cast<qint64>(bytes.size());
        // A partial write counts as a failure: 1000 bytes accepted out of 4096 would leave a hole
        // in the rows.
        if (csvFile.write(bytes.data(), size) == size)
            return {};
        return QStringLiteral("the CSV file %1 cannot be written: %2.")
            .arg(options.outputPath, csvFile.errorString());
    };
    const AcquisitionCsvResult result = ConvertAcquisitionToCsv(
        input, QFileInfo(options.inputPath).fileName(), FormatOf(options), write);
    if (!result.failure.isEmpty()) {
        csvFile.cancelWriting();
        // Tested before outputFailed, because an interruption also arrives through the write
        // callback and has to end with kExitOk, not as a write error.
        if (result.failure == kInterrupted) {
            PrintMessage(err, QStringLiteral("interrupted: no CSV file was made."));
            return kExitOk;
        }
        if (result.outputFailed) {
            PrintMessage(err, result.failure + QStringLiteral(" No CSV file was made."));
            return kExitRecordFailed;
        }
        // What remains is a fault of the input, hence the usage code and the input's name in the
        // message.
        PrintMessage(
            err,
            QStringLiteral("%1, %2; no CSV file was made.").arg(options.inputPath, result.failure));
        return kExitUsage;
    }
    // The last buffered bytes and the rename can still fail here, so success is printed only
    // afterwards.
    if (!csvFile.commit()) {
        PrintMessage(err, QStringLiteral("the CSV file %1 cannot be written: %2.")
                              .arg(options.outputPath, csvFile.errorString()));
        return kExitRecordFailed;
    }
    PrintLine(out, QStringLiteral("file: ") + options.outputPath);
    PrintLine(out, QStringLiteral("samples: ") + QString::number(result.samples));
    return kExitOk;
}

// Rows already sent cannot be taken back, so unlike ConvertToFile an early end is reported as an
// incomplete CSV.
int ConvertToStandardOutput(const CliOptions& options, QFile& input, std::FILE* out,
                            std::FILE* err) {
    ReadingOutput output(out); // large blocks into a pipe
    const CsvOutput write = [&](const std::string& bytes) -> QString {
        if (CliInterrupted())
            return kInterrupted;
        std::fwrite(bytes.data(), 1, bytes.size(), out);
        // Has to follow the write directly: it looks at the stream's error flag, which stands in
        // for fwrite's unused result, and saves errno before another call can change it.
        NoteOutputWrite(out);
        return OutputProblem(out);
    };
    const AcquisitionCsvResult result = ConvertAcquisitionToCsv(
        input, QFileInfo(options.inputPath).fileName(), FormatOf(options), write);
    if (result.failure.isEmpty())
        return kExitOk;
    if (result.failure == kInterrupted) {
        output.Flush();
        PrintMessage(err, QStringLiteral("interrupted: the CSV on standard output is incomplete."));
        return kExitOk;
    }
    // No flush on this path, since the stream that would take the rows is the one that failed.
    if (result.outputFailed) {
        PrintMessage(err, result.failure);
        return kExitOutputFailed;
    }
    output.Flush(); // the rows before the message, on a shared terminal
    PrintMessage(err, QStringLiteral("%1, %2; the CSV on standard output is incomplete.")
                          .arg(options.inputPath, result.failure));
    return kExitUsage;
}

} // namespace

int RunConvert(const CliOptions& options, std::FILE* out, std::FILE* err) {
    QFile input(options.inputPath);
    // The input is opened before the output is looked at, so an unreadable input ends the command
    // without touching the output path.
    if (const QString problem = OpenInput(input); !problem.isEmpty()) {
        PrintMessage(err, problem);
        return kExitUsage;
    }
    if (options.outputPath.isEmpty())
        return ConvertToStandardOutput(options, input, out, err);
    if (const QString refusal = OutputRefusal(options); !refusal.isEmpty()) {
        PrintMessage(err, refusal);
        return kExitUsage;
    }
    return ConvertToFile(options, input, out, err);
}
