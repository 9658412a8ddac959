// SPDX-License-Identifier: GPL-3.0-or-later
#include "stream_csv.h"

#include <QDateTime>

#include "cli_print.h"
#include "cmonitor.h"

namespace {

// The number of the monitor's text line ("1.234e-003", blanks around it), in double.
bool MonitorLineNumber(const QString& text, double& number) {
    if (text.isNull())
        return false;
    bool ok = false;
    number = text.trimmed().toDouble(&ok); // QString's conversion is the C locale's
    return ok;
}

// ReadingUnit::None would come out as "W" too; Print drops such readings before it names a unit.
QString UnitText(ReadingUnit unit) {
    switch (unit) {
    case ReadingUnit::Joule:
        return QStringLiteral("J");
    case ReadingUnit::Dbm:
        return QStringLiteral("dBm");
    default:
        return QStringLiteral("W");
    }
}

} // namespace

StreamCsv::StreamCsv(std::FILE* out, std::FILE* err, const QString& port, CMonitor& monitor)
    : out_(out), err_(err), port_(port), monitor_(monitor) {
    sinceStart_.start();
}

// Print calls this for the first reading it keeps, and that reading's unit then holds for the
// whole table. The header stays in csv_ and goes out together with the first row.
void StreamCsv::Begin(ReadingUnit unit) {
    unit_ = unit;
    int wavelength = 0, wlMin = 0, wlMax = 0;
    monitor_.GetWavelengthInfo(wavelength, wlMin, wlMax);
    csv_.Comment(QStringLiteral("PC-LUMETRA stream from the monitor at ") + port_);
    csv_.Comment(QStringLiteral("Detector Name: ") + EscapedMonitorText(monitor_.GetHeadName()));
    csv_.Comment(QStringLiteral("Serial Number: ") +
                 EscapedMonitorText(monitor_.GetHeadSerialNumber()));
    csv_.Comment(QStringLiteral("Unit: ") + UnitText(unit));
    csv_.Comment(QStringLiteral("Wavelength: %1 nm").arg(wavelength));
    csv_.Comment(QStringLiteral("time_utc: when the reading was taken from the port, by this "
                                "system's clock, in UTC"));
    csv_.Comment(QStringLiteral("over_range: 1 where the reading was over range; its value is "
                                "empty"));
    const std::string value = CsvValueColumn(UnitText(unit)).toStdString();
    // The columns must keep the order in which Print fills them for the same unit.
    if (unit == ReadingUnit::Joule) {
        csv_.Text("pulse");
        csv_.Text("time_utc");
    } else {
        csv_.Text("time_utc");
        csv_.Text("elapsed_s");
    }
    csv_.Text(value);
    csv_.Text("over_range");
    csv_.EndRow();
}

bool StreamCsv::Print(const Reading& reading) {
    // These tests come before Begin so that a reading without a value cannot fix the unit; with
    // None stored, the next reading would write the header again.
    if (reading.kind == Reading::Kind::NoHead || reading.unit == ReadingUnit::None)
        return false;
    // 0 W has no value in dBm.
    if (reading.unit == ReadingUnit::Dbm && reading.kind == Reading::Kind::Zero)
        return false;
    if (unit_ == ReadingUnit::None)
        Begin(reading.unit);
    // Readings in the first unit are taken again if the monitor returns to it. The flag is not
    // reset here, so the message comes once, however often the unit changes.
    if (reading.unit != unit_) {
        if (!otherUnitSaid_)
            PrintMessage(err_, QStringLiteral("the monitor now measures in %1: its readings are "
                                              "left out of this table in %2.")
                                   .arg(UnitText(reading.unit), UnitText(unit_)));
        otherUnitSaid_ = true;
        return false;
    }
    const std::int64_t now = QDateTime::currentMSecsSinceEpoch();
    if (unit_ == ReadingUnit::Joule) {
        // Counts the rows, over-range ones included; a reading left out above takes no number.
        csv_.Integer(++pulse_);
        csv_.UtcTime(now);
    } else {
        csv_.UtcTime(now);
        csv_.Number(static_cast<double>(sinceStart_.elapsed()) / 1000.0);
    }
    double number = 0;
    // Tested before the text is parsed: an over-range mark such as "3.40282e+038" is a valid
    // number and would otherwise land in the value column.
    if (reading.IsOverRange())
        csv_.Empty();
    else if (unit_ == ReadingUnit::Dbm)
        csv_.Number(reading.value);
    else if (MonitorLineNumber(reading.text, number))
        csv_.Number(number); // the monitor's digits, not their float
    else
        csv_.Number(static_cast<float>(reading.monitorValue)); // a turbo sample
    csv_.Integer(reading.IsOverRange() ? 1 : 0);
    csv_.EndRow();
    std::fwrite(csv_.Buffer().data(), 1, csv_.Size(), out_);
    NoteOutputWrite(out_);
    // Without this the next call would write the header and the earlier rows again.
    csv_.Clear();
    return true;
}
