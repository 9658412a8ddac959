// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>

#include "manual_pdf.h"

namespace {

const QString kTool = QStringLiteral(LUMETRA_MANUAL_PDF_TOOL);
const QString kFixture = QStringLiteral(LUMETRA_MANUAL_FIXTURE);
const QString kFixtureTitle = QStringLiteral("Test Manual for the PDF Renderer");
// The fixture's picture, far wider than the text of an A4 page (170 mm: 642 units at 96 dpi).
const QSize kWidePicture(2400, 600);

struct ToolRun {
    int exitCode = -1;
    QString out;
    QString err;
};

ToolRun RunTool(const QStringList& arguments) {
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    process.setProcessEnvironment(environment);
    process.start(kTool, arguments);
    if (!process.waitForFinished(60000)) {
        process.kill();
        process.waitForFinished();
        return {};
    }
    ToolRun run;
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = QString::fromLocal8Bit(process.readAllStandardOutput());
    run.err = QString::fromLocal8Bit(process.readAllStandardError());
    return run;
}

QByteArray ReadFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

// Each page is an object of type /Page (the tree that holds them is /Pages).
qsizetype PageObjects(const QByteArray& pdf) {
    static const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?![a-zA-Z])"));
    qsizetype count = 0;
    auto matches = page.globalMatch(QString::fromLatin1(pdf));
    while (matches.hasNext()) {
        matches.next();
        ++count;
    }
    return count;
}

// A picture with something on it, so it is not encoded as nothing.
void WritePicture(const QString& path, QSize size) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setPen(QPen(Qt::darkBlue, 8));
    for (int x = 0; x < size.width(); x += 50)
        painter.drawLine(x, 0, size.width() - x, size.height());
    painter.end();
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));
    ASSERT_TRUE(image.save(path));
}

void WriteText(const QString& path, const QString& text) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text.toUtf8());
}

// The fixture manual in a temporary folder, its picture beside it in images/.
class ManualFolder {
public:
    ManualFolder() {
        EXPECT_TRUE(dir_.isValid());
        EXPECT_TRUE(QFile::copy(kFixture, Path(QStringLiteral("manual.md"))));
        WritePicture(Path(QStringLiteral("images/wide.png")), kWidePicture);
    }
    QString Path(const QString& name) const { return dir_.filePath(name); }

private:
    QTemporaryDir dir_;
};

TEST(ManualPdf, TheFixtureBecomesAnA4PdfWithItsPictureFontsAndTitle) {
    ManualFolder folder;
    const QString pdf = folder.Path(QStringLiteral("manual.pdf"));
    const ToolRun run = RunTool({folder.Path(QStringLiteral("manual.md")), pdf});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(run.out.contains(QStringLiteral("1 page(s)"))) << run.out.toStdString();

    const QByteArray bytes = ReadFile(pdf);
    ASSERT_TRUE(bytes.startsWith("%PDF-"));
    EXPECT_TRUE(bytes.trimmed().endsWith("%%EOF")); // written to its end
    EXPECT_EQ(PageObjects(bytes), 1);
    EXPECT_TRUE(bytes.contains("/MediaBox [0 0 595")) << "not A4";
    // The picture is in the file, at its own resolution (shrunk only where it is drawn).
    EXPECT_TRUE(bytes.contains("/Subtype /Image"));
    EXPECT_TRUE(bytes.contains(QByteArray("/Width ") + QByteArray::number(kWidePicture.width())));
    // The title is the first heading, in UTF-16 with its byte order mark.
    QByteArray title("\xFE\xFF", 2);
    for (QChar c : kFixtureTitle) {
        title.append(static_cast<char>(c.unicode() >> 8));
        title.append(static_cast<char>(c.unicode() & 0xFF));
    }
    EXPECT_TRUE(bytes.contains("/Title (" + title + ")"));
    // The body, the headings and the code each in their own Liberation family, when present.
    const QStringList families = QFontDatabase::families();
    for (const char* family : {"Liberation Serif", "Liberation Sans", "Liberation Mono"}) {
        if (!families.contains(QString::fromLatin1(family)))
            continue;
        const QByteArray baseFont =
            QByteArray("/BaseFont /") + QByteArray(family).replace(' ', QByteArray());
        EXPECT_TRUE(bytes.contains(baseFont)) << family;
    }
}

