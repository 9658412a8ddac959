// SPDX-License-Identifier: GPL-3.0-or-later
// The monitor's answer to "*VER" and what follows it before readings: the bytes go through
// the framer in text mode and the lines reach MonitorSession as the reader hands them over
// (no monitor attached: the session's placeholder stands in, so nothing is written).
//
// Properties:
//  - the session is identified by the first line that holds "Lumetra" and "Version" and is
//    no no-connector line, once, as model "LUMETRA" with everything after "Version" and its
//    one separator character as the firmware; without such a line it is not identified;
//  - every no-connector line is reported (nothing is measuring yet), and nothing is ever
//    taken for a reading;
//  - the end of the status dump is reported only once the monitor is identified.

#include <cstdint>
#include <optional>

#include <QByteArray>
#include <QString>

#include "fuzz_support.h"
#include "monitor_session.h"
#include "reading_line.h"
#include "stream_framer.h"

namespace {

struct Observed {
    int identified = 0;
    QString model;
    QString firmware;
    int noConnector = 0;
    int readings = 0;
    int dumpEnds = 0;
    bool dumpEndBeforeIdentified = false;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    StreamFramer framer;
    ReaderBatch units;
    framer.FeedText(
        QByteArrayView(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)), units);

    // What the routing must make of the lines.
    std::optional<QString> expectedFirmware;
    int expectedNoConnector = 0;
    for (const ReaderUnit& unit : units) {
        const QString& line = unit.line;
        if (IsNoConnectorLine(line)) {
            ++expectedNoConnector;
            continue;
        }
        const qsizetype version = line.indexOf(QLatin1String("Version"));
        if (!expectedFirmware && line.contains(QLatin1String("Lumetra")) && version >= 0)
            expectedFirmware = line.mid(version + 8);
    }

    MonitorSession session(nullptr);
    Observed seen;
    QObject::connect(&session, &MonitorSession::identified,
                     [&](const QString& model, const QString& firmware) {
                         ++seen.identified;
                         seen.model = model;
                         seen.firmware = firmware;
                     });
    QObject::connect(&session, &MonitorSession::noConnector, [&] { ++seen.noConnector; });
    QObject::connect(&session, &MonitorSession::readingReceived, [&] { ++seen.readings; });
    QObject::connect(&session, &MonitorSession::statusDumpComplete, [&] {
        ++seen.dumpEnds;
        if (!session.IsIdentified())
            seen.dumpEndBeforeIdentified = true;
    });
    session.OnReaderUnits(units);

    if (expectedFirmware) {
        FUZZ_CHECK(seen.identified == 1);
        FUZZ_CHECK(session.IsIdentified());
        FUZZ_CHECK(seen.model == QLatin1String("LUMETRA"));
        FUZZ_CHECK(session.ModelName() == seen.model);
        FUZZ_CHECK(seen.firmware == *expectedFirmware);
        FUZZ_CHECK(session.FirmwareText() == seen.firmware);
    } else {
        FUZZ_CHECK(seen.identified == 0);
        FUZZ_CHECK(!session.IsIdentified());
        FUZZ_CHECK(seen.dumpEnds == 0);
    }
    FUZZ_CHECK(seen.noConnector == expectedNoConnector);
    FUZZ_CHECK(seen.readings == 0);
    FUZZ_CHECK(!seen.dumpEndBeforeIdentified);
    FUZZ_CHECK(!session.IsMeasuring());
    return 0;
}
