// SPDX-License-Identifier: GPL-3.0-or-later
#include "lumetra_monitor.h"

#include <QByteArray>
#include <QCoreApplication>

#include "measure_entry.h"
#include "measure_mode.h"
#include "monitor_link_state.h"
#include "monitor_listener.h"
#include "monitor_reader_thread.h"
#include "scale_table.h"
#include "transcript.h"
#include "user_prompt.h"

// State, queries, texts, and opening and closing the link. The commands are in
// lumetra_monitor_commands.cpp.

namespace {

MonitorLinkState& Link() {
    return MonitorLinkState::Instance();
}

// Words of the status table, each 32-bit value taking two words, low word first.
constexpr int kWordHeadType = 2;
constexpr int kWordFirstSelector = 4;
constexpr int kWordFirst = 6;
constexpr int kWordHighestScale = 8;
constexpr int kWordLowestScale = 10;
constexpr int kWordWavelength = 12;
constexpr int kWordMaxWavelength = 14;
constexpr int kWordMinWavelength = 16;
constexpr int kWordAttenuator = 18;
constexpr int kWordHeadName = 26;   // 8-bit text, two characters a word
constexpr int kWordHeadSerial = 42; // same packing

constexpr int kFirstReported = 3; // selector value for which words 6-7 are reported

const char* const kNotActivated = QT_TRANSLATE_NOOP("CLumetraMonitor", "not activated");

} // namespace

CLumetraMonitor::CLumetraMonitor(const MonitorEnvironment& environment)
    : env_(environment), readerIdleTimeout_(MonitorReaderThread::kDefaultIdleTimeout),
      measureMode_(MeasureMode::NotConnected), headCategory_(kHeadCategoryOther) {
    // The names use a plain "u" for micro (unlike the display's scale table) and keep the
    // blank even where there is no prefix: "1 ".
    static const char* const kPrefixes[] = {"p", "n", "u", "m", "", "k", "M"};
    static const int kNominals[] = {1, 3, 10, 30, 100, 300};
    for (int decade = 0; decade < 7; ++decade)
        for (int step = 0; step < 6; ++step)
            scaleNames_[6 * decade + step] = QString::number(kNominals[step]) + QLatin1Char(' ') +
                                             QLatin1String(kPrefixes[decade]);
    Link().ResetFlags();
}

CLumetraMonitor::~CLumetraMonitor() {
    if (connected_)
        Disconnect();
    StopReader();
    if (ownsPort_)
        Link().port.Close();
}

int CLumetraMonitor::GetMonitorType() const {
    return kMonitorTypeLumetra;
}
int CLumetraMonitor::GetMeasureMode() const {
    return measureMode_;
}

int CLumetraMonitor::GetHeadCategory() {
    headCategory_ = HeadCategoryFromType(Word32(kWordHeadType));
    return headCategory_;
}

bool CLumetraMonitor::IsConnected() const {
    return connected_;
}

void CLumetraMonitor::GetScaleLimits(int& first, int& lowest, int& highest) const {
    lowest = Word32(kWordLowestScale);
    highest = Word32(kWordHighestScale);
    // Otherwise `first` keeps whatever the caller put there.
    if (Word32(kWordFirstSelector) == kFirstReported)
        first = Word32(kWordFirst);
}

void CLumetraMonitor::StoreStatusLine(const QString& line) {
    const StatusLineWord word = ParseStatusLine(line);
    if (word.index >= 0 && word.index < kStatusWordCount)
        status_[word.index] = word.value;
}

QString CLumetraMonitor::GetScaleName(int index) const {
    if (index < 0 || index >= static_cast<int>(scaleNames_.size()))
        return {};
    return scaleNames_[index];
}

void CLumetraMonitor::GetWavelengthInfo(int& current, int& minimum, int& maximum) {
    current = wavelengthOverride_ ? lastWavelength_ : Word32(kWordWavelength);
    lastWavelength_ = current;
    minimum = Word32(kWordMinWavelength);
    maximum = Word32(kWordMaxWavelength);
}

bool CLumetraMonitor::IsDbmSelected() const {
    return dbmSelected_;
}
int CLumetraMonitor::HasAttenuator() const {
    return Word32(kWordAttenuator);
}

QString CLumetraMonitor::GetHeadName() const {
    return Text8(kWordHeadName);
}
QString CLumetraMonitor::GetHeadSerialNumber() const {
    return Text8(kWordHeadSerial);
}
QString CLumetraMonitor::GetRangeMinText() const {
    return RangeText(Word32(kWordLowestScale));
}
QString CLumetraMonitor::GetRangeMaxText() const {
    return RangeText(Word32(kWordHighestScale));
}

QString CLumetraMonitor::GetMultiplierText() const {
    if (!multiplierEnabled_)
        return QCoreApplication::translate("CLumetraMonitor", kNotActivated);
    // As the Set Measure page's entry shows it ("1", "12.5"), not "1.000000".
    return GeneralText(multiplier_);
}

QString CLumetraMonitor::GetOffsetText() const {
    if (!offsetEnabled_)
        return QCoreApplication::translate("CLumetraMonitor", kNotActivated);
    return unitText_.isEmpty() ? GeneralText(offset_)
                               : GeneralText(offset_) + QLatin1Char(' ') + unitText_;
}

QString CLumetraMonitor::GetWavelengthText() const {
    return QString::asprintf("%i", lastWavelength_) + QStringLiteral(" nm");
}

QString CLumetraMonitor::GetMeasureModeText() const {
    return TranslatedMeasureModeName(measureMode_);
}

QString CLumetraMonitor::GetTriggerLevelText() const {
    if (!triggerLevelAvailable_)
        return QCoreApplication::translate("CLumetraMonitor", "not available");
    return GeneralText(triggerLevel_) + QStringLiteral(" %");
}

