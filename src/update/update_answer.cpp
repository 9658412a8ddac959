// SPDX-License-Identifier: GPL-3.0-or-later
#include "update_answer.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QStringList>

namespace {

// Parts of a version; the major part may grow past one digit (10.00.00).
const QRegularExpression& VersionPattern() {
    static const QRegularExpression pattern(QStringLiteral("^(\\d{1,3})\\.(\\d{2})\\.(\\d{2})$"));
    return pattern;
}

// A product code: a decimal number, "111111" or "111111.0".
const QRegularExpression& CodePattern() {
    static const QRegularExpression pattern(QStringLiteral("^\\d+(\\.\\d+)?$"));
    return pattern;
}

std::optional<double> ParseProductCode(const QString& text) {
    const QString trimmed = text.trimmed();
    if (!CodePattern().match(trimmed).hasMatch()) {
        return std::nullopt;
    }
    bool ok = false;
    const double code = trimmed.toDouble(&ok);
    if (!ok) {
        return std::nullopt;
    }
    return code;
}

// The first part that differs decides: for 2.01.00 against 2.00.99 the minor parts give 1 and the
// patch is not looked at.
int Compare(const UpdateVersion& a, const UpdateVersion& b) {
    if (a.major != b.major) {
        return a.major < b.major ? -1 : 1;
    }
    if (a.minor != b.minor) {
        return a.minor < b.minor ? -1 : 1;
    }
    if (a.patch != b.patch) {
        return a.patch < b.patch ? -1 : 1;
    }
    return 0;
}

UpdateOutcome NotUnderstood(const QString& why) {
    return UpdateOutcome::Unusable(
        UpdateProblem::NotUnderstood,
        QCoreApplication::translate("UpdateAnswer", "The version file was not understood: %1.")
            .arg(why));
}

// Selects the headline in Unusable. A new enumerator falls into the default branch and gets the
// "unable to check" headline unless it is listed here.
bool IsNetworkProblem(UpdateProblem problem) {
    switch (problem) {
    case UpdateProblem::TimedOut:
    case UpdateProblem::ConnectionRefused:
    case UpdateProblem::HostNotFound:
    case UpdateProblem::SecureConnection:
    case UpdateProblem::Network:
        return true;
    default:
        return false;
    }
}

} // namespace

UpdateOutcome UpdateOutcome::Newer(const QString& version) {
    UpdateOutcome outcome;
    outcome.kind = Kind::Newer;
    outcome.version = version;
    outcome.text = QCoreApplication::translate("UpdateOutcome", kNewUpdateText);
    return outcome;
}

UpdateOutcome UpdateOutcome::UpToDate() {
    UpdateOutcome outcome;
    outcome.kind = Kind::UpToDate;
    outcome.text = QCoreApplication::translate("UpdateOutcome", kUpToDateText);
    return outcome;
}

UpdateOutcome UpdateOutcome::Unusable(UpdateProblem problem, const QString& reason) {
    UpdateOutcome outcome;
    outcome.kind = Kind::Unusable;
    outcome.problem = problem;
    outcome.reason = reason;
    const char* headline = IsNetworkProblem(problem) ? kDownloadFailedText : kUnableToCheckText;
    outcome.text =
        QCoreApplication::translate("UpdateOutcome", headline) + QLatin1Char('\n') + reason;
    return outcome;
}

std::optional<UpdateVersion> ParseUpdateVersion(const QString& text) {
    const QRegularExpressionMatch match = VersionPattern().match(text.trimmed());
    if (!match.hasMatch()) {
        return std::nullopt;
    }
    // The pattern limits the parts to three, two and two digits, so toInt cannot fail or overflow
    // here.
    UpdateVersion version;
    version.major = match.captured(1).toInt();
    version.minor = match.captured(2).toInt();
    version.patch = match.captured(3).toInt();
    return version;
}

std::optional<int> CompareVersions(const QString& a, const QString& b) {
    const std::optional<UpdateVersion> va = ParseUpdateVersion(a);
    const std::optional<UpdateVersion> vb = ParseUpdateVersion(b);
    if (!va || !vb) {
        return std::nullopt;
    }
    return Compare(*va, *vb);
}

