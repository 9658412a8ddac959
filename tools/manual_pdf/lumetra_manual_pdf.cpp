// SPDX-License-Identifier: GPL-3.0-or-later
// lumetra-manual-pdf <manual.md> <out.pdf>: renders the user manual, written in Markdown
// with its pictures beside it, to an A4 PDF. Ends non-zero and says why when the manual
// cannot be read, a picture it shows is missing or the PDF cannot be written.
#include <cstdio>

#include <QGuiApplication>
#include <QStringList>

#include "manual_pdf.h"

int main(int argc, char** argv) {
    // Fonts need a platform, but no display: the offscreen one unless another is asked for.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList arguments = QGuiApplication::arguments();
    if (arguments.size() != 3) {
        std::fprintf(stderr, "usage: lumetra-manual-pdf <manual.md> <out.pdf>\n");
        return 2;
    }
    const manual_pdf::RenderResult result = manual_pdf::RenderManualPdf(arguments[1], arguments[2]);
    if (!result.ok) {
        std::fprintf(stderr, "lumetra-manual-pdf: %s\n", qPrintable(result.error));
        return 1;
    }
    std::printf("lumetra-manual-pdf: %s: \"%s\", %d page(s)\n", qPrintable(arguments[2]),
                qPrintable(result.title), result.pages);
    return 0;
}
