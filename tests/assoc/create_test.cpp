// Create Associate driven as the user does: select, Associates > Create, type the name, press
// Enter, click the reference point.
#include "core/cp1252.h"
#include "wiring/entrybox.h"
#include "app/events.h"
#include "wiring/events.h"
#include "support/drawing.h"
#include "support/scratch.h"

#include "assoc/library.h"
#include "assoc/assoc.h"
#include "assoc/texts.h"
#include "core/binio.h"
#include "core/textroom.h"

#include <filesystem>
#include <optional>

namespace vantrel::test {
namespace {

class CreateAssociateTest : public ToolsTest {
protected:
    int Add(EntKind kind, EntStateCode state = EntStateCode::Sel) {
        int s = v.EntityCount++;
        v.ent.EntType[s] = kind;
        v.ent.EntState[s] = state;
        v.ent.EntColor[s] = 0x00FF00;
        v.ent.EntLayer[s] = 7;
        v.ent.EntAssociate[s] = "??????";
        return s;
    }
    int Line(float x1, float y1, float x2, float y2, const std::string& tag) {
        int s = Add(kLine);
        v.ent.EntX1[s] = x1; v.ent.EntY1[s] = y1; v.ent.EntX2[s] = x2; v.ent.EntY2[s] = y2;
        v.ent.EntTag[s] = tag;
        v.ent.EntStyle[s] = 3;
        return s;
    }
    void TypeName(const std::string& name) {
        v.frm.entry.Set(name);
        EntryEnter(v);
    }
};

TEST_F(CreateAssociateTest, SelectedEntitiesBecomeMembersRelativeToTheReferencePoint) {
    Choose("Point");
    v.WorkingLayer = 12;
    v.SavedEntityCount = 1;  // the drawing counts as changed
    int line = Line(100, 50, 200, 50, "Beginhatch");
    int circle = Add(kCircle);
    v.ent.EntX1[circle] = 130; v.ent.EntY1[circle] = 80; v.ent.EntS3[circle] = 5;
    v.ent.EntTag[circle] = "Endhatch";
    v.ent.EntStyle[circle] = 2;
    int point = Add(kPoint);
    v.ent.EntX1[point] = 90; v.ent.EntY1[point] = 40; v.ent.EntTag[point] = "Hatch";
    v.ent.EntStyle[point] = 4;
    int text = Add(kText);
    v.ent.EntX1[text] = 110; v.ent.EntY1[text] = 60; v.ent.EntX2[text] = 2.5f; v.ent.EntY2[text] = 1;
    v.ent.EntX4[text] = 111; v.ent.EntY4[text] = 61;
    v.ent.EntD1[text] = 30; v.ent.EntText[text] = "A1"; v.ent.EntFont[text] = "Arial";
    v.ent.EntTag[text] = "Italic";
    int leftOut = Line(0, 0, 1, 1, "??????");
    v.ent.EntState[leftOut] = EntStateCode::On;
    int before = v.EntityCount;

    ASSERT_TRUE(MenuClick(v, "ass7"));
    EXPECT_EQ(v.CurFunction, "Create Associate");
    EXPECT_EQ(v.ReturnFunction, "Point");
    TypeName("chair");
    EXPECT_EQ(v.CurStep, 1);
    EXPECT_EQ(v.CurAssociate, "chair");
    Click(100, 50);

    ASSERT_EQ(v.EntityCount, before + 4);
    EXPECT_EQ(v.SavedEntityCount, 5);  // raised with every member: still changed as before
    const EntityTable& e = v.ent;
    int m = before;
    EXPECT_EQ(e.EntType[m], 11);
    EXPECT_EQ(e.EntX1[m], 0.0f); EXPECT_EQ(e.EntY1[m], 0.0f);
    EXPECT_EQ(e.EntX2[m], 100.0f); EXPECT_EQ(e.EntY2[m], 0.0f);
    EXPECT_EQ(e.EntTag[m], "Beginhatch");
    EXPECT_EQ(e.EntStyle[m], 3);
    EXPECT_EQ(e.EntType[m + 1], 12);
    EXPECT_EQ(e.EntX1[m + 1], 30.0f); EXPECT_EQ(e.EntY1[m + 1], 30.0f);
    EXPECT_EQ(e.EntS3[m + 1], 5.0f);
    EXPECT_EQ(e.EntTag[m + 1], "Endhatch");
    EXPECT_EQ(e.EntStyle[m + 1], 2);
    EXPECT_EQ(e.EntType[m + 2], 15);
    EXPECT_EQ(e.EntX1[m + 2], -10.0f); EXPECT_EQ(e.EntY1[m + 2], -10.0f);
    EXPECT_NE(e.EntTag[m + 2], "Hatch");  // a point member keeps no hatch-group tag
    EXPECT_EQ(e.EntStyle[m + 2], 0);
    EXPECT_EQ(e.EntType[m + 3], 16);
    EXPECT_EQ(e.EntX1[m + 3], 10.0f); EXPECT_EQ(e.EntY1[m + 3], 10.0f);
    EXPECT_EQ(e.EntX2[m + 3], 2.5f); EXPECT_EQ(e.EntY2[m + 3], 1.0f);  // height and justification
    EXPECT_EQ(e.EntD1[m + 3], 30.0);
    EXPECT_EQ(e.EntText[m + 3], "A1");
    EXPECT_EQ(e.EntFont[m + 3], "Arial");
    EXPECT_NE(e.EntTag[m + 3], "Italic");  // nor a text member its style tag
    for (int s = m; s < v.EntityCount; ++s) {
        EXPECT_EQ(e.EntState[s], EntStateCode::Out);
        EXPECT_EQ(e.EntAssociate[s], "chair");
        EXPECT_EQ(e.EntLayer[s], 12);
        EXPECT_EQ(e.EntColor[s], 0x00FF00);
    }
    EXPECT_EQ(v.LayerUsed[12], "Yes:");
    for (int s = 1; s < before; ++s) EXPECT_EQ(e.EntState[s], EntStateCode::On) << s;
    EXPECT_EQ(e.EntX1[line], 100.0f);  // the sources stay as they were
    EXPECT_EQ(v.CurFunction, "Point");
    EXPECT_EQ(v.CurStep, 0);
    EXPECT_EQ(v.CurAssociate, "??????");
    EXPECT_EQ(v.frm.Label3.Caption, "Select Associate");
    EXPECT_EQ(v.frm.List1.Items, (std::vector<std::string>{"chair"}));
}

TEST_F(CreateAssociateTest, AClickBeforeTheNameOnlyRaisesTheStep) {
    Choose("Line");
    Line(0, 0, 10, 0, "??????");
    MenuClick(v, "ass7");
    int before = v.EntityCount;
    Click(5, 5);
    EXPECT_EQ(v.CurStep, 1);
    EXPECT_EQ(v.EntityCount, before);
    EXPECT_EQ(v.CurFunction, "Create Associate");
    TypeName("door");
    Click(5, 5);
    EXPECT_EQ(v.EntityCount, before + 1);
    EXPECT_EQ(v.ent.EntX2[before], 5.0f);
    EXPECT_EQ(v.ent.EntY2[before], -5.0f);
}

TEST_F(CreateAssociateTest, ATakenNameIsRefusedInTheEntryBox) {
    Choose("Line");
    int old = Add(kLine, EntStateCode::Out);
    v.ent.EntAssociate[old] = "door";
    Line(0, 0, 10, 0, "??????");
    MenuClick(v, "ass7");
    TypeName("door");
    EXPECT_EQ(v.frm.entry.Text, "Name already exists!");
    EXPECT_EQ(v.CurStep, 0);
    EXPECT_EQ(v.CurAssociate, "??????");
}

TEST_F(CreateAssociateTest, NothingSelectedOrNoRoomDoesNotStart) {
    Choose("Line");
    Line(0, 0, 10, 0, "??????");
    v.ent.EntState[1] = EntStateCode::On;
    MenuClick(v, "ass7");
    ASSERT_FALSE(p.dialogs.messages.empty());
    EXPECT_EQ(p.dialogs.messages.back(), "Nothing selected!");
    EXPECT_EQ(v.CurFunction, "Line");

    v.ent.EntState[1] = EntStateCode::Sel;
    v.EntityCount = kEntityReserveLimit;  // one member would eat into the reserve
    v.ent.EntState[v.EntityCount - 1] = EntStateCode::Sel;
    MenuClick(v, "ass7");
    EXPECT_EQ(p.dialogs.messages.back(), "Operation is too big for memory!");
    EXPECT_EQ(v.CurFunction, "Line");
    EXPECT_EQ(v.ent.EntState[1], EntStateCode::On);  // the selection is dropped
    EXPECT_EQ(v.EntityCount, kEntityReserveLimit);
}

// Open Associate takes a definition's members within the room a drawing has for text, each
// member keeping the definition's name; a long text past it is cut. Create refuses, whole and
// with a message, a definition whose file a new drawing would not take back whole; what it
// allows, Save then Open into a new drawing gives back whole. Every selection below is one a
// drawing holds within the bound: the names (eight bytes) weigh more than the texts' style
// tags (seven), and a line member keeps its tag twice.
class CreateAssociateTexts : public ::testing::Test {
protected:
    ScratchFolder scratch{"assoctexts"};
    const std::filesystem::path dir = scratch.path();

