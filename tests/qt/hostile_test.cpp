// Small files made to freeze the window, opened in the real main window, offscreen: an arc
// whose end angle is 1e20 and beyond is drawn on the window's own surface as the arc of its
// angles within one turn, and the window answers the next event.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <numbers>
#include <string>

#include "app/repaint.h"
#include "qt/qtsurface.h"
#include "support/qt/window_driver.h"

namespace vantrel {
namespace {

std::string ArcDxf(const std::string& end) {
    return "0\nSECTION\n2\nENTITIES\n0\nARC\n8\n0\n10\n0\n20\n0\n40\n10\n50\n30\n51\n" + end +
           "\n0\nENDSEC\n0\nEOF\n";
}

// What the window shows after Open DXF of `file` and a repaint.
QImage OpenAndShow(const std::string& file) {
    test::WindowDriver win;
    const std::string path = win.folder.path().toStdString() + "/arc.dxf";
    std::ofstream(path, std::ios::binary) << file;
    win.dialogs.messages.clear();  // those of the start
    win.dialogs.openAnswers.push_back(path);
    win.w->ClickMenu("fildxf1");
    QApplication::processEvents();
    EXPECT_EQ(win.Live(kArc), 1);
    EXPECT_TRUE(win.dialogs.messages.empty());
    RedrawAll(*win.v);
    QApplication::processEvents();
    return win.surface.Image().copy();
}

int LitPixels(const QImage& img) {
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) n += (img.pixel(x, y) & 0xFFFFFF) != 0;
    return n;
}

// An end angle of 1e20, 1e39 or +-1e308 degrees shows the picture that the same end reduced
// by whole turns shows.
TEST(HostileFilesInTheWindow, ArcsOfAnyAngleShowAsTheArcWithinOneTurn) {
    for (const char* end : {"1e20", "1e39", "1e308", "-1e308"}) {
        SCOPED_TRACE(end);
        char plain[64];
        std::snprintf(plain, sizeof plain, "%.17g", std::fmod(std::stod(end), 360.0));
        const QImage expected = OpenAndShow(ArcDxf(plain));
        EXPECT_GT(LitPixels(expected), 20);
        EXPECT_TRUE(OpenAndShow(ArcDxf(end)) == expected);
    }
}

// The surface itself takes angles of any size, as the program's own arcs within one turn;
// an angle that is no number draws nothing.
TEST(HostileFilesInTheWindow, TheSurfaceDrawsArcsOfAnyAngleAsWithinOneTurn) {
    const double turn = 2 * std::numbers::pi;
    const double cases[][2] = {{0, 1e20}, {1e20, 0.5}, {-1e308, 1e39}, {2.0, -7.5e15}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c[0]) + " " + std::to_string(c[1]));
        qt::QtSurface plain(200, 200), hostile(200, 200);
        for (qt::QtSurface* s : {&plain, &hostile}) {
            s->SetWorldWindow(WorldWindow{0, 0, 200, 200});
            s->SetInk(kWhite);
            s->SetDash(DashStyle::Solid);
            s->Clear();
        }
        plain.Arc(100, 100, 60, std::fmod(c[0], turn), std::fmod(c[0], turn) + std::fmod(c[1] - c[0], turn));
        hostile.Arc(100, 100, 60, c[0], c[1]);
        EXPECT_GT(LitPixels(plain.Image()), 10);
        EXPECT_TRUE(plain.Image() == hostile.Image());
    }
    qt::QtSurface s(50, 50);
    s.SetInk(kWhite);
    s.Clear();
    s.Arc(25, 25, 10, 0, std::nan(""));
    s.Arc(25, 25, 10, INFINITY, 1);
    EXPECT_EQ(LitPixels(s.Image()), 0);
}

}  // namespace
}  // namespace vantrel
