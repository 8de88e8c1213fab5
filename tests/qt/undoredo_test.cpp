// Undo and Redo in the real main window, offscreen: two Rotates of different lines, then
// Undo, Redo, Undo, Undo from the menu bar take both back; the entity table and the drawing
// area as the user sees it show the two lines where they were drawn and no turned copy.
#include <gtest/gtest.h>

#include <QImage>
#include <QWidget>

#include "support/qt/window_driver.h"

namespace vantrel {
namespace {

struct UndoWindow : test::WindowDriver {
    // Selects the line by a window round it and turns it a quarter turn about `centre`.
    void Rotate(QPointF corner1, QPointF corner2, QPointF centre) {
        SelectByWindow(corner1, corner2);
        RightClickAt({760, 560});
        w->ClickMenu("editsrotate");
        ClickAt(centre);
        TypeIntoEntry("90");
    }
    // Whether the drawing area as shown has ink within a pixel of the middle of a stored line.
    bool Shown(const QImage& screen, int slot) const {
        const auto& e = v->ent;
        const QPointF m = Pixel((e.EntX1[slot] + e.EntX2[slot]) / 2.0,
                                (e.EntY1[slot] + e.EntY2[slot]) / 2.0);
        const QRgb background = screen.pixel(790, 590);
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy)
                if (screen.pixel(static_cast<int>(m.x()) + dx, static_cast<int>(m.y()) + dy) !=
                    background)
                    return true;
        return false;
    }
    QImage Screen() const { return Pic()->grab().toImage(); }
};

TEST(UndoRedoEndToEnd, UndoAfterARedoWalksBackPastTheRedoneEdit) {
    UndoWindow win;
    Vary& v = *win.v;
    win.DrawLine({200, 200}, {400, 200});
    win.DrawLine({500, 450}, {700, 450});
    ASSERT_EQ(v.EntityCount, 3);
    win.Rotate({150, 150}, {450, 250}, {200, 200});  // A
    win.Rotate({450, 400}, {750, 500}, {500, 450});  // B
    ASSERT_EQ(v.EntityCount, 5);
    const int a = 3, b = 4;
    {
        const QImage screen = win.Screen();
        ASSERT_TRUE(win.Shown(screen, a));
        ASSERT_TRUE(win.Shown(screen, b));
        ASSERT_FALSE(win.Shown(screen, 1));
        ASSERT_FALSE(win.Shown(screen, 2));
    }

    for (const char* item : {"undoit", "redoit", "undoit", "undoit"}) win.w->ClickMenu(item);

    EXPECT_EQ(v.ent.EntState[1], EntStateCode::On);
    EXPECT_EQ(v.ent.EntState[2], EntStateCode::On);
    EXPECT_EQ(v.ent.EntState[a], EntStateCode::Out);
    EXPECT_EQ(v.ent.EntState[b], EntStateCode::Out);
    QImage screen = win.Screen();
    EXPECT_TRUE(win.Shown(screen, 1));
    EXPECT_TRUE(win.Shown(screen, 2));
    EXPECT_FALSE(win.Shown(screen, a)) << "the first Rotate is undone";
    EXPECT_FALSE(win.Shown(screen, b));

    // Redo puts back the step undone last: the first Rotate.
    win.w->ClickMenu("redoit");
    EXPECT_EQ(v.ent.EntState[a], EntStateCode::On);
    EXPECT_EQ(v.ent.EntState[b], EntStateCode::Out);
    screen = win.Screen();
    EXPECT_TRUE(win.Shown(screen, a));
    EXPECT_FALSE(win.Shown(screen, 1));
    EXPECT_TRUE(win.Shown(screen, 2));
    EXPECT_FALSE(win.Shown(screen, b));
}

}  // namespace
}  // namespace vantrel
