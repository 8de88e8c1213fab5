// Leader in the real main window, offscreen: the text typed first, then the arrow tip, the
// shoulder and the side; the caption asks for each in turn, also when a click takes the place
// of the text.
#include <gtest/gtest.h>

#include <QApplication>

#include "support/qt/window_driver.h"

namespace vantrel {
namespace {

bool Asks(const test::WindowDriver& win, const std::string& prompt) {
    return win.Title().find("Current Function: Leader " + prompt) != std::string::npos;
}

TEST(LeaderEndToEnd, TheCaptionAsksForTheTextThenEachPointInTurn) {
    test::WindowDriver win;
    win.DrawLine({100, 100}, {300, 100});
    win.Button("funkdl");
    EXPECT_TRUE(Asks(win, "(Enter leader text:)")) << win.Title();
    win.TypeIntoEntry("NOTE");
    QApplication::processEvents();
    EXPECT_TRUE(Asks(win, "(Enter beginning point of leader:)")) << win.Title();
    win.MoveTo({400, 300});
    EXPECT_TRUE(Asks(win, "(Enter beginning point of leader:)")) << win.Title();
    win.ClickAt({400, 300});
    EXPECT_TRUE(Asks(win, "(Enter shoulder point:)")) << win.Title();
    win.ClickAt({500, 200});
    EXPECT_TRUE(Asks(win, "(Enter text location(left or right):)")) << win.Title();
    win.ClickAt({560, 200});
    EXPECT_EQ(win.Live(kLeader), 1);
    EXPECT_TRUE(Asks(win, "(Enter leader text:)")) << win.Title();

    // A click in place of the text: a leader without text, and the caption asks for its tip.
    win.ClickAt({400, 450});
    EXPECT_TRUE(Asks(win, "(Enter beginning point of leader:)")) << win.Title();
    win.ClickAt({420, 450});
    EXPECT_TRUE(Asks(win, "(Enter shoulder point:)")) << win.Title();
}

}  // namespace
}  // namespace vantrel
