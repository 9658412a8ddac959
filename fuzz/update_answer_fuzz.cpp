// SPDX-License-Identifier: GPL-3.0-or-later
// The update server's answer: ParseUpdateAnswer on any body, ParseUpdateVersion and
// CompareVersions on any texts.
//
// Input: the first three lines (LF) are version texts a, b and c; the whole input is also
// the body of an answer.
//
// Properties:
//  - versions: CompareVersions is nullopt exactly when a text is no version; otherwise it is
//    -1, 0 or 1, antisymmetric, 0 for a version with itself, transitive over a, b and c;
//    a version written back as d.dd.dd compares equal to its text;
//  - answers: the outcome's text is the one of its kind; a Newer version is a version
//    newer than the program's; an Unusable answer is one not understood (never another
//    problem, never "up to date"); an empty body is never up to date;
//  - the highest version listed is offered: run again as that version, the answer is up to
//    date;
//  - a byte-order mark in front, CR LF for LF, and empty lines at the end change nothing.

#include <cstdint>
#include <optional>

#include <QByteArray>
#include <QList>
#include <QString>

#include "fuzz_support.h"
#include "update_answer.h"

namespace {

using Kind = UpdateOutcome::Kind;

const QString kProgramVersion = QString::fromLatin1(kUpdateProgramVersion);
const QString kProductCode = QString::fromLatin1(kUpdateProductCode);

void CheckVersions(const QString& a, const QString& b, const QString& c) {
    const std::optional<UpdateVersion> va = ParseUpdateVersion(a);
    const std::optional<UpdateVersion> vb = ParseUpdateVersion(b);
    const std::optional<int> ab = CompareVersions(a, b);
    const std::optional<int> ba = CompareVersions(b, a);
    FUZZ_CHECK(ab.has_value() == (va.has_value() && vb.has_value()));
    FUZZ_CHECK(ba.has_value() == ab.has_value());
    if (ab) {
        FUZZ_CHECK(*ab == -1 || *ab == 0 || *ab == 1);
        FUZZ_CHECK(*ab == -*ba);
    }
    if (va) {
        FUZZ_CHECK(CompareVersions(a, a) == 0);
        FUZZ_CHECK(va->major >= 0 && va->major <= 999);
        FUZZ_CHECK(va->minor >= 0 && va->minor <= 99);
        FUZZ_CHECK(va->patch >= 0 && va->patch <= 99);
        const QString written = QString::asprintf("%d.%02d.%02d", va->major, va->minor, va->patch);
        FUZZ_CHECK(CompareVersions(written, a) == 0);
    }
    const std::optional<int> bc = CompareVersions(b, c);
    const std::optional<int> ac = CompareVersions(a, c);
    if (ab && bc && ac) {
        if (*ab <= 0 && *bc <= 0)
            FUZZ_CHECK(*ac <= 0);
        if (*ab >= 0 && *bc >= 0)
            FUZZ_CHECK(*ac >= 0);
    }
}

void CheckOutcome(const UpdateOutcome& outcome, const QString& current) {
    switch (outcome.kind) {
    case Kind::Newer:
        FUZZ_CHECK(outcome.text == QLatin1String(kNewUpdateText));
        FUZZ_CHECK(CompareVersions(outcome.version, current) == 1);
        break;
    case Kind::UpToDate:
        FUZZ_CHECK(outcome.text == QLatin1String(kUpToDateText));
        break;
    case Kind::Unusable:
        FUZZ_CHECK(outcome.problem == UpdateProblem::NotUnderstood);
        FUZZ_CHECK(!outcome.reason.isEmpty());
        FUZZ_CHECK(outcome.text.startsWith(QLatin1String(kUnableToCheckText)));
        break;
    }
}

bool SameOutcome(const UpdateOutcome& a, const UpdateOutcome& b) {
    return a.kind == b.kind && a.version == b.version && a.problem == b.problem;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray body(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));

    const QList<QByteArray> lines = body.split('\n');
    const auto line = [&](qsizetype i) {
        return i < lines.size() ? QString::fromUtf8(lines[i]) : QString();
    };
    CheckVersions(line(0), line(1), line(2));

    const UpdateOutcome outcome = ParseUpdateAnswer(body);
    CheckOutcome(outcome, kProgramVersion);
    if (body.trimmed().isEmpty())
        FUZZ_CHECK(outcome.kind == Kind::Unusable);

    if (outcome.kind == Kind::Newer) {
        const UpdateOutcome asNewest = ParseUpdateAnswer(body, kProductCode, outcome.version);
        FUZZ_CHECK(asNewest.kind == Kind::UpToDate);
    }

    if (!body.startsWith("\xEF\xBB\xBF")) {
        const UpdateOutcome withMark = ParseUpdateAnswer("\xEF\xBB\xBF" + body);
        FUZZ_CHECK(SameOutcome(withMark, outcome));
    }
    if (!body.contains('\r')) {
        QByteArray crlf = body;
        crlf.replace("\n", "\r\n");
        FUZZ_CHECK(SameOutcome(ParseUpdateAnswer(crlf), outcome));
    }
    FUZZ_CHECK(SameOutcome(ParseUpdateAnswer(body + "\n\r\n \n"), outcome));
    return 0;
}
