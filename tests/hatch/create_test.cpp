// Create Hatch: a name typed into the entry box and two corners clicked turn the selected
// lines, circles, arcs and points into rows of a new pattern.
#include <gtest/gtest.h>

#include <optional>

#include "core/cp1252.h"
#include "core/textroom.h"
#include "hatch/hatch_fixture.h"
#include "hatch/texts.h"

namespace vantrel::test {
namespace {

struct CreateHatch : ::testing::Test, HatchDrawing {
    Vary& h = *v;
    void Select(std::initializer_list<int> slots) {
        for (int s : slots) h.ent.EntState[s] = EntStateCode::Sel;
        RedrawAll(h);
    }
};

TEST_F(CreateHatch, SelectedElementsBecomeRowsRelativeToTheFirstCorner) {
    const int line = Line(100, 110, 110, 100);
    h.ent.EntStyle[line] = 3;
    const int ellipse = Add(kEllipse);
    const int circle = Circle(105, 105, 2);
    const int point = Add(kPoint);
    h.ent.EntX1[point] = 101, h.ent.EntY1[point] = 102, h.ent.EntStyle[point] = 2;
    const int text = Add(kText);
    const int arc = Arc(100, 100, 5, 0.5, 2.0);
    Select({line, ellipse, circle, point, text, arc});
    Use("Line");
    Menu("ht5");
    EXPECT_EQ(h.CurFunction, "Create Hatch");
    TypeEnter("Grid");
    EXPECT_EQ(h.CurStep, 1);
    EXPECT_EQ(h.CurHatch, "Grid");
    LeftClick(100, 100);
    LeftClick(120, 130);
    ASSERT_EQ(h.HatchLibCount, 4);
    for (int r = 0; r < 4; ++r) {
        EXPECT_EQ(h.HatchLibName[r], "Grid");
        EXPECT_EQ(h.HatchLibCellWidth[r], 20);
        EXPECT_EQ(h.HatchLibCellHeight[r], 30);
    }
    // In slot order: the line, the circle, the point, the arc.
    EXPECT_EQ(h.HatchLibType[0], kLine);
    EXPECT_EQ(h.HatchLibX1[0], 0);
    EXPECT_EQ(h.HatchLibY1[0], 10);
    EXPECT_EQ(h.HatchLibX2[0], 10);
    EXPECT_EQ(h.HatchLibY2[0], 0);
    EXPECT_NEAR(h.HatchLibAngle1[0], std::atan(1.0), 1e-7);  // up and to the right
    EXPECT_EQ(h.HatchLibLineStyle[0], 3);
    EXPECT_EQ(h.HatchLibType[1], kCircle);
    EXPECT_EQ(h.HatchLibX1[1], 5);
    EXPECT_EQ(h.HatchLibRadius[1], 2);
    EXPECT_EQ(h.HatchLibType[2], kPoint);
    EXPECT_EQ(h.HatchLibX1[2], 1);
    EXPECT_EQ(h.HatchLibY1[2], 2);
    EXPECT_EQ(h.HatchLibLineStyle[2], 0);  // whatever the point's own style
    EXPECT_EQ(h.HatchLibType[3], kArc);
    EXPECT_EQ(h.HatchLibAngle1[3], 0.5);
    EXPECT_EQ(h.HatchLibAngle2[3], 2.0);
    EXPECT_EQ(h.HatchLibX2[3], h.ent.EntX2[arc] - 100);
    // The drawing is unchanged, deselected, the function back, the list offering the name.
    for (int s : {line, ellipse, circle, point, text, arc}) EXPECT_EQ(h.ent.EntState[s], EntStateCode::On);
    EXPECT_EQ(h.EntityCount, arc + 1);
    EXPECT_EQ(h.CurFunction, "Line");
    EXPECT_EQ(h.frm.Label3.Caption, "Select Hatch");
    EXPECT_EQ(h.frm.List1.Items, std::vector<std::string>{"Grid"});
    EXPECT_EQ(h.CurHatch, "Grid");
}

// Fault mended: corners clicked lower-right first stored a negative cell, which Place Hatch
// then refused for every boundary. The cell is the rectangle of the two corners, in either
// order, its points taken from its upper-left corner.
TEST_F(CreateHatch, TheCellIsTheRectangleOfTheCornersInEitherOrder) {
    struct Case {
        const char* what;
        float x1, y1, x2, y2;
    } cases[] = {
        {"upper-left first", 100, 100, 120, 130},
        {"lower-right first", 120, 130, 100, 100},
        {"lower-left first", 100, 130, 120, 100},
        {"upper-right first", 120, 100, 100, 130},
    };
    int row = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int line = Line(110, 100, 100, 110);
        Select({line});
        Menu("ht5");
        h.frm.entry.Set("");
        TypeEnter(std::string("Cell ") + c.what);
        LeftClick(c.x1, c.y1);
        LeftClick(c.x2, c.y2);
        ASSERT_EQ(h.HatchLibCount, row + 1);
        EXPECT_EQ(h.HatchLibCellWidth[row], 20);
        EXPECT_EQ(h.HatchLibCellHeight[row], 30);
        EXPECT_EQ(h.HatchLibX1[row], 10);
        EXPECT_EQ(h.HatchLibY1[row], 0);
        EXPECT_EQ(h.HatchLibX2[row], 0);
        EXPECT_EQ(h.HatchLibY2[row], 10);
        EXPECT_NEAR(h.HatchLibAngle1[row], 3.1415927 + std::atan(1.0), 1e-7);
        EXPECT_TRUE(dialogs.messages.empty());
        ++row;
    }
}

// A cell without width or height is refused at once with a message; nothing is stored, the
// selection stays, and the next click is taken as the second corner again.
TEST_F(CreateHatch, ACellWithoutWidthOrHeightIsRefused) {
    struct Case {
        const char* what;
        float x2, y2;
    } cases[] = {{"one point", 100, 100}, {"no width", 100, 130}, {"no height", 120, 100}};
    int rows = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        dialogs.messages.clear();
        const int line = Line(110, 100, 100, 110);
        Select({line});
        Use("Line");
        Menu("ht5");
        h.frm.entry.Set("");
        TypeEnter(std::string("Flat ") + c.what);
        LeftClick(100, 100);
        LeftClick(c.x2, c.y2);
        EXPECT_EQ(dialogs.messages, std::vector<std::string>{hatchtext::kNoCell});
        EXPECT_EQ(h.HatchLibCount, rows) << "nothing stored";
        EXPECT_EQ(h.CurFunction, "Create Hatch");
        EXPECT_EQ(h.CurStep, 2);
        EXPECT_EQ(h.CurPrompt, "(Enter lower-right corner of hatch:)");
        EXPECT_EQ(h.ent.EntState[line], EntStateCode::Sel);
        // A proper second corner then makes the pattern.
        LeftClick(120, 130);
        ASSERT_EQ(h.HatchLibCount, rows + 1);
        EXPECT_EQ(h.HatchLibCellWidth[rows], 20);
        EXPECT_EQ(h.HatchLibCellHeight[rows], 30);
        EXPECT_EQ(h.CurFunction, "Line");
        EXPECT_EQ(h.ent.EntState[line], EntStateCode::On);
        ++rows;
    }
}

