#pragma once

#include <mutex>
#include <vector>

#include <QString>

class CDisplayPage;

// Hands every reading and every measurement setting to the display pages, in the fixed
// order Real Time, Scope, Needle, Averaging, Histogram, Statistics (the pages that exist).
class CMeasurementDispatch {
public:
    // The text the monitor sends for a reading above the range: the Real Time page shows it
    // as "Out" itself; every later receiver gets "OUT".
    static inline const QString kOverRangeText = QStringLiteral("3.40282e+038");

    void SetPages(std::vector<CDisplayPage*> pagesInOrder) { pages_ = std::move(pagesInOrder); }

    // One reading to every page; a text-mode reading also becomes the last reading, which
    // the acquisition recorder's thread reads.
    void HandOff(const QString& reading, bool fromTextLine);

    // Ignored outside 0..41. (The current scale that turbo samples are scaled with is kept
    // by the session, which converts them.)
    void OnScaleChanged(int scaleIndex);
    void OnAutoScale();
    void OnMeasureModeChanged(int mode);
    void OnDbmChanged(bool dbm);
    void SetExtraDigits(int digits);
    // Also forgets the last reading.
    void SetConnected(bool connected);
    void StartDisplays();

    QString LastReading() const;

private:
    std::vector<CDisplayPage*> pages_;
    mutable std::mutex lastReadingMutex_;
    QString lastReading_;
};
