// SPDX-License-Identifier: GPL-3.0-or-later
#include "port_access.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#ifdef __linux__
#include <sys/prctl.h>
#endif

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

namespace {

// Room for one passwd or group entry; grown when an entry is larger.
constexpr size_t kEntryBuffer = 4096;

// Returns an empty string when the uid has no account or the lookup fails. `primaryGroup` is
// written only when an entry was found, so a caller can preset it with a fallback, as the
// PortAccessSystem constructor does.
QString UserNameOf(uid_t uid, gid_t* primaryGroup = nullptr) {
    std::vector<char> buffer(kEntryBuffer);
    passwd entry{};
    passwd* found = nullptr;
    // ERANGE means that the entry did not fit: the buffer goes from 4096 to 8192 bytes and so on.
    // Any other error ends the loop with `found` still null.
    while (getpwuid_r(uid, &entry, buffer.data(), buffer.size(), &found) == ERANGE)
        buffer.resize(buffer.size() * 2);
    if (!found)
        return {};
    if (primaryGroup)
        *primaryGroup = found->pw_gid;
    // `pw_name` points into `buffer`, so the name has to be copied before the function returns.
    return QString::fromLocal8Bit(found->pw_name);
}

// The supplementary groups this process really runs with. They were inherited when the session
// started, so a group added to the account since then is absent here but present in
// DatabaseGroups; PermissionText builds its "log out and log in again" advice on that difference.
QList<gid_t> ProcessGroups() {
    // With size 0 getgroups writes nothing and only returns the number of groups.
    const int count = getgroups(0, nullptr);
    if (count <= 0)
        return {};
    std::vector<gid_t> groups(static_cast<size_t>(count));
    const int got = getgroups(count, groups.data());
    if (got < 0)
        return {};
    // The length comes from the second call, the one that filled the array.
    return QList<gid_t>(groups.begin(), groups.begin() + got);
}

// The groups the user database gives the account now, whatever this session started with. Without
// a name, or when the list cannot be had, the primary group alone is returned, so the result is
// not empty.
QList<gid_t> DatabaseGroups(const QString& userName, gid_t primaryGroup) {
    if (userName.isEmpty())
        return {primaryGroup};
    const QByteArray name = userName.toLocal8Bit();
    int count = 32;
    std::vector<gid_t> groups;
    for (;;) {
        groups.resize(static_cast<size_t>(count));
        const int wanted = count;
        // When the array is too small, getgrouplist fails and puts the number it needs into
        // `count`. A user in 40 groups fails the first round with room for 32, then succeeds with
        // room for 40.
        if (getgrouplist(name.constData(), primaryGroup, groups.data(), &count) >= 0)
            break;
        if (count <= wanted) // no growth asked for: give up rather than loop
            return {primaryGroup};
    }
    // On success `count` is the number of groups found, which may be less than the size of the
    // vector: 5 groups leave 27 of the 32 places unused.
    return QList<gid_t>(groups.begin(), groups.begin() + count);
}

// Tells the process folders of /proc from its other entries: "812" passes, "self" and "cpuinfo" do
// not. Since only digits pass, the conversion by atoll in ForEachProcess cannot meet a sign or a
// stray letter.
bool IsPid(const char* name) {
    if (!*name)
        return false;
    for (const char* c = name; *c; ++c)
        if (*c < '0' || *c > '9')
            return false;
    return true;
}

// The name ends with a newline in /proc, which trimmed() removes so that the exact comparisons
// with it work. A process that has ended meanwhile gives an empty name.
QString ReadComm(const QByteArray& path) {
    QFile file(QFile::decodeName(path));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromLocal8Bit(file.read(256)).trimmed();
}

// The file name the process was started from. A file replaced while it runs (a package
// upgraded under it) reads "<path> (deleted)": the name is still the program's.
QString ReadExecutableName(const QByteArray& path) {
    char target[PATH_MAX];
    // readlink does not terminate what it writes, so the length `n` has to go along with the
    // buffer. It fails for a process whose link this user may not read; the name is then empty and
    // the holder is known by its comm alone.
    const ssize_t n = readlink(path.constData(), target, sizeof target - 1);
    if (n <= 0)
        return {};
    QString file = QFileInfo(QFile::decodeName(QByteArray(target, n))).fileName();
    const QLatin1String deleted(" (deleted)");
    // "/usr/bin/tool (deleted)" has become "tool (deleted)" by here; cutting the 10 characters of
    // the suffix leaves "tool".
    if (file.endsWith(deleted))
        file.chop(deleted.size());
    return file;
}

// Walks <proc>/<pid>/fd of every process (the caller's own excepted) and calls `visit` with
// the pid and the process's folder; a process whose fd folder cannot be read is counted.
template <typename Visit>
void ForEachProcess(const PortAccessSystem& system, int* unreadable, Visit visit) {
    const QByteArray procDir = QFile::encodeName(system.procDir);
    DIR* proc = opendir(procDir.constData());
    // Without a readable process folder nothing is visited and nothing is counted as unreadable.
    if (!proc)
        return;
    while (const dirent* entry = readdir(proc)) {
        if (!IsPid(entry->d_name))
            continue;
        const qint64 pid = std::atoll(entry->d_name);
        // This process is left out so that a descriptor of its own is not reported as another
        // program holding the port.
        if (pid == system.selfPid)
            continue;
        // The counter is only handed through: `visit` decides whether a process counts as
        // unreadable. It may be null, as it is from ProcessesNamed.
        visit(pid, procDir + '/' + entry->d_name, unreadable);
    }
    closedir(proc);
}

// Whether any descriptor in <processDir>/fd is the character device `rdev`. The targets are
// compared by device number: a port opened through /dev/serial/by-id, or a pseudo-terminal
// seen from another mount namespace, names its file differently.
bool HoldsDevice(const QByteArray& processDir, dev_t rdev, int* unreadable) {
    const QByteArray fdDir = processDir + "/fd";
    DIR* fds = opendir(fdDir.constData());
    if (!fds) {
        // errno must be read before any other call can change it. The usual other reason is a
        // process of another user; the count lets BusyText say that looking as root would name the
        // program.
        if (errno != ENOENT && unreadable) // ENOENT: the process has just ended
            ++*unreadable;
        return false;
    }
    bool holds = false;
    // One matching descriptor is enough, so the walk stops there. The directory is still closed,
    // because the loop is left without returning.
    while (!holds) {
        const dirent* entry = readdir(fds);
        if (!entry)
            break;
        if (entry->d_name[0] == '.')
            continue;
        const QByteArray fdPath = fdDir + '/' + entry->d_name;
        char target[PATH_MAX];
        const ssize_t n = readlink(fdPath.constData(), target, sizeof target - 1);
        // Sockets, pipes and anonymous files ("socket:[123]") are no device.
        if (n <= 0 || target[0] != '/')
            continue;
        // stat follows the /proc link to the open file itself, not to whatever the link's text
        // names here. That makes the comparison by device number work when the path is missing or
        // differs in this namespace.
        struct stat st {};
        holds = stat(fdPath.constData(), &st) == 0 && S_ISCHR(st.st_mode) && st.st_rdev == rdev;
    }
    closedir(fds);
    return holds;
}

// A uid without an account is shown as its number, as in "1005", so the permission message has
// something to print for the owner.
QString OwnerName(uid_t uid) {
    const QString name = UserNameOf(uid);
    return name.isEmpty() ? QString::number(uid) : name;
}

// Gives for example "ModemManager (pid 640), a process (pid 812)", the second being a holder whose
// name could not be read. Both arguments go into one arg() call, so a "%2" inside a process name
// is not taken for a placeholder.
QString HoldersText(const QList<PortHolder>& holders) {
    QStringList parts;
    for (const PortHolder& holder : holders)
        parts << QCoreApplication::translate("PortAccess", "%1 (pid %2)")
                     .arg(holder.name.isEmpty()
                              ? QCoreApplication::translate("PortAccess", "a process")
                              : holder.name,
                          QString::number(holder.pid));
    return parts.join(QStringLiteral(", "));
}

// An exact match on the process name. At 12 characters it fits into the 15 bytes the kernel keeps,
// so it arrives uncut.
bool IsModemManager(const PortHolder& holder) {
    return holder.name == QLatin1String("ModemManager");
}

// By the name the program gives its process (whatever its file is called), or by the file it
// was started from (a copy that did not name itself, started through a link of another name).
bool IsProgram(const PortHolder& holder, const QString& processName) {
    // The kernel cuts process names at 15 bytes, so a longer `processName` can match only through
    // the executable. Either name may be empty when it could not be read.
    return holder.name.compare(processName, Qt::CaseInsensitive) == 0 ||
           holder.executable.compare(processName, Qt::CaseInsensitive) == 0;
}

bool IsWindow(const PortHolder& holder) {
    return IsProgram(holder, kWindowProcessName);
}

bool IsCommandLineTool(const PortHolder& holder) {
    return IsProgram(holder, kCliProcessName);
}

// A PC-LUMETRA window holds the port. Its instrument server lets scripts reach the meter
// while it keeps the port; another window cannot use that server, so it is only told where
// the port is.
QString WindowHolderText(const QString& path, const QList<PortHolder>& windows, PortAsker asker) {
    // `windows` must not be empty, or the sentence would name no process. One window gives
    // "process 812", two give "processes 812, 907".
    QStringList pids;
    for (const PortHolder& window : windows)
        pids << QString::number(window.pid);
    const QString processes =
        (windows.size() == 1 ? QCoreApplication::translate("PortAccess", "process %1")
                             : QCoreApplication::translate("PortAccess", "processes %1"))
            .arg(pids.join(QStringLiteral(", ")));
    if (asker == PortAsker::Window)
        return QCoreApplication::translate(
                   "PortAccess",
                   "The serial port %1 is used by another PC-LUMETRA window, %2: disconnect it "
                   "there, or close that window, then try again.")
            .arg(path, processes);
    return QCoreApplication::translate("PortAccess",
                                       "The serial port %1 is used by PC-LUMETRA, %2: turn on its "
                                       "instrument server, or disconnect it.")
        .arg(path, processes);
}

// A Bluetooth serial port, made by `rfcomm bind`; the package's rule does not cover it.
bool IsBluetoothPort(const QString& path) {
    // Judged by the file name alone: /dev/rfcomm0 is recognised, a link with another name that
    // leads to it is not. GoneText therefore passes a dangling link's target here.
    return QFileInfo(path).fileName().startsWith(QLatin1String("rfcomm"));
}

// Expects a name that IsBluetoothPort accepted, since it cuts the six letters of "rfcomm"
// unchecked: /dev/rfcomm3 gives "3". A bare "rfcomm" gives "0", so that the suggested bind command
// still has a number.
QString RfcommNumber(const QString& path) {
    QString digits = QFileInfo(path).fileName().mid(6);
    return digits.isEmpty() ? QStringLiteral("0") : digits;
}

// `alternative`: after a way through the group, as the other way.
QString UdevRuleSentence(const PortAccessFacts& facts, bool alternative) {
    // The path may be empty in the facts when no candidate paths were configured; the built-in one
    // is then named. `alternative` changes the wording only while the rule is not installed.
    const QString rule = facts.udevRulePath.isEmpty() ? kLumetraUdevRulePath : facts.udevRulePath;
    if (!facts.udevRuleInstalled && alternative)
        return QCoreApplication::translate(
                   "PortAccess",
                   "Or install PC-LUMETRA's udev rule (%1; it is not installed on this machine), "
                   "which gives the meter's USB port to the user logged in at the computer "
                   "(uaccess), with no group needed.")
            .arg(rule);
    if (!facts.udevRuleInstalled)
        return QCoreApplication::translate(
                   "PortAccess",
                   "Install PC-LUMETRA's udev rule (%1; it is not installed on this machine), "
                   "which gives the meter's USB port to the user logged in at the computer "
                   "(uaccess), with no group needed.")
            .arg(rule);
    return QCoreApplication::translate(
               "PortAccess",
               "PC-LUMETRA's udev rule (%1) is installed on this machine but gave no access here: "
               "it covers the meter's own USB port and the user logged in at the computer (not "
               "over ssh); unplug the monitor and plug it in again to have it applied.")
        .arg(rule);
}

// Compares the port's mode and owner with the user's groups to find which step of the system's
// check refused. `systemText` is quoted only where the mode should have allowed access, because
// then the system's own words are the only clue left.
QString PermissionText(const QString& path, const QString& systemText,
                       const PortAccessFacts& facts) {
    // "$USER" is put into the suggested command literally, and the shell fills it in when the
    // command is pasted.
    const QString user = facts.userName.isEmpty() ? QStringLiteral("$USER") : facts.userName;
    const bool bluetooth = IsBluetoothPort(path);
    QStringList sentences;
    if (!facts.exists) {
        // Gone since it refused: the usual group of serial ports is the best guess.
        sentences << QCoreApplication::translate("PortAccess",
                                                 "Permission denied on the serial port %1.")
                         .arg(path)
                  << QCoreApplication::translate(
                         "PortAccess",
                         "Serial ports usually belong to the group dialout: add your user with "
                         "sudo usermod -aG dialout %1, then log out and log in again (the group "
                         "counts from the next login).")
                         .arg(user);
        if (!bluetooth)
            sentences << UdevRuleSentence(facts, true);
        return sentences.join(QLatin1Char(' '));
    }

    sentences << QCoreApplication::translate("PortAccess",
                                             "Permission denied on the serial port %1 (%2 %3:%4).")
                     .arg(path, ModeText(facts.mode), facts.ownerUser, facts.ownerGroup);
    // Both the read and the write bit are needed: mode 0660 gives 060 and passes, mode 0640 gives
    // 040 and does not.
    const bool groupMayUse = (facts.mode & 060) == 060;
    const QString& group = facts.ownerGroup;
    bool suggestRule = !bluetooth;
    bool ruleIsAlternative = true; // to joining the group
    // The order follows the system's own check: for the owner only the owner bits count, whatever
    // the group may do, so ownership must be looked at before the group.
    if (facts.userIsOwner) {
        if ((facts.mode & 0600) != 0600)
            sentences << QCoreApplication::translate("PortAccess",
                                                     "It belongs to your user %1, but its mode "
                                                     "does not let its owner read and write it.")
                             .arg(user);
        else
            sentences << QCoreApplication::translate(
                             "PortAccess",
                             "It belongs to your user %1, yet the system refused (%2): an access "
                             "rule beyond the mode (an ACL or a security module) keeps it out.")
                             .arg(user, systemText);
        // No group was suggested here, so the rule's sentence must start with "Install" and not
        // with "Or install". The same holds for the two other branches that clear this flag.
        ruleIsAlternative = false;
    } else if (!groupMayUse) {
        sentences << QCoreApplication::translate("PortAccess",
                                                 "Only its owner %1 may read and write it; "
                                                 "joining its group %2 would not help.")
                         .arg(facts.ownerUser, group);
        ruleIsAlternative = false;
    } else if (!facts.inGroupByDatabase && !facts.inGroupByProcess) {
        sentences << QCoreApplication::translate(
                         "PortAccess",
                         "Your user %1 is not in the group %2. Add it with sudo usermod -aG %2 "
                         "%1, then log out and log in again: the new group counts only from the "
                         "next login.")
                         .arg(user, group);
    } else if (!facts.inGroupByProcess) {
        // Logging in again is all that is missing, so the udev rule is not brought up in this
        // case.
        sentences << QCoreApplication::translate(
                         "PortAccess",
                         "Your user %1 is in the group %2, but not in this session, which "
                         "started before it was added: log out and log in again (or restart the "
                         "computer).")
                         .arg(user, group);
        suggestRule = false;
    } else {
        // Reached whenever the process has the group, even if the account has lost it in the
        // database since login, because access is decided by the groups of the process.
        sentences << QCoreApplication::translate(
                         "PortAccess",
                         "Your user %1 is in the group %2, yet the system refused (%3): an access "
                         "rule beyond the mode (an ACL or a security module) keeps it out.")
                         .arg(user, group, systemText);
        ruleIsAlternative = false;
    }
    if (suggestRule)
        sentences << UdevRuleSentence(facts, ruleIsAlternative);
    return sentences.join(QLatin1Char(' '));
}

// Names the programs that hold the port and gives advice for each kind: PC-LUMETRA windows, the
// command-line tool, ModemManager, anything else. `asker` matters only when a window is among the
// holders.
QString BusyText(const QString& path, const PortAccessFacts& facts, PortAsker asker) {
    const QString modemManagerHint =
        QCoreApplication::translate(
            "PortAccess",
            "ModemManager probes every new serial port for a modem and lets it go after a few "
            "seconds; PC-LUMETRA's udev rule (%1, %2) keeps it off the meter's ports, or stop it "
            "with: sudo systemctl stop ModemManager.")
            .arg(facts.udevRulePath.isEmpty() ? kLumetraUdevRulePath : facts.udevRulePath,
                 facts.udevRuleInstalled
                     ? QCoreApplication::translate("PortAccess", "installed on this machine")
                     : QCoreApplication::translate("PortAccess", "not installed on this machine"));
    if (facts.holders.isEmpty()) {
        // An unreadable process may be the one that holds the port, which is why looking as root
        // is suggested. For root, or when every process could be read, that hint would lead
        // nowhere and is left out.
        QStringList sentences{
            facts.unreadableProcesses > 0 && !facts.userIsRoot
                ? QCoreApplication::translate(
                      "PortAccess",
                      "The serial port %1 is in use by another program, which could not be "
                      "named (the processes of other users can only be looked at as root: sudo "
                      "fuser -v %1 names it).")
                      .arg(path)
                : QCoreApplication::translate("PortAccess",
                                              "The serial port %1 is in use by another program, "
                                              "which could not be named.")
                      .arg(path)};
        // Its open files are hidden from other users, but not its name.
        if (!facts.modemManagerPids.isEmpty()) {
            QStringList pids;
            for (const qint64 pid : facts.modemManagerPids)
                pids << QString::number(pid);
            sentences << QCoreApplication::translate(
                             "PortAccess", "ModemManager is running (pid %1) and may be the one.")
                             .arg(pids.join(QStringLiteral(", ")))
                      << modemManagerHint;
        }
        sentences << QCoreApplication::translate("PortAccess", "Close that program and try again.");
        return sentences.join(QLatin1Char(' '));
    }
    QList<PortHolder> windows;
    QList<PortHolder> others;
    // Splits the holders without reordering them, so both lists stay sorted by pid. A program
    // counts as a window first; only the rest are tested for ModemManager and the command-line
    // tool.
    for (const PortHolder& holder : facts.holders)
        (IsWindow(holder) ? windows : others) << holder;
    QStringList sentences;
    if (windows.isEmpty()) {
        sentences << QCoreApplication::translate("PortAccess",
                                                 "The serial port %1 is in use by another "
                                                 "program: %2.")
                         .arg(path, HoldersText(others));
    } else {
        sentences << WindowHolderText(path, windows, asker);
        // A program may have it open without the lock that keeps other windows out.
        if (!others.isEmpty())
            sentences << QCoreApplication::translate("PortAccess", "It is open in %1 as well.")
                             .arg(HoldersText(others));
    }
    // Both can be true at once, and then both pieces of advice are given. With window 812 and
    // ModemManager 640 the text names the window, adds that the port is open in ModemManager as
    // well, and ends with the ModemManager hint.
    const bool modemManager = std::any_of(others.begin(), others.end(), IsModemManager);
    const bool copy = std::any_of(others.begin(), others.end(), IsCommandLineTool);
    if (modemManager)
        sentences << modemManagerHint;
    if (copy)
        sentences << QCoreApplication::translate("PortAccess",
                                                 "That is another copy of PC-LUMETRA: disconnect "
                                                 "or close it there, then try again.");
    // The general advice is for holders that got none of their own. One recognised program among
    // them is enough to leave it out.
    if (!modemManager && !copy && !others.isEmpty())
        sentences << (windows.isEmpty()
                          ? QCoreApplication::translate("PortAccess",
                                                        "Close that program and try again.")
                          : QCoreApplication::translate("PortAccess", "Close that program too."));
    return sentences.join(QLatin1Char(' '));
}

QString GoneText(const QString& path, const QString& systemText, const PortAccessFacts& facts) {
    // What to do, the end of each sentence below: %3 of the first two, %2 of the last.
    const auto hint = [](const QString& port) {
        // The advice depends on the kind of port passed in, which is not always `path`: for a
        // dangling link /dev/meter to /dev/rfcomm0 it is the target that shows Bluetooth advice is
        // wanted.
        return IsBluetoothPort(port)
                   ? QCoreApplication::translate(
                         "PortAccess",
                         "its Bluetooth link to the monitor is not bound (bind it with: sudo "
                         "rfcomm bind %1 <the monitor's Bluetooth address>) or the monitor is "
                         "switched off.")
                         .arg(RfcommNumber(port))
                   : QCoreApplication::translate("PortAccess",
                                                 "the monitor is unplugged or switched off, or "
                                                 "its cable is loose. Plug it in, switch it on "
                                                 "and try again.");
    };
    // Must come before the general sentence at the end, which would say that the port does not
    // exist although the link is still there.
    if (facts.danglingSymlink) {
        const QString target = facts.linkTarget.isEmpty()
                                   ? QCoreApplication::translate("PortAccess", "a file")
                                   : facts.linkTarget;
        return QCoreApplication::translate(
                   "PortAccess", "The serial port %1 is a link to %2, which does not exist any "
                                 "more: %3")
            .arg(path, target, hint(target));
    }
    // The name was found when the facts were gathered, yet opening it reported no device, so the
    // system's text is quoted to tell this from a missing file.
    if (facts.exists)
        return QCoreApplication::translate(
                   "PortAccess",
                   "The serial port %1 is there, but no device answers behind it (%2): %3")
            .arg(path, systemText, hint(path));
    return QCoreApplication::translate("PortAccess",
                                       "The serial port %1 does not exist (any more): %2")
        .arg(path, hint(path));
}

} // namespace

