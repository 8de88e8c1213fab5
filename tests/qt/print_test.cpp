// End to end in the real window, offscreen: the Paper Wizard draws a sheet border, File >
// Print puts it with a text into a PDF file at the chosen scale, and poppler's tools read the
// file back: pdftotext finds the text, pdftoppm's picture has ink on the border's lines and
// none elsewhere. The Qt printer takes the paper and margins chosen in the setup: its page
// follows them, and pdfinfo reads the paper's size, turned for landscape, in the PDF it writes.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/binio.h"
#include "core/entity.h"
#include "qt/qtprinter.h"
#include "support/qt/window_driver.h"

namespace vantrel {
namespace {

std::string Shell(const std::string& command) {
    std::string out;
    if (FILE* p = popen(command.c_str(), "r")) {
        char buf[4096];
        std::size_t n;
        while ((n = fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
        pclose(p);
    }
    return out;
}

// A binary greyscale picture (P5) as pdftoppm writes it.
struct Gray {
    int w = 0, h = 0;
    std::vector<unsigned char> px;
    bool Load(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::string magic;
        int maxval = 0;
        in >> magic >> w >> h >> maxval;
        in.get();
        if (magic != "P5" || w <= 0 || h <= 0) return false;
        px.resize(static_cast<std::size_t>(w) * h);
        in.read(reinterpret_cast<char*>(px.data()), static_cast<std::streamsize>(px.size()));
        return static_cast<std::size_t>(in.gcount()) == px.size();
    }
    // Any dark pixel within `r` pixels of (x, y).
    bool InkNear(double x, double y, int r) const {
        for (int yy = static_cast<int>(y) - r; yy <= static_cast<int>(y) + r; ++yy)
            for (int xx = static_cast<int>(x) - r; xx <= static_cast<int>(x) + r; ++xx)
                if (xx >= 0 && yy >= 0 && xx < w && yy < h && px[yy * w + xx] < 128) return true;
        return false;
    }
};

TEST(PrintEndToEnd, PaperWizardThenPrintToAPdfAtTheChosenScale) {
    qt::QtPrinter printer(false);  // no printer here: the page goes into a PDF file
    test::WindowDriver win({.printer = &printer});
    QTemporaryDir& folder = win.folder;
    test::FakeDialogs& dialogs = win.dialogs;
    const std::unique_ptr<Vary>& v = win.v;
    const std::unique_ptr<qt::MainWindow>& w = win.w;

    // A sheet 11 by 8.5 inches with a half-inch border, at scale 1.
    for (const char* a : {"11", "8.5", "0.5", "1"}) dialogs.inputAnswers.push_back(a);
    w->ClickMenu("papwiz");
    ASSERT_EQ(v->EntityCount, 9);

    // A text inside the border, written as a stored text holds it.
    auto& t = v->ent;
    const int s = v->EntityCount++;
    t.EntType[s] = kText;
    t.EntState[s] = EntStateCode::On;
    t.EntX1[s] = 130;
    t.EntY1[s] = 130;
    t.EntX2[s] = 12;  // one inch high
    t.EntText[s] = "VANTREL";
    t.EntFont[s] = "DejaVu Sans";
    t.EntTag[s] = "Regular";
    t.EntColor[s] = 0xFFFF00;
    for (int i = 1; i < v->EntityCount; ++i) t.EntState[i] = EntStateCode::Sel;

    // Print at scale 2: half the paper size. The setup dialog is kept portrait.
    const std::string pdf = folder.filePath("sheet.pdf").toStdString();
    dialogs.printSetupAnswers.push_back(PageSetupChoice{});
    dialogs.inputAnswers.push_back("2");
    dialogs.saveAnswers.push_back(pdf);
    w->ClickMenu("picset");
    ASSERT_EQ(dialogs.saveRequests.size(), 1u);
    EXPECT_EQ(v->PrintRatio, std::stof(v->frm.calc.Text) / 2.0001f);
    for (int i = 1; i < v->EntityCount; ++i) EXPECT_EQ(t.EntState[i], EntStateCode::On);

    std::ifstream file(pdf, std::ios::binary);
    std::string head(4, '\0');
    file.read(head.data(), 4);
    ASSERT_EQ(head, "%PDF");

    EXPECT_NE(Shell("pdftotext '" + pdf + "' -").find("VANTREL"), std::string::npos);

    const std::string base = folder.filePath("page").toStdString();
    const int dpi = 72;
    Shell("pdftoppm -r " + std::to_string(dpi) + " -gray -singlefile '" + pdf + "' '" + base + "'");
    Gray page;
    ASSERT_TRUE(page.Load(base + ".pgm"));

    // Where a drawing point lands: the page transform, then the printable area's corner.
    auto at = [&](double x, double y) {
        const double px = (x * v->PageScale - v->PageOffsetX + printer.PrintableLeftTwips());
        const double py = (y * v->PageScale - v->PageOffsetY + printer.PrintableTopTwips());
        return std::pair<double, double>{px / 1440 * dpi, py / 1440 * dpi};
    };
    // At scale 2.0001 the outer rectangle (120 x 90 drawing units, 10 x 7.5 inches) is
    // 5 x 3.75 inches on paper.
    const auto [ox0, oy0] = at(106, 106);
    const auto [ox1, oy1] = at(226, 196);
    EXPECT_NEAR(ox1 - ox0, 5.0 / 1.00005 * dpi, 0.5);
    EXPECT_NEAR(oy1 - oy0, 3.75 / 1.00005 * dpi, 0.5);

    // Ink along every side of both rectangles.
    for (double f : {0.1, 0.3, 0.5, 0.7, 0.9}) {
        for (const auto& [x, y] :
             {at(106 + 120 * f, 106), at(106 + 120 * f, 196), at(106, 106 + 90 * f),
              at(226, 106 + 90 * f), at(107.5 + 117 * f, 107.5), at(107.5 + 117 * f, 194.5),
              at(107.5, 107.5 + 87 * f), at(224.5, 107.5 + 87 * f)})
            EXPECT_TRUE(page.InkNear(x, y, 1)) << x << "," << y;
    }
    // None inside the inner rectangle away from the text, and none outside the outer one.
    for (const auto& [x, y] : {at(200, 170), at(166, 180), at(215, 120), at(100, 100),
                               at(232, 150), at(166, 202), at(166, 60), at(300, 300)})
        EXPECT_FALSE(page.InkNear(x, y, 2)) << x << "," << y;
    // The text's ink hangs below its point, inside the border.
    bool textInk = false;
    for (double x = 131; x < 160 && !textInk; x += 1) textInk = page.InkNear(at(x, 136).first, at(x, 136).second, 1);
    EXPECT_TRUE(textInk);
}

TEST(QtPrinterPaper, ThePageAndThePdfFollowThePaperAndMarginsChosen) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    struct Case {
        double widthPt, heightPt;
        int orientation;
    };
    const Case cases[] = {
        {841.89, 1190.55, 1},  // A3 upright
        {841.89, 1190.55, 2},  // A3 across
        {612, 792, 1},         // letter
    };
    for (const Case& c : cases) {
        qt::QtPrinter printer(false);
        const std::string pdf =
            folder.filePath(QString("p%1.pdf").arg(&c - cases)).toStdString();
        SCOPED_TRACE(std::to_string(c.widthPt) + " x " + std::to_string(c.heightPt) + ", " +
                     std::to_string(c.orientation));
        printer.SetOutputFile(pdf);
        printer.SetPaperSize(c.widthPt, c.heightPt);
        printer.SetOrientation(c.orientation);
        EXPECT_EQ(printer.Orientation(), c.orientation);

        // The paper across, in twips (Qt gives its layout to the hundredth of an inch), and
        // a printable page inside it.
        const double across = (c.orientation == 2 ? c.heightPt : c.widthPt) * 20;
        const double down = (c.orientation == 2 ? c.widthPt : c.heightPt) * 20;
        EXPECT_NEAR(printer.PaperWidthTwips(), across, 15);
        EXPECT_GT(printer.PageWidthTwips(), across - 1440);
        EXPECT_LE(printer.PageWidthTwips(), across + 15);
        EXPECT_GT(printer.PageHeightTwips(), down - 1440);
        EXPECT_LE(printer.PageHeightTwips(), down + 15);

        // Margins of an inch left and right and half an inch top and bottom, as the page lies.
        printer.SetMargins(72, 36, 72, 36);
        EXPECT_NEAR(printer.PageWidthTwips(), across - 2880, 15);
        EXPECT_NEAR(printer.PageHeightTwips(), down - 1440, 15);
        EXPECT_NEAR(printer.PrintableLeftTwips(), 1440, 15);
        EXPECT_NEAR(printer.PrintableTopTwips(), 720, 15);

        ASSERT_TRUE(printer.BeginDocument());
        printer.Line(0, 0, 1440, 1440);
        ASSERT_TRUE(printer.EndDocument());
        // pdfinfo: "Page size:       842 x 1191 pts (A3)", to the nearest point.
        const std::string info = Shell("pdfinfo '" + pdf + "'");
        const auto at = info.find("Page size:");
        ASSERT_NE(at, std::string::npos) << info;
        double w = 0, h = 0;
        ASSERT_EQ(std::sscanf(info.c_str() + at, "Page size: %lf x %lf", &w, &h), 2) << info;
        EXPECT_NEAR(w, across / 20, 1) << info;
        EXPECT_NEAR(h, down / 20, 1) << info;
    }
}

// A PDF printed onto a link to a private file: the file is replaced whole, keeps its mode, and
// the link stays; nothing else is left in the folder.
TEST(QtPrinterFile, APdfPrintedThroughALinkWritesThePrivateFileItNames) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const std::filesystem::path real = folder.filePath("private.pdf").toStdString();
    const std::filesystem::path link = folder.filePath("sheet.pdf").toStdString();
    std::ofstream(real) << "old";
    std::filesystem::permissions(real, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    std::filesystem::create_symlink(real.filename(), link);
    // A reader that has the old file open goes on reading it whole: the new file replaces
    // it, it is never written over in place.
    std::ifstream held(real);
    qt::QtPrinter printer(false);
    printer.SetOutputFile(link.string());
    ASSERT_TRUE(printer.BeginDocument());
    printer.Line(0, 0, 1440, 1440);
    ASSERT_TRUE(printer.EndDocument());
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    const std::string kept(std::istreambuf_iterator<char>(held), {});
    EXPECT_TRUE(kept == "old") << "the old file now holds " << kept.size() << " bytes";
    EXPECT_NE(Shell("pdfinfo '" + real.string() + "'").find("Pages:"), std::string::npos);
    EXPECT_EQ(std::filesystem::status(real).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    int entries = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(folder.path().toStdString())) ++entries;
    EXPECT_EQ(entries, 2);
}

// A PDF whose file cannot be written: the printer keeps the file writer's message, which
// names what blocks the file, and the old file stays.
TEST(QtPrinterFile, APdfThatCannotBeWrittenKeepsTheWritersMessage) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const std::string pdf = folder.filePath("sheet.pdf").toStdString();
    std::ofstream(pdf) << "old";
    std::filesystem::create_directories(TemporaryPathFor(pdf) + "/held");
    qt::QtPrinter printer(false);
    printer.SetOutputFile(pdf);
    ASSERT_TRUE(printer.BeginDocument());
    printer.Line(0, 0, 1440, 1440);
    EXPECT_FALSE(printer.EndDocument());
    EXPECT_EQ(printer.FileError(), "Cannot write " + pdf + ": the name " + TemporaryPathFor(pdf) +
                                       ", which the save needs for its temporary file, is taken by a folder. "
                                       "Remove it, or save under another name.");
    std::ifstream in(pdf);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "old");
}

// The Qt printer's batched strokes: a polyline joins its points in turn and no more, a batch
// of lines draws each line and leaves the gaps between them blank, and line work after a
// text lands where it would without the text.
TEST(QtPrinterStrokes, BatchesDrawTheirStrokesAndNothingBetween) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    qt::QtPrinter printer(false);
    const std::string pdf = folder.filePath("strokes.pdf").toStdString();
    printer.SetOutputFile(pdf);
    ASSERT_TRUE(printer.BeginDocument());
    printer.SetPenWidth(6);
    const PrintPoint corner[] = {{1440, 1440}, {4320, 1440}, {4320, 4320}};
    printer.Polyline(corner, 3);
    // Two joined pieces, a gap, one piece; then a lone piece elsewhere.
    const PrintPoint pieces[] = {{1440, 7200}, {2880, 7200}, {2880, 7200}, {4320, 7200},
                                 {5760, 7200}, {7200, 7200}, {1440, 8640}, {2880, 8640}};
    printer.Lines(pieces, 4);
    printer.Text("T", 5760, 1440, 30, PrintFont{"DejaVu Sans", 100, false, false});
    printer.Line(1440, 10080, 7200, 10080);
    ASSERT_TRUE(printer.EndDocument());

