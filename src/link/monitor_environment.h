// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class MonitorListener;
class QObject;
class ReaderSink;
class Transcript;
class UserPrompt;

// What a CLumetraMonitor talks to besides the port. Every pointer may be null, meaning that
// nobody listens: notifications and messages are then dropped. The objects must outlive
// the monitor.
struct MonitorEnvironment {
    MonitorListener* listener = nullptr; // the main window's notifications and flags
    UserPrompt* prompt = nullptr;        // message boxes and the zero-offset wait
    // Where the reader thread delivers what the monitor sends, and the object on whose
    // thread it is delivered (the UI thread); the reader drops what it reads when either
    // is null.
    ReaderSink* readerSink = nullptr;
    QObject* readerContext = nullptr;
    // Where every command written to the port is noted (lives on the UI thread, as the
    // writes do).
    Transcript* transcript = nullptr;
};
