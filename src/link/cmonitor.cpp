// SPDX-License-Identifier: GPL-3.0-or-later
#include "cmonitor.h"

#include <QCoreApplication>

#include "measure_mode.h"

// The placeholder: every query says "nothing attached", every command does nothing.

namespace {

// What the About box shows, in the window's language.
QString NotConnected() {
    // Looked up on each call, so the text follows the translator installed at that moment; with
    // none installed, the English source text comes back.
    return QCoreApplication::translate("CMonitor", "not connected");
}

// The head's name and serial number go into reports and a script's *IDN? as well: English.
QString NotConnectedEnglish() {
    // A plain literal never passes through translate(), so the result is the same in every window
    // language.
    return QStringLiteral("not connected");
}

} // namespace

// Virtual in the header, so deleting a CLumetraMonitor through a CMonitor pointer still stops its
// reader and closes its port.
CMonitor::~CMonitor() = default;

int CMonitor::GetMonitorType() const {
    return kMonitorTypeNone;
}
int CMonitor::GetMeasureMode() const {
    return MeasureMode::NotConnected;
}
int CMonitor::GetHeadCategory() {
    return kHeadCategoryOther;
}
void CMonitor::SetMeasureMode(int) {}
bool CMonitor::Open(const QString&) {
    return false;
}
bool CMonitor::IsConnected() const {
    return false;
}
void CMonitor::Disconnect() {}
bool CMonitor::SetWavelength(int) {
    return false;
}

// All three are written, so a caller's uninitialised variables end up defined. CLumetraMonitor
// differs: it may leave `first` as the caller set it.
void CMonitor::GetScaleLimits(int& first, int& lowest, int& highest) const {
    first = 0;
    lowest = 0;
    highest = 0;
}

void CMonitor::StoreStatusLine(const QString&) {}
bool CMonitor::StartMeasuring() {
    return false;
}
// A null string, the same answer CLumetraMonitor gives for an index outside its table.
QString CMonitor::GetScaleName(int) const {
    return {};
}

void CMonitor::GetWavelengthInfo(int& current, int& minimum, int& maximum) {
    current = 0;
    minimum = 0;
    maximum = 0;
}

bool CMonitor::SetAutoScale() {
    return false;
}
bool CMonitor::SetScale(int) {
    return false;
}
bool CMonitor::IsDbmSelected() const {
    return false;
}
// An int, not a bool, because the override returns the status table's value as it stands.
int CMonitor::HasAttenuator() const {
    return 0;
}
bool CMonitor::SetAnticipation(int) {
    return false;
}
bool CMonitor::SetAttenuator(int) {
    return false;
}
bool CMonitor::RequestStatus() {
    return false;
}
bool CMonitor::StopStreaming() {
    return false;
}
// False is also what CLumetraMonitor returns for a value out of range or a failed write, so the
// result alone doesn't tell a caller that no meter is attached; IsConnected does.
bool CMonitor::SetMultiplier(float) {
    return false;
}
bool CMonitor::SetOffset(float) {
    return false;
}
bool CMonitor::SetTriggerLevel(float) {
    return false;
}
void CMonitor::SetDbmScale(int) {}
void CMonitor::ClosePort() {}
void CMonitor::ApplyHeadDefaults() {}
void CMonitor::PauseStream() {}
void CMonitor::ResumeStream() {}
bool CMonitor::SetZero(int) {
    return false;
}
bool CMonitor::SetExternalTrigger(int) {
    return false;
}
QString CMonitor::GetHeadName() const {
    return NotConnectedEnglish();
}
QString CMonitor::GetHeadSerialNumber() const {
    return NotConnectedEnglish();
}
// Words instead of a number and unit: callers can show this but must not parse it.
QString CMonitor::GetRangeMinText() const {
    return NotConnected();
}
QString CMonitor::GetRangeMaxText() const {
    return NotConnected();
}
QString CMonitor::GetMultiplierText() const {
    return NotConnected();
}
QString CMonitor::GetOffsetText() const {
    return NotConnected();
}
QString CMonitor::GetWavelengthText() const {
    return NotConnected();
}
QString CMonitor::GetMeasureModeText() const {
    return NotConnected();
}
QString CMonitor::GetTriggerLevelText() const {
    return NotConnected();
}
// Dropped, not stored: a unit or flag set here doesn't carry over to a CLumetraMonitor created
// later and must be set again there.
void CMonitor::SetUnitText(const QString&) {}
void CMonitor::SetMultiplierEnabled(bool) {}
void CMonitor::SetOffsetEnabled(bool) {}
void CMonitor::SetTriggerLevelAvailable(bool) {}
void CMonitor::SetBinaryMode(bool) {}