    const std::string base = folder.filePath("strokes").toStdString();
    const int dpi = 72;
    Shell("pdftoppm -r " + std::to_string(dpi) + " -gray -singlefile '" + pdf + "' '" + base + "'");
    Gray page;
    ASSERT_TRUE(page.Load(base + ".pgm"));
    auto at = [&](double x, double y) {
        return std::pair<double, double>{(x + printer.PrintableLeftTwips()) / 1440 * dpi,
                                         (y + printer.PrintableTopTwips()) / 1440 * dpi};
    };
    for (const auto& [x, y] : {at(2160, 1440), at(4320, 2880), at(2160, 7200), at(3600, 7200),
                               at(6480, 7200), at(2160, 8640), at(4320, 10080)})
        EXPECT_TRUE(page.InkNear(x, y, 1)) << x << "," << y;
    // Not the polyline's closing side, not the gap, not between the batch's last two pieces.
    for (const auto& [x, y] : {at(2880, 2880), at(5040, 7200), at(4320, 7920), at(2160, 9360)})
        EXPECT_FALSE(page.InkNear(x, y, 2)) << x << "," << y;
}

}  // namespace
}  // namespace vantrel

namespace vantrel {
namespace {

// A text of 65,535 characters across the page's left edge, and one from within the page off
// its right edge: only the part over the printable area reaches Qt, and the page is inked
// along the line up to both edges.
TEST(QtPrinterLongText, OnlyThePartOverThePageIsPrintedAndItReachesBothEdges) {
    std::string text;
    for (int k = 0; text.size() < 65535; ++k) text += std::to_string(100000 + k) + "x";
    text.resize(65535);
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    qt::QtPrinter printer(false);
    const std::string pdf = folder.filePath("long.pdf").toStdString();
    printer.SetOutputFile(pdf);
    ASSERT_TRUE(printer.BeginDocument());
    const PrintFont font{"DejaVu Sans", 100, false, false};
    printer.Text(text, -2000000, 1440, 0, font);
    printer.Text(text, 1440, 4320, 0, font);
    const std::size_t printed = printer.TextUnitsPrinted();
    ASSERT_TRUE(printer.EndDocument());
    EXPECT_GT(printed, 0u);
    // The page is some 8 inches wide: at 600 dots to the inch and 60 dots a character, some
    // 80 characters cross it, with a margin of a few characters each side.
    EXPECT_LT(printed, 2 * 200u);

    const std::string base = folder.filePath("long").toStdString();
    const int dpi = 72;
    Shell("pdftoppm -r " + std::to_string(dpi) + " -gray -singlefile '" + pdf + "' '" + base + "'");
    Gray page;
    ASSERT_TRUE(page.Load(base + ".pgm"));
    auto at = [&](double x, double y) {
        return std::pair<double, double>{(x + printer.PrintableLeftTwips()) / 1440 * dpi,
                                         (y + printer.PrintableTopTwips()) / 1440 * dpi};
    };
    const double right = printer.PageWidthTwips();
    for (const auto& [x, y] : {at(60, 1540), at(right - 60, 1540), at(right - 60, 4420)})
        EXPECT_TRUE(page.InkNear(x, y, 3)) << x << "," << y;
}

}  // namespace
}  // namespace vantrel
