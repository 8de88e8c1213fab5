// Global Edit's lines come from an input box, where anything can be pasted: they come in as
// every text does. A control character (a pasted line break or tab) is a blank, so the line
// sought is found as the drawing holds it and the replacement is what the window shows and
// the file keeps; a replacement longer than a text holds is cut to it with a word saying how
// much was kept. What the change leaves, Save Drawing then Open Drawing gives back exactly,
// and Undo gives back what was there.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "app/undoredo.h"
#include "core/cp1252.h"
#include "support/drawing.h"
#include "text/text.h"
#include "wiring/entrybox.h"
#include "wiring/events.h"

namespace vantrel::test {
namespace {

std::string Repeat(const std::string& piece, std::size_t n) {
    std::string s;
    s.reserve(piece.size() * n);
    for (std::size_t i = 0; i < n; ++i) s += piece;
    return s;
}

const std::string kOmega = "\xCE\xA9";  // outside Windows-1252: seven bytes in a file

class GlobalEditInput : public FilesTest {
protected:
    void SetUp() override {
        FilesTest::SetUp();
        p.surface.record = false;
        BindMainFormEvents(v);
        v.frm.Command8.Caption = "Ortho/Off";
    }
    // Place Text of `line` at (x, y), as pasted into the entry box and entered.
    int Place(const std::string& line, float x, float y) {
        v.CurStep = 0;
        v.CurFunction = v.ReturnFunction = "Place Text";
        PicMouseDown(v, MouseButton::Left, 0, x, y);
        EntryEdited(v, line, true);
        EntryKeyPress(v, kKeyEnter);
        return v.EntityCount - 1;
    }
    // The text of the only text the drawing shows.
    std::string ShownText() const {
        std::string out;
        int n = 0;
        for (int s = 1; s < v.EntityCount; ++s)
            if (v.ent.EntType[s] == kText && v.ent.EntState[s] == EntStateCode::On) out = v.ent.EntText[s], ++n;
        EXPECT_EQ(n, 1);
        return out;
    }
};

::testing::AssertionResult Same(const std::string& held, const std::string& expected) {
    if (held == expected) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "held " << held.size() << " bytes beginning \"" << held.substr(0, 20)
                                         << "\", expected " << expected.size() << " beginning \""
                                         << expected.substr(0, 20) << "\"";
}

TEST_F(GlobalEditInput, PastedLinesComeInAsEveryTextAndReopenAsShown) {
    struct Case {
        const char* what;
        std::string sought, replacement;  // as pasted into the input boxes
        std::string kept;                 // what the text then holds
        std::optional<std::size_t> cutAfter;  // the characters the message gives, when cut
    } cases[] = {
        {"control characters as blanks", "one\ntwo", "a\tb\r\nc\x7F", "a b  c ", std::nullopt},
        {"a NUL as a blank", "one\ttwo", std::string("x\0y", 3), "x y", std::nullopt},
        {"as long as a text holds", "one two", std::string(kMostTextChars, 'x'), std::string(kMostTextChars, 'x'),
         std::nullopt},
        {"longer than a text holds", "one two", std::string(70000, 'x'), std::string(kMostTextChars, 'x'),
         kMostTextChars},
        {"outside the code page", "one two", Repeat(kOmega, 10000), Repeat(kOmega, kMostTextChars / 7),
         kMostTextChars / 7},
        {"line breaks past the bound", "one two", std::string(70000, '\n'), std::string(kMostTextChars, ' '),
         kMostTextChars},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        v.EntityCount = 1;
        p.dialogs.messages.clear();
        Place("one\ttwo", 100, 100);  // held as "one two"
        ASSERT_EQ(ShownText(), "one two");
        const auto group = v.NextUndoGroup;
        p.dialogs.inputAnswers = {c.sought, c.replacement};
        ASSERT_TRUE(MenuClick(v, "tk20"));
        std::vector<std::string> told;
        if (c.cutAfter) told.push_back(ReplacementCutMessage(*c.cutAfter));
        told.push_back("1 text lines changed.");
        EXPECT_EQ(p.dialogs.messages, told);
        EXPECT_TRUE(Same(ShownText(), c.kept));
        EXPECT_EQ(v.NextUndoGroup, group + 1);

        const std::string path = In("edited.vx9");
        SaveThroughMenu(path);
        v.EntityCount = 1;
        p.dialogs.messages.clear();
        OpenThroughMenu(path);
        EXPECT_TRUE(p.dialogs.messages.empty());
        EXPECT_TRUE(Same(ShownText(), c.kept)) << "reopened";
    }
}

TEST_F(GlobalEditInput, UndoGivesBackTheLineReplacedAndNothingIsToldWithoutAMatch) {
    Place("one two", 100, 100);
    p.dialogs.inputAnswers = {"one\ttwo", std::string(70000, 'x')};
    ASSERT_TRUE(MenuClick(v, "tk20"));
    ASSERT_TRUE(Same(ShownText(), std::string(kMostTextChars, 'x')));
    UndoClick(v);
    EXPECT_EQ(ShownText(), "one two");
    // No line matches: only that is said, even of a replacement that would be cut.
    p.dialogs.messages.clear();
    p.dialogs.inputAnswers = {"three", std::string(70000, 'x')};
    ASSERT_TRUE(MenuClick(v, "tk20"));
    EXPECT_EQ(p.dialogs.messages, std::vector<std::string>{"No matching text line found."});
    EXPECT_EQ(ShownText(), "one two");
}

}  // namespace
}  // namespace vantrel::test