// The effective ids are taken because the system checks file access with them, not with the real
// ones.
PortAccessSystem::PortAccessSystem() : selfPid(getpid()), uid(geteuid()), gid(getegid()) {
    gid_t primaryGroup = gid;
    // `primaryGroup` starts as the process's group and is replaced by the account's own if there
    // is one. The name and this group must both be settled before DatabaseGroups is called below.
    userName = UserNameOf(uid, &primaryGroup);
    if (userName.isEmpty())
        userName = qEnvironmentVariable("USER");
    processGroups = ProcessGroups();
    databaseGroups = DatabaseGroups(userName, primaryGroup);
}

// The order of `udevRulePaths` is the order of preference: the first one that exists is returned,
// and an empty string when none does.
QString InstalledUdevRule(const PortAccessSystem& system) {
    for (const QString& rule : system.udevRulePaths)
        if (QFileInfo::exists(rule))
            return rule;
    return {};
}

// Collects everything the messages need in one pass, without opening the port. The result is a
// snapshot: the port or a holder may have gone since it was refused, which the texts allow for.
PortAccessFacts GatherPortAccessFacts(const QString& path, const PortAccessSystem& system) {
    PortAccessFacts facts;
    facts.path = path;
    facts.userName = system.userName;
    facts.userIsRoot = system.uid == 0;
    facts.udevRulePath = InstalledUdevRule(system);
    facts.udevRuleInstalled = !facts.udevRulePath.isEmpty();
    // The first candidate is kept as the place to name when telling the user that the rule is not
    // installed. `udevRuleInstalled` was set above, so this path does not count as found.
    if (!facts.udevRuleInstalled && !system.udevRulePaths.isEmpty())
        facts.udevRulePath = system.udevRulePaths.first();

    const QByteArray native = QFile::encodeName(path);
    struct stat st {};
    // lstat looks at the link itself, while the stat below follows it and overwrites `st` with
    // what it leads to; the answer about the link must be taken first.
    facts.isSymlink = lstat(native.constData(), &st) == 0 && S_ISLNK(st.st_mode);
    if (stat(native.constData(), &st) != 0) {
        // errno still belongs to the failed stat and has to be read before the Qt call below. Only
        // a missing target makes the link dangling; a folder that may not be searched, for
        // example, does not.
        facts.danglingSymlink = facts.isSymlink && (errno == ENOENT || errno == ENOTDIR);
        // canonicalFilePath() gives an empty string for a file that does not exist, so the target
        // is read from the link here, unlike in the case below.
        if (facts.isSymlink)
            facts.linkTarget = QFileInfo(path).symLinkTarget();
        return facts;
    }
    facts.exists = true;
    if (facts.isSymlink)
        facts.linkTarget = QFileInfo(path).canonicalFilePath();
    facts.isCharDevice = S_ISCHR(st.st_mode);
    facts.mode = st.st_mode;
    facts.ownerUid = st.st_uid;
    facts.ownerGid = st.st_gid;
    facts.ownerUser = OwnerName(st.st_uid);
    facts.ownerGroup = GroupName(st.st_gid);
    facts.userIsOwner = st.st_uid == system.uid;
    facts.inGroupByDatabase = system.databaseGroups.contains(st.st_gid);
    // The effective group is tested separately because getgroups need not include it in its list.
    facts.inGroupByProcess = st.st_gid == system.gid || system.processGroups.contains(st.st_gid);

    // Holders are found by device number, which only a device file has, so for anything else the
    // walk over all processes is skipped.
    if (facts.isCharDevice) {
        const dev_t rdev = st.st_rdev;
        ForEachProcess(system, &facts.unreadableProcesses,
                       [&](qint64 pid, const QByteArray& processDir, int* unreadable) {
                           if (HoldsDevice(processDir, rdev, unreadable))
                               facts.holders << PortHolder{pid, ReadComm(processDir + "/comm"),
                                                           ReadExecutableName(processDir + "/exe")};
                       });
        // readdir promises no order; sorting by pid makes the message the same each time for the
        // same holders.
        std::sort(facts.holders.begin(), facts.holders.end(),
                  [](const PortHolder& a, const PortHolder& b) { return a.pid < b.pid; });
        // The process name can be had even where the open files cannot, so BusyText can still
        // suggest ModemManager when no holder was found.
        facts.modemManagerPids = ProcessesNamed(QStringLiteral("ModemManager"), system);
    }
    return facts;
}

