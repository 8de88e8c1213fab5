// The Qt printer takes the paper chosen in the setup: its page grows with the paper, and the
// PDF it writes has the paper's size, turned for landscape (read back with pdfinfo).
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <cstdio>
#include <string>

#include "qt/qtprinter.h"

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

TEST(QtPrinterPaper, ThePageAndThePdfFollowThePaperChosen) {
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

}  // namespace
}  // namespace vantrel
