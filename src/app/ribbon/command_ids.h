// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Command ids of the application's commands. The ribbon, the application menu and the
// command routing all speak these numbers, and saved state (look ids) and prompt strings
// are keyed by them, so they keep their historical values.

// Application menu and framework commands.
inline constexpr int ID_APP_ABOUT = 57664;
inline constexpr int ID_APP_EXIT = 57665;
inline constexpr int ID_FILE_NEW = 57600;
inline constexpr int ID_FILE_OPEN = 57601;
inline constexpr int ID_FILE_PRINT_SETUP = 57606;
inline constexpr int ID_CANCEL = 2; // ignored by the frame

// Ribbon buttons.
inline constexpr int ID_RIBBON_AUTO_CONNECT = 32855;
inline constexpr int ID_RIBBON_ZERO = 32853;
inline constexpr int ID_RIBBON_ACQ = 32827;
inline constexpr int ID_RIBBON_RUN = 32772;
inline constexpr int ID_RIBBON_TURBO = 32857;
inline constexpr int ID_RIBBON_SAVESETTINGS = 32828;
inline constexpr int ID_RIBBON_LOADSETTINGS = 32829;
inline constexpr int ID_RIBBON_DEFAULTSETTINGS = 32850;
inline constexpr int ID_RIBBON_HELP = 32798;
// Also in the File menu.
inline constexpr int ID_INSTRUMENT_SERVER = 32870; // on or off
inline constexpr int ID_TRANSCRIPT = 32871;        // the Transcript window
inline constexpr int ID_RECONNECT_BY_ITSELF = 32872; // wait for a lost monitor, on or off
// The page on view: its picture to a file or the clipboard, its data as CSV, Copy.
inline constexpr int ID_EXPORT_PICTURE = 32873;
inline constexpr int ID_COPY_PICTURE = 32874;
inline constexpr int ID_EXPORT_DATA = 32875;
inline constexpr int ID_EDIT_COPY = 32876;
// The statistics report as a PDF.
inline constexpr int ID_EXPORT_REPORT = 32877;
// A recorded acquisition file opened again in the pages (replay), a second one beside it on
// the Scope, and the end of it.
inline constexpr int ID_OPEN_ACQUISITION = 32878;
inline constexpr int ID_COMPARE_ACQUISITION = 32879;
inline constexpr int ID_CLOSE_REPLAY = 32880;

// Commands without a ribbon element.
inline constexpr int ID_CONNECT = 32819;
inline constexpr int ID_REALTIME_SETTINGS = 32844;
inline constexpr int ID_LANGUAGE_ENGLISH = 32830;
inline constexpr int ID_LANGUAGE_GERMAN = 32833;
inline constexpr int ID_LANGUAGE_FRENCH = 32831;

// Window looks 205..219 (radio group, reachable only through command routing).
inline constexpr int ID_VIEW_APPLOOK_FIRST = 205;
inline constexpr int ID_VIEW_APPLOOK_OFF_2007_SILVER = 217;
inline constexpr int ID_VIEW_APPLOOK_LAST = 219;