QString ExplainPortError(const QString& path, PortError error, const QString& systemText,
                         const PortAccessFacts& facts, PortAsker asker) {
    // Without a default label the compiler can warn when a new PortError value is not handled. Io
    // and None leave the switch for the general sentence, which quotes the system's text.
    switch (error) {
    case PortError::PermissionDenied:
        return PermissionText(path, systemText, facts);
    case PortError::Busy:
        return BusyText(path, facts, asker);
    case PortError::NotFound:
        return GoneText(path, systemText, facts);
    case PortError::NotASerialPort:
        return QCoreApplication::translate("PortAccess", "%1 is not a serial port.").arg(path);
    case PortError::Io:
    case PortError::None:
        break;
    }
    return QCoreApplication::translate("PortAccess", "The serial port %1 could not be used: %2.")
        .arg(path, systemText);
}

// The name ends up in /proc/<pid>/comm, where another copy's IsProgram finds it. prctl names the
// calling thread, so this has to be called on the main thread, whose name stands for the process.
void NameThisProcess(const QString& name) {
#ifdef __linux__
    // The kernel keeps 15 bytes and cuts the rest.
    ::prctl(PR_SET_NAME, name.toLocal8Bit().constData(), 0, 0, 0);
#else
    Q_UNUSED(name);
#endif
}

