// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <sys/types.h>

#include <QList>
#include <QString>
#include <QStringList>

#include "serial_port.h"

// Why a serial port cannot be opened, told from what the system shows about it: who owns
// it and with which mode, whether this user is in its group, which processes hold it, and
// whether the package's udev rule is installed. Gathering reads the file system and /proc;
// explaining is a pure function of what was gathered, so every wording can be tested from
// facts alone.

// The rule the package installs: it tags the meter's USB ports with `uaccess` (the user
// logged in at the computer may use them) and keeps ModemManager off them. A build installed
// under /usr/local puts it there.
inline const QString kLumetraUdevRulePath =
    QStringLiteral("/usr/lib/udev/rules.d/70-pc-lumetra.rules");
inline const QString kLumetraLocalUdevRulePath =
    QStringLiteral("/usr/local/lib/udev/rules.d/70-pc-lumetra.rules");

// Where the facts are looked for and on whose behalf. By default: this process, its user
// and groups, the real /proc and the installed rule's path. Tests point it elsewhere.
struct PortAccessSystem {
    PortAccessSystem(); // this process

    QString procDir = QStringLiteral("/proc");
    QStringList udevRulePaths = {kLumetraUdevRulePath, kLumetraLocalUdevRulePath};
    qint64 selfPid = 0; // never reported as a holder: the caller knows what it holds itself
    QString userName;
    uid_t uid = 0;               // effective
    gid_t gid = 0;               // effective
    QList<gid_t> processGroups;  // the supplementary groups of the process (getgroups)
    QList<gid_t> databaseGroups; // the user's groups in the group database (getgrouplist)
};

struct PortHolder {
    qint64 pid = 0;
    QString name;       // /proc/<pid>/comm; empty when it could not be read
    QString executable; // the file name of /proc/<pid>/exe; empty when it could not be read

    bool operator==(const PortHolder&) const = default;
};

// The process names of the window and of lumetra-cli. Each names its process so at start
// (NameThisProcess), so that a copy installed or started under another file name is still
// recognised when it holds a port.
inline const QString kWindowProcessName = QStringLiteral("pc-lumetra");
inline const QString kCliProcessName = QStringLiteral("lumetra-cli");

// Sets this process's name (/proc/self/comm, at most 15 bytes) where the system has one.
void NameThisProcess(const QString& name);

// Who asks for a port, which decides what a busy port's message advises: the window cannot
// use another window's instrument server, lumetra-cli's user can script through it.
enum class PortAsker { Window, CommandLine };

// What the system shows about one path, at the moment it was looked at.
struct PortAccessFacts {
    QString path;
    bool exists = false;          // the path leads to something (links followed)
    bool isSymlink = false;       // the path itself is a symbolic link
    bool danglingSymlink = false; // ... whose target does not exist
    QString linkTarget;           // where the link ends (what it names, when dangling)
    bool isCharDevice = false;
    quint32 mode = 0; // st_mode: the type and the permission bits
    uid_t ownerUid = 0;
    gid_t ownerGid = 0;
    QString ownerUser; // names, or the numbers when the database has none
    QString ownerGroup;

    QString userName; // who is asking
    bool userIsRoot = false;
    bool userIsOwner = false;
    bool inGroupByDatabase = false; // the group database lists the user in the owner group
    bool inGroupByProcess = false;  // the running process has the owner group

    QList<PortHolder> holders;      // other processes with the device open
    int unreadableProcesses = 0;    // processes whose open files could not be looked at
    QList<qint64> modemManagerPids; // ModemManager's processes, holders or not
    bool udevRuleInstalled = false;
    QString udevRulePath; // the rule found, or where the package puts it
};

// The first of `system.udevRulePaths` that exists, or empty when the rule is not installed.
QString InstalledUdevRule(const PortAccessSystem& system);

PortAccessFacts GatherPortAccessFacts(const QString& path,
                                      const PortAccessSystem& system = PortAccessSystem());

// The message for a port that could not be opened: plain English sentences on one line,
// saying why and what to do about it, to `asker`. `systemText` is the system's own text of
// the error.
QString ExplainPortError(const QString& path, PortError error, const QString& systemText,
                         const PortAccessFacts& facts, PortAsker asker);

// "crw-rw----", as ls shows a mode.
QString ModeText(quint32 mode);

// Group names for group ids (the number when the database has no name).
QString GroupName(gid_t gid);
QStringList GroupNames(const QList<gid_t>& gids);

// The processes whose name (/proc/<pid>/comm) is `name`, the caller excluded.
QList<qint64> ProcessesNamed(const QString& name,
                             const PortAccessSystem& system = PortAccessSystem());