TEST_F(CreateHatch, NamesAlreadyInTheLibraryAreRefusedRemovedRowsIncluded) {
    Row("Taken", kLine, 0, 0, 1, 1, 1, 1);
    Row(kNoHatch, kLine, 0, 0, 1, 1, 1, 1);
    Select({Line(0, 0, 1, 1)});
    Menu("ht5");
    for (const char* name : {"Taken", "??????"}) {
        h.frm.entry.Set("");
        TypeEnter(name);
        EXPECT_EQ(h.frm.entry.Text, hatchtext::kNameExists) << name;
        EXPECT_EQ(h.CurStep, 0);
        EXPECT_EQ(h.CurHatch, kNoHatch);
        EXPECT_EQ(h.Focus, "entry");
    }
    h.frm.entry.Set("");
    TypeEnter("taken");  // names differ by case
    EXPECT_EQ(h.CurHatch, "taken");
    EXPECT_EQ(h.CurStep, 1);
}

TEST_F(CreateHatch, NothingSelectedDoesNotStart) {
    Line(0, 0, 1, 1);
    Menu("ht5");
    EXPECT_TRUE(dialogs.Shown("Nothing selected!"));
    EXPECT_EQ(h.CurFunction, "Line");
}

// The library's reader takes pattern names back within the bound of a drawing's text, the
// names of the rows the library holds counted first, each row keeping its pattern's name.
// Create refuses, whole and with a message, a pattern whose long name would take the library
// past it; what it allows, Hatch > Save then Hatch > Open into a library opened as it stood
// gives back whole.
struct CreateHatchNames : FilesTest {
    HatchDrawing d;
    Vary& h = *d.v;

    // Creates a pattern of the first `rows` of `lines`, its name entered in the entry box.
    void Create(const std::vector<int>& lines, std::size_t rows, const std::string& name) {
        for (std::size_t i = 0; i < lines.size(); ++i)
            h.ent.EntState[lines[i]] = i < rows ? EntStateCode::Sel : EntStateCode::On;
        RedrawAll(h);
        d.Use("Line");
        d.Menu("ht5");
        h.frm.entry.Set(name);
        EntryKeyPress(h, kKeyEnter);
        ASSERT_EQ(h.CurStep, 1);
        d.LeftClick(0, 0);
        d.LeftClick(100, 100);
    }
};