// Writes the mode as `ls -l` does: 020660 is a character device with 0660 and gives "crw-rw----".
QString ModeText(quint32 mode) {
    QString text;
    switch (mode & S_IFMT) {
    case S_IFCHR:
        text = QStringLiteral("c");
        break;
    case S_IFBLK:
        text = QStringLiteral("b");
        break;
    case S_IFDIR:
        text = QStringLiteral("d");
        break;
    case S_IFLNK:
        text = QStringLiteral("l");
        break;
    case S_IFIFO:
        text = QStringLiteral("p");
        break;
    case S_IFSOCK:
        text = QStringLiteral("s");
        break;
    default:
        text = QStringLiteral("-");
        break;
    }
    const char letters[] = "rwxrwxrwx";
    // The bit moves from the owner's read (0400 at i = 0) to the others' execute (0400 >> 8 = 1 at
    // i = 8), in step with the letters.
    for (int i = 0; i < 9; ++i)
        text += (mode & (0400u >> i)) ? QLatin1Char(letters[i]) : QLatin1Char('-');
    // Set-id and sticky bits take the place of an x, as ls shows them.
    auto special = [&](quint32 bit, qsizetype at, char withX, char withoutX) {
        // `at` counts from the type letter at 0, so the three x places are 3, 6 and 9. The capital
        // shows that the x below is missing: 04755 gives "rws" for the owner, 04644 gives "rwS".
        // This must run after the loop that writes the x.
        if (mode & bit)
            text[at] = QLatin1Char(text[at] == QLatin1Char('-') ? withoutX : withX);
    };
    special(S_ISUID, 3, 's', 'S');
    special(S_ISGID, 6, 's', 'S');
    special(S_ISVTX, 9, 't', 'T');
    return text;
}

