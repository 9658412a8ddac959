// SPDX-License-Identifier: GPL-3.0-or-later
// PC-LUMETRA: the composition root. Builds the application object and its main window,
// runs the event loop, and on the way out leaves the meter stopped and its port closed.
#include <cstdio>
#include <cstring>
#include <optional>

#include <QApplication>
#include <QIcon>
#include <QSettings>
#include <QTimer>

#include "command_ids.h"
#include "installation_report.h"
#include "instrument_server_control.h"
#include "language_manager.h"
#include "lumetra_identity.h"
#include "main_frame.h"
#include "pc_lumetra_app.h"
#include "port_access.h"
#include "widget_prompt.h"
#include "window_options.h"
#include "window_state.h"

namespace {

void NameTheApplication() {
    QCoreApplication::setOrganizationName(QString::fromLatin1(lumetra_identity::kOrganization));
    QCoreApplication::setApplicationName(QStringLiteral("PC-LUMETRA"));
    // The display form (2.00.00), as the About box, the update file and *IDN? give it.
    QCoreApplication::setApplicationVersion(QString::fromLatin1(lumetra_identity::kDisplayVersion));
}

constexpr const char* kUsage =
    "usage: pc-lumetra [--version | --where | --help | [--remote[=PORT]] [--connect] [FILE.acq]]\n"
    "  --version        print the program's version\n"
    "  --where          print where the user manual and the language files are found\n"
    "  --remote[=PORT]  open the window with its instrument server on 127.0.0.1:PORT\n"
    "                   (5025 when no port is given)\n"
    "  --connect        open the window and connect at once, as Auto-Connect does\n"
    "  FILE.acq         open the window showing this recorded acquisition again\n"
    "Otherwise the program's window opens, its instrument server on when it was on at the\n"
    "last exit (Qt's own options, such as -platform, are accepted).\n";

void PrintUsage(std::FILE* to) {
    std::fputs(kUsage, to);
    std::fprintf(to, "Report problems at %s\n", lumetra_identity::kBugTracker);
}

// The options that answer without opening a window, so they work without a display.
// Returns the exit code, or -1 when the window is to be started.
int RunTextOption(int argc, char** argv) {
    if (argc < 2)
        return -1;
    const char* option = argv[1];
    const bool version = std::strcmp(option, "--version") == 0;
    const bool where = std::strcmp(option, "--where") == 0;
    const bool help = std::strcmp(option, "--help") == 0 || std::strcmp(option, "-h") == 0;
    if (!version && !where && !help)
        return -1;
    QCoreApplication core(argc, argv);
    NameTheApplication();
    if (version) {
        std::printf("pc-lumetra %s\n", lumetra_identity::kVersion);
        return 0;
    }
    if (where) {
        const InstallationReport report =
            DescribeInstallation(CPC_LUMETRAApp::HelpFileLocations(), DefaultLanguageFolders());
        std::fputs(qPrintable(report.text), stdout);
        return report.complete ? 0 : 1;
    }
    PrintUsage(stdout);
    return 0;
}

// "--remote" or "--remote=PORT" among the arguments: the port (5025 without one). A port
// that is not 1..65535 is a usage error (`bad`).
std::optional<quint16> RemoteOption(int argc, char** argv, bool& bad) {
    for (int i = 1; i < argc; ++i) {
        const QByteArray argument(argv[i]);
        if (argument == "--remote")
            return quint16{5025};
        if (!argument.startsWith("--remote="))
            continue;
        bool ok = false;
        const uint port = argument.mid(9).toUInt(&ok);
        if (!ok || port == 0 || port > 65535) {
            bad = true;
            return std::nullopt;
        }
        return static_cast<quint16>(port);
    }
    return std::nullopt;
}

bool HasOption(int argc, char** argv, const char* option) {
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], option) == 0)
            return true;
    return false;
}

QStringList ArgumentsAfterName(int argc, char** argv) {
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

} // namespace

int main(int argc, char** argv) {
    if (const int code = RunTextOption(argc, argv); code >= 0)
        return code;
    const QStringList arguments = ArgumentsAfterName(argc, argv);
    if (const QString unknown = FirstUnknownWindowOption(arguments); !unknown.isEmpty()) {
        std::fprintf(stderr, "pc-lumetra: unknown option '%s'\n", qPrintable(unknown));
        PrintUsage(stderr);
        return 2;
    }
    // Qt aborts with a core dump when it finds no display: say so in one line instead.
    const QString missing =
        MissingDisplay(RequestedPlatform(arguments, qEnvironmentVariable("QT_QPA_PLATFORM")),
                       qEnvironmentVariable("DISPLAY"), qEnvironmentVariable("WAYLAND_DISPLAY"));
    if (!missing.isEmpty()) {
        std::fprintf(stderr,
                     "pc-lumetra: %s; the window needs a desktop session (or xvfb-run), "
                     "lumetra-cli works without one\n",
                     qPrintable(missing));
        return 1;
    }
    bool badRemote = false;
    const std::optional<quint16> remote = RemoteOption(argc, argv, badRemote);
    if (badRemote) {
        std::fputs("pc-lumetra: --remote=PORT takes a port from 1 to 65535\n", stderr);
        PrintUsage(stderr);
        return 2;
    }
    const bool connectAtStart = HasOption(argc, argv, "--connect");
    // lumetra-cli, finding the port held, recognises the window by this name, also when the
    // program's file has another.
    NameThisProcess(kWindowProcessName);
    QApplication qtApp(argc, argv);
    NameTheApplication();
    // Lets the desktop match the window to the menu entry and its icon.
    QGuiApplication::setDesktopFileName(QString::fromLatin1(lumetra_identity::kAppId));
    QApplication::setWindowIcon(QIcon::fromTheme(
        QStringLiteral("pc-lumetra"), QIcon(QStringLiteral(":/application/pc-lumetra.svg"))));

    WidgetPrompt prompt;
    CPC_LUMETRAApp app(&prompt);
    app.InitInstance(false);
    prompt.SetMainWindow(app.MainFrame());
    // Its size, place, split, page and tab as the last run left them.
    window_state::Restore(*app.MainFrame(), QSettings());
    app.MainFrame()->show();
    if (remote)
        app.InstrumentServer().Start(*remote);
    else if (CInstrumentServerControl::RememberedOn())
        app.InstrumentServer().Start(CInstrumentServerControl::RememberedPort());
    // Once the event loop runs, so that the window is up behind the scan's wait.
    if (connectAtStart)
        QTimer::singleShot(0, &app, [&app] { app.OnCommand(ID_RIBBON_AUTO_CONNECT); });
    app.OpenAtStart(arguments);
    const int code = QApplication::exec();
    {
        QSettings settings;
        window_state::Save(*app.MainFrame(), settings);
    }
    app.ExitInstance();
    return code;
}