void CLumetraMonitor::SetUnitText(const QString& unit) {
    unitText_ = unit;
}
void CLumetraMonitor::SetMultiplierEnabled(bool enabled) {
    multiplierEnabled_ = enabled;
}
void CLumetraMonitor::SetOffsetEnabled(bool enabled) {
    offsetEnabled_ = enabled;
}
void CLumetraMonitor::SetTriggerLevelAvailable(bool available) {
    triggerLevelAvailable_ = available;
}

std::int32_t CLumetraMonitor::Word32(int lowIndex) const {
    const auto low = static_cast<std::uint16_t>(status_[lowIndex]);
    const auto high = static_cast<std::uint16_t>(status_[lowIndex + 1]);
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(high) << 16 | low);
}

QString CLumetraMonitor::Text8(int firstWord) const {
    QByteArray bytes;
    for (int i = firstWord; i < kStatusWordCount; ++i) {
        const auto word = static_cast<std::uint16_t>(status_[i]);
        const auto low = static_cast<char>(word & 0xFF);
        const auto high = static_cast<char>(word >> 8);
        if (low == '\0')
            break;
        bytes.append(low);
        if (high == '\0')
            break;
        bytes.append(high);
    }
    // The monitor's 8-bit text: one byte, one character.
    return QString::fromLatin1(bytes);
}

QString CLumetraMonitor::RangeText(std::int32_t scaleIndex) const {
    // A head never reports a scale outside the table; should one arrive, there is no name.
    if (scaleIndex < 0 || scaleIndex >= kScaleCount)
        return {};
    const CScaleData& entry = ScaleTable()[scaleIndex];
    return QString::asprintf("%.0f ", static_cast<double>(entry.nominal)) + entry.prefix +
           unitText_;
}

// --- the link ---------------------------------------------------------------------------

bool CLumetraMonitor::WriteCommand(const QString& command) {
    return Link().port.Write(command.toLatin1());
}

bool CLumetraMonitor::Write(const QString& command) const {
    // A retired monitor's link is closed, and the process-wide port may already be another
    // monitor's.
    if (retired_)
        return false;
    const bool written = WriteCommand(command);
    if (env_.transcript) {
        // A command that did not go out is noted too: it is what the reader of the transcript
        // looks for when the monitor did not do as told.
        env_.transcript->Add(TranscriptSource::ToMonitor,
                             written ? command : command + QStringLiteral("  (write failed)"));
    }
    return written;
}

bool CLumetraMonitor::ConfigurePort() {
    return Link().port.ConfigurePort();
}

bool CLumetraMonitor::ConfigureTimeouts() {
    if (Link().port.ConfigureTimeouts())
        return true;
    Tell(QT_TRANSLATE_NOOP(
        "CLumetraMonitor",
        "Enable to set up connection with Lumetra. Please verify your connection and try "
        "again"));
    return false;
}

bool CLumetraMonitor::Open(const QString& portPath) {
    // A second Open on the same object must not leave a reader on the old port.
    StopReader();
    lastOpenError_ = {};
    SerialPort& port = Link().port;
    if (!port.Open(portPath)) {
        lastOpenError_ = {port.LastError(), port.LastErrorText()};
        return false;
    }
    ownsPort_ = true;
    if (!ConfigurePort() || !ConfigureTimeouts() || !Write(QStringLiteral("*CSU"))) {
        FailOpen();
        return false;
    }
    Link().ResetFlags();
    StartReader();
    SetZero(0);
    if (!Write(QStringLiteral("*VER"))) {
        FailOpen();
        return false;
    }
    return true;
}

void CLumetraMonitor::FailOpen() {
    const SerialPort& port = Link().port;
    // Reading the line settings fails without an errno of its own.
    lastOpenError_ = {port.LastError() == PortError::None ? PortError::Io : port.LastError(),
                      port.LastErrorText()};
    ClosePort();
}

void CLumetraMonitor::DropLink() {
    Notify([](MonitorListener& listener) {
        listener.ClearMeasuringFlag();
        listener.ClearIdentifiedFlag();
    });
    ClosePort();
    connected_ = false;
    wavelengthOverride_ = false;
}

void CLumetraMonitor::ClosePort() {
    // The reader goes first: once it is joined nothing of this link reaches the sink, and
    // the port can be closed (and another opened) without pulling it from under a read.
    StopReader();
    // Only the port this monitor opened: a retired monitor must not close a newer link's.
    if (ownsPort_)
        Link().port.Close();
    ownsPort_ = false;
}

bool CLumetraMonitor::IsReaderRunning() const {
    return reader_ && reader_->IsRunning();
}

std::uint64_t CLumetraMonitor::ReaderBytesRead() const {
    return reader_ ? reader_->BytesRead() : 0;
}

void CLumetraMonitor::StartReader() {
    reader_ = std::make_unique<MonitorReaderThread>(Link(), env_.readerSink, env_.readerContext);
    reader_->SetIdleTimeout(readerIdleTimeout_);
    reader_->Start();
}

void CLumetraMonitor::StopReader() {
    if (!reader_)
        return;
    reader_->Stop();
    reader_.reset();
}

void CLumetraMonitor::Tell(const char* text) {
    // Every message of the monitor reports a failure.
    if (!env_.prompt || retired_)
        return;
    CallOut guard(*this);
    env_.prompt->ShowWarning(QCoreApplication::translate("CLumetraMonitor", text));
}

bool CLumetraMonitor::WriteOrTell(const QString& command, const char* failureText) {
    if (Write(command))
        return true;
    Tell(failureText);
    return false;
}