// Grows its buffer as UserNameOf does, but falls back to the number itself, so the result is not
// empty for a gid without an entry.
QString GroupName(gid_t gid) {
    std::vector<char> buffer(kEntryBuffer);
    group entry{};
    group* found = nullptr;
    while (getgrgid_r(gid, &entry, buffer.data(), buffer.size(), &found) == ERANGE)
        buffer.resize(buffer.size() * 2);
    return found ? QString::fromLocal8Bit(found->gr_name) : QString::number(gid);
}

// One name for each gid, in the same order and with duplicates kept; each costs a lookup in the
// group database.
QStringList GroupNames(const QList<gid_t>& gids) {
    QStringList names;
    for (const gid_t gid : gids)
        names << GroupName(gid);
    return names;
}

// Compares the kernel's process name exactly, including case, so a name longer than the 15 bytes
// it keeps finds no program. The calling process is not listed, since ForEachProcess skips it.
QList<qint64> ProcessesNamed(const QString& name, const PortAccessSystem& system) {
    QList<qint64> pids;
    ForEachProcess(system, nullptr, [&](qint64 pid, const QByteArray& processDir, int*) {
        if (ReadComm(processDir + "/comm") == name)
            pids << pid;
    });
    std::sort(pids.begin(), pids.end());
    return pids;
}