    // One source of the selection: a text, or a line when `tag` (its text then its tag).
    struct Source {
        std::string text;
        bool line = false;
    };
    static void Fill(Vary& v, const std::vector<Source>& sources) {
        v.frm.Command8.Caption = "Ortho/Off";
        v.SavedOrthoCaption = "Ortho/Off";
        for (const Source& src : sources) {
            const int s = v.EntityCount++;
            v.ent.ClearSlot(s, "??????", "??????", "??????");
            v.ent.EntState[s] = EntStateCode::Sel;
            v.ent.EntX1[s] = 10;
            v.ent.EntY1[s] = 10;
            v.ent.EntX2[s] = 20;
            if (src.line) {
                v.ent.EntType[s] = kLine;
                v.ent.EntTag[s] = src.text;
            } else {
                v.ent.EntType[s] = kText;
                v.ent.EntY2[s] = 1;
                v.ent.EntText[s] = src.text;
                v.ent.EntFont[s] = "Arial";
                v.ent.EntTag[s] = "Regular";
            }
        }
    }
    // Associates > Create on the selection, the name typed, the reference point clicked.
    static void Create(Vary& v, const std::string& name) {
        v.CurFunction = v.ReturnFunction = "Line";
        ASSERT_TRUE(MenuClick(v, "ass7"));
        v.frm.entry.Set(name);
        EntryEnter(v);
        ASSERT_EQ(v.CurStep, 1);
        PicMouseDown(v, MouseButton::Left, 0, 0, 0);
    }
    // Whether the reader cuts the file of the members `sources` make under `name`, opened
    // into a new drawing from a file titled `title`: the file written as Save Associate
    // writes it, whatever Create says.
    static bool ReaderCuts(const std::vector<Source>& sources, const std::string& name, const std::string& title) {
        Program made;
        Vary& m = *made.v;
        Fill(m, sources);
        for (int s = 1; s < m.EntityCount; ++s) {
            m.ent.EntType[s] = static_cast<std::int16_t>(m.ent.EntType[s] + 10);
            m.ent.EntState[s] = EntStateCode::Out;
            m.ent.EntAssociate[s] = name;
        }
        Program fresh;
        const std::vector<std::uint8_t> bytes = AssociateFileBytes(m, name);
        ByteStream in(bytes);
        bool cut = false;
        EXPECT_EQ(LoadAssociate(*fresh.v, in, title, &cut), VxaLoad::Loaded);
        return cut;
    }
};

TEST_F(CreateAssociateTexts, ADefinitionPastTheBoundIsRefusedAndWhatIsAllowedReopensWhole) {
    // Opened, the members take the title of the file Save proposes as their name.
    const std::string name = "chair-01", title = "chair-01.vxa";
    // 511 texts of the longest length; then the room a last long text finds in the file.
    const std::size_t fill = 511;
    const std::size_t room = kMostDrawingTextBytes - fill * (kMostTextChars + 5 + title.size()) - title.size();
    auto times = [](std::size_t n, const std::string& c) {
        std::string s;
        for (std::size_t i = 0; i < n; ++i) s += c;
        return s;
    };
    const std::string euro = "\xE2\x82\xAC";   // one byte in a file (three of UTF-8)
    const std::string omega = "\xCE\xA9";      // seven bytes in a file (two of UTF-8)
    struct Case {
        const char* what;
        std::vector<Source> last;  // after the 511
        bool allowed;
    } cases[] = {
        {"a text filling the room", {{std::string(room, 'p')}}, true},
        {"a text a byte past it", {{std::string(room + 1, 'p')}}, false},
        {"characters of the code page, one stored byte each, filling it", {{times(room, euro)}}, true},
        {"one of them past it", {{times(room + 1, euro)}}, false},
        {"a file form filling it", {{times(room / 7, omega)}}, true},
        {"a file form past it, its UTF-8 within", {{times(room / 7 + 1, omega)}}, false},
        {"a line's tag filling half the room", {{std::string(room / 2, 't'), true}}, true},
        {"a line's tag past half of it", {{std::string(room / 2 + 1, 't'), true}}, false},
        {"short texts past the room", {{std::string(room, 'p')}, {std::string(64, 's')}, {std::string(64, 's')}}, true},
        {"a longer one then", {{std::string(room, 'p')}, {std::string(64, 's')}, {std::string(65, 's')}}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<Source> sources(fill, Source{std::string(kMostTextChars, 'x')});
        sources.insert(sources.end(), c.last.begin(), c.last.end());
        // The rule Create asks is the reader's own: the file of these members is cut exactly
        // when Create refuses to make them.
        EXPECT_EQ(ReaderCuts(sources, name, title), !c.allowed);

        Program p;
        Vary& v = *p.v;
        Fill(v, sources);
        ASSERT_LE(HeldText(v), DrawingTextBound()) << "a selection a drawing holds";
        const int before = v.EntityCount;
        const int saved = v.SavedEntityCount;
        Create(v, name);
        EXPECT_EQ(v.CurFunction, "Line");
        EXPECT_EQ(v.CurStep, 0);
        EXPECT_EQ(v.CurAssociate, "??????");
        if (!c.allowed) {
            EXPECT_EQ(p.dialogs.messages, std::vector<std::string>{assoctext::MembersFullMessage()});
            EXPECT_EQ(v.EntityCount, before) << "nothing kept";
            EXPECT_EQ(v.SavedEntityCount, saved);
            EXPECT_FALSE(AssociateNameTaken(v, name));
            EXPECT_EQ(v.ent.EntState[1], EntStateCode::Sel) << "the selection stays";
            EXPECT_EQ(v.ent.EntState[before - 1], EntStateCode::Sel);
            continue;
        }
        EXPECT_TRUE(p.dialogs.messages.empty());
        ASSERT_EQ(v.EntityCount, before + static_cast<int>(sources.size()));

        // Associates > Save: under a title a byte longer than proposed the members would not
        // come back whole, and nothing is written; under the proposed one the file is.
        const std::string longer = (dir / "chair-01x.vxa").string();
        p.dialogs.saveAnswers.push_back(longer);
        SaveAssociateListClick(v, name);
        EXPECT_EQ(p.dialogs.messages, std::vector<std::string>{assoctext::TitleFullMessage() + longer});
        EXPECT_FALSE(std::filesystem::exists(longer));
        p.dialogs.messages.clear();
        const std::string path = (dir / title).string();
        p.dialogs.saveAnswers.push_back(path);
        SaveAssociateListClick(v, name);
        ASSERT_EQ(p.dialogs.saveRequests.back().name, title);
        ASSERT_TRUE(p.dialogs.messages.empty()) << p.dialogs.messages[0];
        // Then Associates > Open into a new drawing.
        Program fresh;
        Vary& w = *fresh.v;
        w.CurFunction = w.ReturnFunction = "Line";
        fresh.dialogs.openAnswers.push_back(path);
        ASSERT_TRUE(MenuClick(w, "ass10"));
        EXPECT_TRUE(fresh.dialogs.messages.empty()) << fresh.dialogs.messages[0].substr(0, 120);
        ASSERT_EQ(w.EntityCount, 1 + static_cast<int>(sources.size()));
        int whole = 0;
        for (std::size_t i = 0; i < sources.size(); ++i) {
            const int s = 1 + static_cast<int>(i);
            whole += w.ent.EntAssociate[s] == title &&
                     (sources[i].line ? w.ent.EntTag[s] : w.ent.EntText[s]) == sources[i].text;
        }
        EXPECT_EQ(whole, static_cast<int>(sources.size()));
    }
}

// The name comes in as every name does: a control character as a blank; a name longer than a
// text keeps cut to it, with a word; one the cleaning makes equal to a definition's refused.
TEST_F(CreateAssociateTest, TheNameIsCleanedAndCutLikeOtherNames) {
    struct Case {
        const char* what;
        std::string typed;
        std::optional<std::string> kept;  // none: refused
        std::vector<std::string> told;
    } cases[] = {
        {"a tab and a line break", "a\tb\nc", "a b c", {}},
        {"longer than a text keeps", std::string(70000, 'n'), std::string(kMostTextChars, 'n'), {assoctext::kNameCut}},
        {"equal to a definition's once cleaned", "old\tone", std::nullopt, {assoctext::kNameExists}},
    };
    const int old = Add(kLine, EntStateCode::Out);
    v.ent.EntType[old] = 11;
    v.ent.EntAssociate[old] = "old one";
    const int line = Line(0, 0, 10, 0, "??????");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Choose("Line");
        p.dialogs.messages.clear();
        v.ent.EntState[line] = EntStateCode::Sel;
        const int before = v.EntityCount;
        ASSERT_TRUE(MenuClick(v, "ass7"));
        // As the name reaches the command when it was not typed into the entry box.
        v.CurAssociate = c.typed;
        v.CurStep = 1;
        Click(5, 5);
        EXPECT_EQ(p.dialogs.messages, c.told);
        EXPECT_EQ(v.CurFunction, "Line");
        if (!c.kept) {
            EXPECT_EQ(v.EntityCount, before);
            EXPECT_EQ(v.ent.EntState[line], EntStateCode::Sel);
            continue;
        }
        ASSERT_EQ(v.EntityCount, before + 1);
        EXPECT_TRUE(v.ent.EntAssociate[before] == *c.kept) << v.ent.EntAssociate[before].size();
    }
}

}  // namespace
}  // namespace vantrel::test
