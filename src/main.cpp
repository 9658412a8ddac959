// PC-LUMETRA: the composition root. Builds the application object and its main window,
// runs the event loop, and on the way out leaves the meter stopped and its port closed.
#include <QApplication>

#include "main_frame.h"
#include "pc_lumetra_app.h"
#include "widget_prompt.h"

int main(int argc, char** argv) {
    QApplication qtApp(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Corvanta"));
    QApplication::setApplicationName(QStringLiteral("PC-LUMETRA"));
    QApplication::setApplicationVersion(QStringLiteral("2.00.00"));

    WidgetPrompt prompt;
    CPC_LUMETRAApp app(&prompt);
    app.InitInstance(false);
    prompt.SetMainWindow(app.MainFrame());
    app.MainFrame()->show();
    const int code = QApplication::exec();
    app.ExitInstance();
    return code;
}
