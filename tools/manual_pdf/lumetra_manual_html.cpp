// SPDX-License-Identifier: GPL-3.0-or-later
// lumetra-manual-html <manual.md> <out.html>: renders the user manual, written in Markdown
// with its pictures beside it, to one HTML file with the pictures inside. Ends non-zero and
// says why when the manual cannot be read, a picture it shows is missing or the file cannot
// be written.
#include <cstdio>

#include <QGuiApplication>
#include <QStringList>

#include "manual_html.h"

int main(int argc, char** argv) {
    // Fonts need a platform, but no display: the offscreen one unless another is asked for.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList arguments = QGuiApplication::arguments();
    if (arguments.size() != 3) {
        std::fprintf(stderr, "usage: lumetra-manual-html <manual.md> <out.html>\n");
        return 2;
    }
    const manual_pdf::RenderResult result =
        manual_html::RenderManualHtml(arguments[1], arguments[2]);
    if (!result.ok) {
        std::fprintf(stderr, "lumetra-manual-html: %s\n", qPrintable(result.error));
        return 1;
    }
    std::printf("lumetra-manual-html: %s: \"%s\"\n", qPrintable(arguments[2]),
                qPrintable(result.title));
    return 0;
}