UpdateOutcome ParseUpdateAnswer(const QByteArray& body, const QString& productCode,
                                const QString& currentVersion) {
    const std::optional<double> ourCode = ParseProductCode(productCode);
    const std::optional<UpdateVersion> ourVersion = ParseUpdateVersion(currentVersion);
    if (!ourCode || !ourVersion) {
        return UpdateOutcome::Unusable(
            UpdateProblem::NotUnderstood,
            QCoreApplication::translate("UpdateAnswer",
                                        "The program's own product code or version is not valid."));
    }

    QByteArray bytes = body;
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        bytes.remove(0, 3);
    }
    QString text = QString::fromUtf8(bytes);
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));

    QStringList lines = text.split(QLatin1Char('\n'));
    for (QString& line : lines) {
        line = line.trimmed();
    }
    while (!lines.isEmpty() && lines.constLast().isEmpty()) {
        lines.removeLast();
    }
    if (lines.isEmpty()) {
        return NotUnderstood(QCoreApplication::translate("UpdateAnswer", "it is empty"));
    }
    if (lines.constFirst().startsWith(QLatin1Char('<'))) {
        return NotUnderstood(
            QCoreApplication::translate("UpdateAnswer", "the server sent a web page"));
    }

    // Only an entry that carries this program's code must be whole: a damaged one could hide
    // the update. Other products' damaged entries and an unpaired last line are passed over,
    // but an answer without a single whole entry is no list at all.
    const auto isOurCode = [&ourCode](const QString& line) {
        const std::optional<double> code = ParseProductCode(line);
        return code && *code == *ourCode;
    };
    std::optional<UpdateVersion> best;
    QString bestText;
    bool anyEntry = false;
    QString firstProblem;
    const auto note = [&firstProblem](const QString& problem) {
        if (firstProblem.isEmpty()) {
            firstProblem = problem;
        }
    };
    for (qsizetype i = 0; i < lines.size(); i += 2) {
        const qsizetype lineNumber = i + 1;
        const std::optional<double> code = ParseProductCode(lines.at(i));
        const bool ours = code && *code == *ourCode;
        const bool paired = i + 1 < lines.size();
        // This program's code in the version's place: the pairs are shifted.
        const bool oursMisplaced = paired && isOurCode(lines.at(i + 1));
        if (!code) {
            const QString problem =
                lines.at(i).isEmpty()
                    ? QCoreApplication::translate("UpdateAnswer", "line %1 is empty")
                          .arg(lineNumber)
                    : QCoreApplication::translate("UpdateAnswer", "line %1 is not a product code")
                          .arg(lineNumber);
            if (oursMisplaced) {
                return NotUnderstood(problem);
            }
            note(problem);
            continue;
        }
        const QString noVersion = QCoreApplication::translate(
                                      "UpdateAnswer", "the product code on line %1 has no version")
                                      .arg(lineNumber);
        if (!paired) {
            if (ours) {
                return NotUnderstood(noVersion);
            }
            note(noVersion);
            continue;
        }
        const std::optional<UpdateVersion> version = ParseUpdateVersion(lines.at(i + 1));
        if (!version) {
            const QString problem =
                oursMisplaced && !ours
                    ? noVersion
                    : QCoreApplication::translate("UpdateAnswer",
                                                  "line %1 is not a version of the form d.dd.dd")
                          .arg(lineNumber + 1);
            if (ours || oursMisplaced) {
                return NotUnderstood(problem);
            }
            note(problem);
            continue;
        }
        anyEntry = true;
        if (ours && (!best || Compare(*version, *best) > 0)) {
            best = version;
            bestText = lines.at(i + 1);
        }
    }
    if (!anyEntry) {
        return NotUnderstood(firstProblem);
    }

    if (best && Compare(*best, *ourVersion) > 0) {
        return UpdateOutcome::Newer(bestText);
    }
    return UpdateOutcome::UpToDate();
}