TEST_F(CreateHatchNames, APatternPastTheBoundIsRefusedAndWhatIsAllowedReopensWhole) {
    // The library as it stands: one pattern of rows named with the longest name, and one of
    // two rows, leaving `room` bytes of the bound.
    const std::string longest(kMostTextChars, 'L');
    const std::size_t fill = kMostDrawingTextBytes / kMostTextChars - 1;
    const std::size_t afterFill = kMostDrawingTextBytes - fill * kMostTextChars;
    auto omegas = [](int n) {
        std::string s;
        for (int i = 0; i < n; ++i) s += "\xCE\xA9";  // seven bytes in a file
        return s;
    };
    struct Case {
        const char* what;
        std::string name;
        std::size_t rows;
        bool allowed;
        std::size_t room = 999;
    } cases[] = {
        {"a row filling the room", std::string(999, 'c'), 1, true},
        {"a row a byte past it", std::string(1000, 'c'), 1, false},
        {"three rows filling it", std::string(333, 'e'), 3, true},
        {"three rows past it", std::string(334, 'e'), 3, false},
        {"rows of short names past it", std::string(64, 's'), 40, true},
        {"short names when the room is spent", std::string(64, 's'), 40, true, 11},
        {"a longer name then", std::string(65, 's'), 1, false, 11},
        {"64 characters outside the code page", omegas(64), 40, true},
        {"65 of them in rows within the room", omegas(65), 2, true},
        {"65 of them in rows past it", omegas(65), 3, false},
        {"a file form longer than the room", omegas(150), 1, false},
    };
    std::vector<int> lines;
    for (int i = 0; i < 40; ++i) lines.push_back(d.Line(10, 10.0f + i, 20, 10.0f + i));
    const int held = static_cast<int>(fill + 2);

    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string pad((afterFill - c.room) / 2, 'p');
        ASSERT_EQ(2 * pad.size(), afterFill - c.room);
        ASSERT_LE(pad.size(), kMostTextChars);
        h.HatchLibCount = 0;
        for (std::size_t r = 0; r < fill; ++r) d.Row(longest, kLine, 0, 0, 1, 1, 5, 5);
        for (int r = 0; r < 2; ++r) d.Row(pad, kLine, 0, 0, 1, 1, 5, 5);
        h.CurHatch = longest;
        ASSERT_TRUE(SaveHatchFile(h, In("full.vxh")));
        h.CurHatch = pad;
        ASSERT_TRUE(SaveHatchFile(h, In("pad.vxh")));
        d.dialogs.messages.clear();

        Create(lines, c.rows, c.name);
        EXPECT_EQ(h.CurFunction, "Line");
        if (!c.allowed) {
            EXPECT_EQ(d.dialogs.messages, std::vector<std::string>{hatchtext::NamesFullMessage()});
            EXPECT_EQ(h.HatchLibCount, held) << "nothing kept";
            EXPECT_EQ(h.ent.EntState[lines[0]], EntStateCode::Sel) << "the selection stays";
            continue;
        }
        EXPECT_TRUE(d.dialogs.messages.empty());
        ASSERT_EQ(h.HatchLibCount, held + static_cast<int>(c.rows));
        h.CurHatch = c.name;
        ASSERT_TRUE(SaveHatchFile(h, In("made.vxh")));
        // A fresh library opened as the one the pattern was made in stood, then the pattern.
        h.HatchLibCount = 0;
        for (const char* file : {"full.vxh", "pad.vxh", "made.vxh"}) ASSERT_TRUE(OpenHatchFile(h, In(file)));
        EXPECT_TRUE(d.dialogs.messages.empty()) << (d.dialogs.messages.empty() ? "" : d.dialogs.messages[0]);
        ASSERT_EQ(h.HatchLibCount, held + static_cast<int>(c.rows));
        int whole = 0;
        for (int r = held; r < h.HatchLibCount; ++r) whole += h.HatchLibName[r] == c.name;
        EXPECT_EQ(whole, static_cast<int>(c.rows));
        EXPECT_TRUE(h.HatchLibName[0] == longest && h.HatchLibName[held - 1] == pad);
    }
}

// The name comes in as every name does: a control character as a blank; a name longer than a
// file keeps cut to it, with a word.
TEST_F(CreateHatchNames, TheNameIsCleanedAndCutLikeOtherNames) {
    const int line = d.Line(10, 10, 20, 10);
    struct Case {
        const char* what;
        std::string typed, kept;
        std::optional<std::string> told;
    } cases[] = {
        {"a tab and a line break", "a\tb\nc", "a b c", std::nullopt},
        {"longer than a file keeps", std::string(70000, 'n'), std::string(kMostTextChars, 'n'), hatchtext::kNameCut},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        h.HatchLibCount = 0;
        d.dialogs.messages.clear();
        h.ent.EntState[line] = EntStateCode::Sel;
        d.Menu("ht5");
        // As the name reaches the command when it was not typed into the entry box.
        h.CurHatch = c.typed;
        h.CurStep = 1;
        d.LeftClick(0, 0);
        d.LeftClick(100, 100);
        ASSERT_EQ(h.HatchLibCount, 1);
        EXPECT_TRUE(h.HatchLibName[0] == c.kept) << h.HatchLibName[0].size();
        EXPECT_EQ(d.dialogs.messages, c.told ? std::vector<std::string>{*c.told} : std::vector<std::string>{});
    }
}

}  // namespace
}  // namespace vantrel::test