// A manual of 30 sections, each with text, a list, a table, a code block and a picture wider
// than the page, as the real manual has.
QString LongManual(QTemporaryDir& dir) {
    WritePicture(dir.filePath(QStringLiteral("images/wide.png")), kWidePicture);
    QString markdown = QStringLiteral("# A Long Manual\n\n");
    for (int section = 1; section <= 30; ++section) {
        markdown += QStringLiteral("## Section %1\n\n").arg(section);
        markdown += QStringLiteral("A paragraph of the section that goes on for a while, so that "
                                   "it wraps over more than one line of the page. ")
                        .repeated(3) +
                    QStringLiteral("\n\n![The window](images/wide.png)\n\n"
                                   "1. the first step;\n2. the second step.\n\n"
                                   "| Setting | Value |\n| --- | --- |\n| a | 1 |\n| b | 2 |\n\n"
                                   "```\nline one\nline two\n```\n\n");
    }
    const QString source = dir.filePath(QStringLiteral("long.md"));
    WriteText(source, markdown);
    return source;
}

TEST(ManualPdf, ALongIllustratedManualRunsOverManyPagesWithNothingLeftOut) {
    QTemporaryDir dir;
    const QString source = LongManual(dir);

    // Every paragraph has its lines once the layout is done.
    QBuffer sink;
    ASSERT_TRUE(sink.open(QIODevice::WriteOnly));
    QPdfWriter writer(&sink);
    manual_pdf::SetUpPages(writer);
    QTextDocument document;
    ASSERT_TRUE(manual_pdf::LayOutManual(source, document, writer).Ok());
    const int laidOutPages = document.pageCount();
    EXPECT_EQ(manual_pdf::BlocksWithoutLines(document), 0);
    // Each section's picture alone takes a third of a page.
    EXPECT_GT(laidOutPages, 10);

    const QString pdf = dir.filePath(QStringLiteral("long.pdf"));
    const ToolRun run = RunTool({source, pdf});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    // The pages written are the pages the layout made, which the footers count.
    EXPECT_EQ(PageObjects(ReadFile(pdf)), laidOutPages);
    EXPECT_TRUE(run.out.contains(QStringLiteral("%1 page(s)").arg(laidOutPages)))
        << run.out.toStdString();
}

TEST(ManualPdf, AFaultEndsNonZeroNamesTheFileAndLeavesTheEarlierPdf) {
    struct Case {
        const char* what;
        const char* markdown; // written as manual.md; null: no manual at all
        const char* output;   // relative to the folder
        const char* named;    // the error names this
    } cases[] = {
        {"a missing picture", "# M\n\n![one](images/wide.png)\n\n![two](images/absent.png)\n",
         "manual.pdf", "images/absent.png"},
        {"a picture on a server", "# M\n\n![far](https://example.invalid/far.png)\n", "manual.pdf",
         "https://example.invalid/far.png"},
        {"no manual", nullptr, "manual.pdf", "manual.md"},
        {"an output folder that does not exist", "# M\n\nText.\n", "no-such-folder/manual.pdf",
         "no-such-folder/manual.pdf"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        WritePicture(dir.filePath(QStringLiteral("images/wide.png")), QSize(64, 32));
        const QString source = dir.filePath(QStringLiteral("manual.md"));
        if (c.markdown != nullptr)
            WriteText(source, QString::fromUtf8(c.markdown));
        const QString pdf = dir.filePath(QString::fromLatin1(c.output));
        const QByteArray earlier("%PDF-1.4 the manual of an earlier build");
        if (QFileInfo(pdf).absoluteDir().exists())
            WriteText(pdf, QString::fromLatin1(earlier));

        const ToolRun run = RunTool({source, pdf});
        EXPECT_NE(run.exitCode, 0);
        EXPECT_NE(run.exitCode, -1) << "the tool crashed or hung";
        EXPECT_TRUE(run.err.contains(QString::fromLatin1(c.named))) << run.err.toStdString();
        if (QFileInfo(pdf).absoluteDir().exists()) {
            EXPECT_EQ(ReadFile(pdf), earlier) << "a failed run replaced the manual";
        }
        EXPECT_EQ(QDir(dir.path()).entryList({QStringLiteral("*.pdf*")}, QDir::Files).size(),
                  c.output == QStringLiteral("manual.pdf") ? 1 : 0)
            << "a temporary file was left behind";
    }
}

TEST(ManualPdf, WithoutItsTwoArgumentsTheToolSaysHowToCallIt) {
    const ToolRun run = RunTool({kFixture});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(run.err.contains(QStringLiteral("usage"))) << run.err.toStdString();
}

// The size the picture of each image fragment is given, in document units; the natural size
// when the format names none.
std::vector<QSizeF> ImageSizes(const QTextDocument& document) {
    std::vector<QSizeF> sizes;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            if (!format.isImageFormat())
                continue;
            const QTextImageFormat image = format.toImageFormat();
            const QImage picture =
                document.resource(QTextDocument::ImageResource, QUrl(image.name())).value<QImage>();
            sizes.emplace_back(
                image.hasProperty(QTextFormat::ImageWidth) ? image.width() : picture.width(),
                image.hasProperty(QTextFormat::ImageHeight) ? image.height() : picture.height());
        }
    }
    return sizes;
}

