// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Answers of GetMonitorType.
constexpr int kMonitorTypeLumetra = 0;
constexpr int kMonitorTypeNone = 3;

// The monitor as the rest of the program sees it. Not abstract: a plain CMonitor is the
// placeholder held while no meter is connected, and its answers (type 3, mode 6,
// "not connected") are how callers learn that nothing is attached. CLumetraMonitor
// overrides every operation. Keep the operations in this order.
class CMonitor {
public:
    CMonitor() = default;
    CMonitor(const CMonitor&) = delete;
    CMonitor& operator=(const CMonitor&) = delete;

    virtual ~CMonitor();
    virtual int GetMonitorType() const;
    virtual int GetMeasureMode() const;
    virtual int GetHeadCategory();
    virtual void SetMeasureMode(int mode);
    virtual bool Open(const QString& portPath);
    virtual bool IsConnected() const;
    virtual void Disconnect();
    virtual bool SetWavelength(int nm);
    virtual void GetScaleLimits(int& first, int& lowest, int& highest) const;
    virtual void StoreStatusLine(const QString& line);
    virtual bool StartMeasuring();
    virtual QString GetScaleName(int index) const;
    virtual void GetWavelengthInfo(int& current, int& minimum, int& maximum);
    virtual bool SetAutoScale();
    virtual bool SetScale(int position);
    virtual bool IsDbmSelected() const;
    virtual int HasAttenuator() const;
    virtual bool SetAnticipation(int on);
    virtual bool SetAttenuator(int on);
    virtual bool RequestStatus();
    virtual bool StopStreaming();
    virtual bool SetMultiplier(float x);
    virtual bool SetOffset(float x);
    virtual bool SetTriggerLevel(float percent);
    virtual void SetDbmScale(int position);
    virtual void ClosePort();
    virtual void ApplyHeadDefaults();
    virtual void PauseStream();
    virtual void ResumeStream();
    virtual bool SetZero(int on);
    virtual bool SetExternalTrigger(int on);
    virtual QString GetHeadName() const;
    virtual QString GetHeadSerialNumber() const;
    virtual QString GetRangeMinText() const;
    virtual QString GetRangeMaxText() const;
    virtual QString GetMultiplierText() const;
    virtual QString GetOffsetText() const;
    virtual QString GetWavelengthText() const;
    virtual QString GetMeasureModeText() const;
    virtual QString GetTriggerLevelText() const;
    virtual void SetUnitText(const QString& unit);
    virtual void SetMultiplierEnabled(bool enabled);
    virtual void SetOffsetEnabled(bool enabled);
    virtual void SetTriggerLevelAvailable(bool available);
    virtual void SetBinaryMode(bool on);
};
