// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cmath>
#include <vector>

#include <QCoreApplication>
#include <QMouseEvent>
#include <QWheelEvent>

#include "clock.h"
#include "reading.h"
#include "tab_scope.h"

// A connected Scope page on a manual clock, fed readings whose times and values the test
// keeps (to check what the page measures against a plain loop over them), and driven by the
// mouse and wheel events a user's hand would send.
struct ScopeDriver {
    struct Fed {
        double t;
        float v;
    };

    ManualClock clock{5'000'000};
    CTabScope page{nullptr, nullptr, clock};
    std::vector<Fed> fed;
    std::int64_t startMs = 0;

    ScopeDriver() {
        page.resize(800, 600);
        page.SetMeasureMode(0);
        page.SetAutoScale();
        page.SetConnected(true);
        page.StartDisplay();
        startMs = clock.SteadyMs();
    }

    static Reading Watts(float v) {
        Reading reading;
        reading.kind = Reading::Kind::Measured;
        reading.unit = ReadingUnit::Watt;
        reading.value = v;
        return reading;
    }
    // A wavy value around 1 mW, different at every reading.
    static float WaveAt(std::size_t i) {
        return static_cast<float>(1e-3 * (1.0 + 0.5 * std::sin(0.37 * static_cast<double>(i))));
    }
    // Readings every `stepMs` for `ms`, the refresh ticking every 500 ms.
    void Stream(int stepMs, int ms) {
        for (int elapsed = stepMs; elapsed <= ms; elapsed += stepMs) {
            clock.Advance(stepMs);
            const float v = WaveAt(fed.size());
            page.AddReading(Watts(v));
            fed.push_back({static_cast<double>(clock.SteadyMs() - startMs) / 1000.0, v});
            if (elapsed % 500 == 0)
                page.RefreshTick();
        }
    }

    QRect PlotArea() const {
        const PlotRect p = page.Plot();
        return {p.left, p.top, p.Width(), p.Height()};
    }
    void Wheel(QPointF at, int delta, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QWheelEvent event(at, page.mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton,
                          modifiers, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(&page, &event);
    }
    void Mouse(QEvent::Type type, QPointF at, Qt::MouseButton button, Qt::MouseButtons buttons) {
        QMouseEvent event(type, at, page.mapToGlobal(at), button, buttons, Qt::NoModifier);
        QCoreApplication::sendEvent(&page, &event);
    }
    // A left-button drag in `steps` moves, as a hand makes it.
    void Drag(QPointF from, QPointF to, int steps = 8) {
        Mouse(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
        for (int i = 1; i <= steps; ++i)
            Mouse(QEvent::MouseMove, from + (to - from) * (static_cast<double>(i) / steps),
                  Qt::NoButton, Qt::LeftButton);
        Mouse(QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
    }
    void DoubleClick(QPointF at) {
        Mouse(QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
        Mouse(QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
        Mouse(QEvent::MouseButtonDblClick, at, Qt::LeftButton, Qt::LeftButton);
        Mouse(QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
    }
    // Cursor A dragged in from the left edge to x, B from the right edge.
    void PlaceCursors(double xA, double xB) {
        const QRect plot = PlotArea();
        const double middle = plot.center().y();
        Drag(QPointF(plot.left() + 2, middle), QPointF(xA, middle));
        Drag(QPointF(plot.right() - 2, middle), QPointF(xB, middle));
    }
};