TEST(ManualPdf, PicturesTooLargeForTheBoxShrinkInProportionAndOthersKeepTheirSize) {
    const struct {
        QSize picture;
        QSizeF fitted; // in a box of 500 x 400
    } cases[] = {
        {{2400, 600}, {500, 125}}, // too wide
        {{400, 3000}, {53, 400}},  // too high: 53.3 rounded down
        {{300, 200}, {300, 200}},  // fits
        {{500, 400}, {500, 400}},  // fits exactly
    };
    QTemporaryDir dir;
    QString markdown = QStringLiteral("# Pictures\n\n");
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const QString name = QStringLiteral("images/p%1.png").arg(i);
        WritePicture(dir.filePath(name), cases[i].picture);
        markdown += QStringLiteral("![%1](%2)\n\n").arg(i).arg(name);
    }
    const QString source = dir.filePath(QStringLiteral("pictures.md"));
    WriteText(source, markdown);

    QTextDocument document;
    const manual_pdf::LoadProblems problems = manual_pdf::LoadManual(source, document);
    ASSERT_TRUE(problems.Ok()) << problems.Describe(source).toStdString();
    manual_pdf::FitImages(document, 500, 400);
    const std::vector<QSizeF> sizes = ImageSizes(document);
    ASSERT_EQ(sizes.size(), std::size(cases));
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        EXPECT_EQ(sizes[i], cases[i].fitted) << "picture " << i;
    }
}

TEST(ManualPdf, TheLaidOutManualIsNoWiderThanThePageText) {
    ManualFolder folder;
    QBuffer sink;
    ASSERT_TRUE(sink.open(QIODevice::WriteOnly));
    QPdfWriter writer(&sink);
    manual_pdf::SetUpPages(writer);
    const QSizeF body = manual_pdf::BodySize(writer);

    // Laid out as loaded, the wide picture pushes the text area out: what the fitting is for.
    QTextDocument unfitted;
    unfitted.documentLayout()->setPaintDevice(&writer);
    ASSERT_TRUE(manual_pdf::LoadManual(folder.Path(QStringLiteral("manual.md")), unfitted).Ok());
    unfitted.setPageSize(body);
    ASSERT_GT(unfitted.documentLayout()->documentSize().width(), body.width() * 1.5);

    QTextDocument document;
    ASSERT_TRUE(
        manual_pdf::LayOutManual(folder.Path(QStringLiteral("manual.md")), document, writer).Ok());
    EXPECT_EQ(document.pageSize(), body);
    EXPECT_LE(document.documentLayout()->documentSize().width(), body.width());
    EXPECT_EQ(manual_pdf::TitleOf(document), kFixtureTitle);

    // The code block and the inline code are set in the fixed-pitch family, the headings in
    // the sans-serif one.
    const manual_pdf::Fonts fonts = manual_pdf::ChooseFonts();
    int codeFragments = 0;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QString family = fragment.charFormat().font().family();
            if (block.blockFormat().headingLevel() > 0) {
                EXPECT_EQ(family, fonts.headings) << fragment.text().toStdString();
            }
            if (fragment.text().startsWith(QStringLiteral("Detector Name")) ||
                fragment.text() == QStringLiteral("code")) {
                EXPECT_EQ(family, fonts.code) << fragment.text().toStdString();
                ++codeFragments;
            }
        }
    }
    EXPECT_EQ(codeFragments, 2);
}

} // namespace
