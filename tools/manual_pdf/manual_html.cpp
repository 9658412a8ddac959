// SPDX-License-Identifier: GPL-3.0-or-later
#include "manual_html.h"

#include <QBuffer>
#include <QImage>
#include <QRegularExpression>
#include <QSaveFile>
#include <QTextDocument>
#include <QUrl>

namespace manual_html {
namespace {

// The picture the document holds for `name`, as a data: URL; empty when it holds none.
QString DataUrl(const QTextDocument& document, const QString& name) {
    // The key must be the URL made from the same name that LoadManual passed to addResource, or
    // the lookup finds no picture.
    const QImage image =
        document.resource(QTextDocument::ImageResource, QUrl(name)).value<QImage>();
    if (image.isNull())
        return {};
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    // Encoded again as PNG whatever the source file was, so the one media type in the prefix below
    // fits each picture.
    if (!image.save(&buffer, "PNG"))
        return {};
    return QStringLiteral("data:image/png;base64,") + QString::fromLatin1(png.toBase64());
}

} // namespace

manual_pdf::RenderResult RenderManualHtml(const QString& markdownPath, const QString& htmlPath) {
    manual_pdf::RenderResult result;
    QTextDocument document;
    const manual_pdf::LoadProblems problems = manual_pdf::LoadManual(markdownPath, document);
    if (!problems.Ok()) {
        result.error = problems.Describe(markdownPath);
        return result;
    }
    // Changes the size shown, not the pixels embedded later: a 1920 x 1080 picture is shown at 960
    // x 540. The height limit of 3840 matters only for very tall pictures.
    manual_pdf::FitImages(document, kMaxImageWidth, kMaxImageWidth * 4);
    result.title = manual_pdf::TitleOf(document);
    document.setMetaInformation(QTextDocument::DocumentTitle, result.title);

    QString html = document.toHtml();
    // Every picture is one the manual loaded (LoadManual fails otherwise).
    static const QRegularExpression kImage(QStringLiteral("<img src=\"([^\"]*)\""));
    // Built as a second string, because the match offsets refer to html and would shift if the
    // long data URLs were put into it.
    QString embedded;
    qsizetype last = 0;
    for (auto it = kImage.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        const QString name = match.captured(1);
        const QString url = DataUrl(document, name);
        if (url.isEmpty()) {
            result.error = QStringLiteral("%1: the picture %2 cannot be put into the HTML")
                               .arg(markdownPath, name);
            return result;
        }
        // Copies what lies between the previous address and this one. Only group 1 is replaced, so
        // the quotes and the attributes after them, such as the width, stay.
        embedded += QStringView(html).mid(last, match.capturedStart(1) - last);
        embedded += url;
        last = match.capturedEnd(1);
    }
    // The rest after the last picture; with no picture, last is still 0 and the whole text is
    // copied.
    embedded += QStringView(html).mid(last);

    QSaveFile file(htmlPath);
    // The target is replaced by commit alone; a return before it drops the temporary file and
    // leaves an existing one as it was.
    if (!file.open(QIODevice::WriteOnly) || file.write(embedded.toUtf8()) < 0 || !file.commit()) {
        result.error = QStringLiteral("cannot write %1: %2").arg(htmlPath, file.errorString());
        return result;
    }
    result.ok = true;
    return result;
}

} // namespace manual_html
