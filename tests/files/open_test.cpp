// Opening drawings: File > Open Drawing, the start-up open, Load Layer and old drawings.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

#include "app/undoredo.h"
#include "core/undo.h"
#include "app/engine.h"
#include "app/events.h"
#include "wiring/events.h"
#include "wiring/selectlist.h"
#include "files/drawfile.h"
#include "files/texts.h"
#include "support/drawfile_records.h"
#include "support/drawing.h"
#include "support/scratch.h"

namespace vantrel::test {
namespace {


DrawingRecord Header(float count) { return DrawingHeader(count); }

DrawingRecord Line(float x1, float y1, float x2, float y2, std::int16_t layer = 0) {
    DrawingRecord r;
    r.X1 = x1;
    r.Y1 = y1;
    r.X2 = x2;
    r.Y2 = y2;
    r.Color = 0xFF;
    r.Layer = layer;
    r.Type = kLine;
    return r;
}

std::vector<std::uint8_t> FileOf(const std::vector<DrawingRecord>& records, bool withTag = true) {
    ByteWriter w;
    for (const auto& r : records) WriteDrawingRecord(w, r, withTag);
    return w.Bytes();
}

std::vector<std::string> Lines(const Vary& v) { return v.frm.List1.Items; }

TEST_F(FilesTest, OpenDrawingLoadsEntitiesSettingsAndLayers) {
    v.FontStyle = "Italic";
    v.UndoPoint = 7;
    v.RedoPoint = 9;
    OpenThroughMenu(FixturePath("small.vx9"));

    ASSERT_EQ(v.EntityCount, 4);
    EXPECT_EQ(v.SavedEntityCount, 4);
    EXPECT_EQ(v.UndoCount, 1);
    EXPECT_EQ(v.UndoPoint, 0);
    EXPECT_EQ(v.RedoPoint, 0);
    EXPECT_FALSE(DrawingChanged(v));
    EXPECT_EQ(v.DrawingName, "small.vx9");
    EXPECT_EQ(v.LastDrawingName, "small.vx9");
    EXPECT_EQ(v.DrawingFolder, std::string(VANTREL_TEST_DATA) + "/files");

    // Settings of the header record, and their check marks.
    EXPECT_EQ(v.TextSize, 60);
    EXPECT_EQ(v.ArrowSize, 30);
    EXPECT_EQ(v.ArrowStyle, 2);
    EXPECT_EQ(v.TextJustify, 2);
    EXPECT_EQ(v.InchTolerance, 0.03125);
    EXPECT_EQ(v.AngleDisplay, 1);
    EXPECT_EQ(v.UnitCode, "mm");
    EXPECT_EQ(v.FontName, "Arial");
    EXPECT_EQ(v.WorkingLayer, 2);
    EXPECT_EQ(v.CurColor, 0xFF);
    EXPECT_EQ(v.CurLineStyle, 1);
    const auto& f = v.frm;
    EXPECT_TRUE(f.num4b.Checked && !f.num1.Checked && !f.num2.Checked && !f.num3.Checked && !f.num4.Checked &&
                !f.num4a.Checked);
    EXPECT_TRUE(f.dim4.Checked && !f.dim3.Checked && !f.dim5.Checked);
    EXPECT_TRUE(f.dtol5.Checked && !f.dtol2.Checked && !f.dtol3.Checked && !f.dtol4.Checked && !f.dtol6.Checked);
    EXPECT_TRUE(f.ang2.Checked && !f.ang1.Checked);
    EXPECT_TRUE(f.tk8.Checked && !f.tk7.Checked && !f.tk9.Checked);
    // The only text carried no style: it reads "Regular", and so does the current style.
    EXPECT_EQ(v.FontStyle, "Regular");

    // The line's hatch marker moved from its text to its tag.
    EXPECT_EQ(v.ent.EntType[1], kLine);
    EXPECT_EQ(v.ent.EntTag[1], "Beginhatch");
    EXPECT_EQ(v.ent.EntText[1], "");
    EXPECT_EQ(v.ent.EntLayer[1], 3);
    EXPECT_EQ(v.ent.EntState[1], EntStateCode::On);
    EXPECT_EQ(v.ent.EntAssociate[1], "??????");
    // The text: Windows-1252 turned into UTF-8, angle to two decimals.
    EXPECT_EQ(v.ent.EntText[2], "H\xC3\xA9");
    EXPECT_EQ(v.ent.EntTag[2], "Regular");
    EXPECT_DOUBLE_EQ(v.ent.EntD1[2], 30.13);

    // Layer 20 is named by the layer-name record and raises the table to 21 layers.
    EXPECT_EQ(v.LayerCount, 21);
    auto lines = Lines(v);
    ASSERT_EQ(lines.size(), 21u);
    EXPECT_EQ(lines[0], "No :On :0");
    EXPECT_EQ(lines[2], "No :Wk :2");
    EXPECT_EQ(lines[3], "Yes:On :3");
    EXPECT_EQ(lines[5], "Yes:On :5");
    EXPECT_EQ(lines[20], "No :On :Walls");
    EXPECT_EQ(v.frm.Combo3.Text, "No :Wk :2");
    EXPECT_EQ(v.frm.Label3.Caption, "Set Working Layer");

    // The view holds the drawing, in the drawing area's proportions.
    WorldWindow w = p.surface.GetWorldWindow();
    EXPECT_LE(w.left, 0);
    EXPECT_LE(w.top, 0);
    EXPECT_GE(w.left + w.width, 120);
    EXPECT_GE(w.top + w.height, 60);
    EXPECT_NEAR(w.width / w.height, 1000.0 / 800.0, 1e-3);
    EXPECT_TRUE(p.dialogs.messages.empty());
}

TEST_F(FilesTest, RedoCannotReachIntoTheNextDrawing) {
    // A line drawn as a command draws it, one undo group each.
    auto draw = [this](float x) {
        int s = AddLine(0, 0, x, 5);
        LogUndo(v, s, v.NextUndoGroup, EntStateCode::On);
        v.NextUndoGroup += 1;
        v.UndoPoint = v.NextUndoGroup;
        return s;
    };
    // Draw and undo: Redo could bring the line back.
    draw(5);
    UndoClick(v);
    // Open another drawing and draw two lines, so that the journal has as many groups and
    // records again as when the Undo was made.
    OpenThroughMenu(FixturePath("header_only.vx9"));
    ASSERT_EQ(v.EntityCount, 1);
    const int first = draw(10), second = draw(20);
    RedoClick(v);
    EXPECT_EQ(v.ent.EntState[first], EntStateCode::On);
    EXPECT_EQ(v.ent.EntState[second], EntStateCode::On);
    // Undo takes back the new drawing's own last line.
    UndoClick(v);
    EXPECT_EQ(v.ent.EntState[first], EntStateCode::On);
    EXPECT_EQ(v.ent.EntState[second], EntStateCode::Out);
}

TEST_F(FilesTest, HeaderCountBoundsTheNormalOpenButNotTheStartUpOpen) {
    // bounded.vx9: count 5 and six entity records.
    OpenThroughMenu(FixturePath("bounded.vx9"));
    EXPECT_EQ(v.EntityCount, 5);

    Program q;
    q.v->frm.calc.Text = FixturePath("bounded.vx9");
    OpenStartupDrawing(*q.v);
    EXPECT_EQ(q.v->EntityCount, 7);
    EXPECT_EQ(q.v->SavedEntityCount, 7);
}

TEST_F(FilesTest, CountsBelowFiveBoundNothing) {
    for (float count : {0.0f, 1.0f, 4.0f, -3.0f, std::nanf("")}) {
        WriteBytes(In("c.vx9"), FileOf({Header(count), Line(0, 0, 1, 1), Line(0, 0, 2, 2), Line(0, 0, 3, 3),
                                        Line(0, 0, 4, 4), Line(0, 0, 5, 5), Line(0, 0, 6, 6)}));
        OpenThroughMenu(In("c.vx9"));
        EXPECT_EQ(v.EntityCount, 7) << "count " << count;
    }
}

TEST_F(FilesTest, NoOpenLoadsMoreThanTheTableHoldsAndASaveWritesItAllBack) {
    // 80,005 records and a header count that lets them all in: every open stops at slot
    // 80,000, the table's last, and a save writes every one of them back.
    std::vector<DrawingRecord> records(80005, Line(0, 0, 1, 1));
    records[0] = Header(80005);
    WriteBytes(In("huge.vx9"), FileOf(records));
    OpenThroughMenu(In("huge.vx9"));
    EXPECT_EQ(v.EntityCount, kEntitySlots);
    Program q;
    q.v->frm.calc.Text = In("huge.vx9");
    OpenStartupDrawing(*q.v);
    EXPECT_EQ(q.v->EntityCount, kEntitySlots);

    SaveThroughMenu(In("again.vx9"));
    Program n;
    n.v->cdlOne.DialogTitle = "Open Drawing";
    n.v->cdlOne.FileName = In("again.vx9");
    ASSERT_TRUE(OpenDrawing(*n.v));
    EXPECT_EQ(n.v->EntityCount, kEntitySlots);
    EXPECT_TRUE(n.dialogs.messages.empty());
}

TEST_F(FilesTest, StartUpOpenKeepsTextsAnglesAndStyleAsStored) {
    v.FontStyle = "Italic";
    v.frm.calc.Text = FixturePath("small.vx9");
    OpenStartupDrawing(v);
    ASSERT_EQ(v.EntityCount, 4);
    EXPECT_EQ(v.ent.EntText[1], "Beginhatch");
    EXPECT_EQ(v.ent.EntTag[1], "");
    EXPECT_DOUBLE_EQ(v.ent.EntD1[2], static_cast<double>(30.128));
    EXPECT_EQ(v.ent.EntTag[2], "");
    EXPECT_EQ(v.FontStyle, "Italic");
    EXPECT_EQ(v.LayerCount, 21);
    EXPECT_EQ(v.TextSize, 60);
}

// A cut-off record past the header's count is no part of the drawing, so File > Open says
// nothing of it; the start-up open, which reads on to the end, opens the whole records and
// says that the file was cut short.
TEST_F(FilesTest, CutRecordPastTheCountIsNoConcernOfTheNormalOpen) {
    std::vector<DrawingRecord> records{Header(5)};
    for (int i = 1; i <= 6; ++i) records.push_back(Line(0, 0, i, i));
    auto bytes = FileOf(records);
    auto extra = FileOf({Line(0, 0, 9, 9)});
    bytes.insert(bytes.end(), extra.begin(), extra.begin() + 40);
    WriteBytes(In("cut.vx9"), bytes);

    OpenThroughMenu(In("cut.vx9"));
    EXPECT_EQ(v.EntityCount, 5);
    EXPECT_TRUE(p.dialogs.messages.empty());

    Program q;
    q.v->frm.calc.Text = In("cut.vx9");
    OpenStartupDrawing(*q.v);
    EXPECT_EQ(q.v->EntityCount, 7);
    EXPECT_EQ(q.dialogs.messages,
              std::vector<std::string>{"The file was cut short; its first 7 records were read: " + In("cut.vx9")});
}

// A file that ends inside a record gives every whole record before it, says so, and the
// drawing counts as changed until it is saved; saved, it opens again whole and unchanged.
TEST_F(FilesTest, FileCutShortOpensItsWholeRecordsAndStaysChangedUntilSaved) {
    std::vector<DrawingRecord> records{Header(1)};
    for (int i = 1; i <= 4; ++i) records.push_back(Line(0, 0, 10.0f * i, 5));
    auto bytes = FileOf(records);
    for (std::size_t cut : {1u, 50u, 90u}) {
        auto cutBytes = bytes;
        auto extra = FileOf({Line(0, 0, 99, 99)});
        cutBytes.insert(cutBytes.end(), extra.begin(), extra.begin() + static_cast<std::ptrdiff_t>(cut));
        WriteBytes(In("cut.vx9"), cutBytes);
        const bool first = cut == 1u;
        p.dialogs.messages.clear();
        // After the first, the open asks whether to save the rescued drawing: no.
        if (!first) p.dialogs.messageAnswers.push_back(MsgResult::No);
        OpenThroughMenu(In("cut.vx9"));
        ASSERT_EQ(v.EntityCount, 5) << cut;
        EXPECT_EQ(v.ent.EntX2[4], 40) << cut;
        EXPECT_EQ(v.DrawingName, "cut.vx9");
        ASSERT_EQ(p.dialogs.messages.size(), first ? 1u : 2u) << cut;
        if (!first) {
            EXPECT_EQ(p.dialogs.messages.front(), "Save Changes to cut.vx9");
        }
        EXPECT_EQ(p.dialogs.messages.back(), "The file was cut short; its first 5 records were read: " + In("cut.vx9"));
        EXPECT_TRUE(DrawingChanged(v)) << "nothing may be closed unasked";
    }
    SaveThroughMenu(In("rescued.vx9"));
    EXPECT_FALSE(DrawingChanged(v));
    EXPECT_EQ(Bytes(In("rescued.vx9")).size(), bytes.size());
    p.dialogs.messages.clear();
    OpenThroughMenu(In("rescued.vx9"));
    EXPECT_EQ(v.EntityCount, 5);
    EXPECT_TRUE(p.dialogs.messages.empty());
    EXPECT_FALSE(DrawingChanged(v));

    // The other opens do the same.
    Program q;
    q.v->frm.calc.Text = FixturePath("cut_short.vx9");
    OpenStartupDrawing(*q.v);
    EXPECT_EQ(q.v->EntityCount, 4);
    EXPECT_EQ(q.dialogs.messages, std::vector<std::string>{"The file was cut short; its first 4 records were read: " +
                                                           FixturePath("cut_short.vx9")});
    EXPECT_TRUE(DrawingChanged(*q.v));
}

// Records beyond what the drawing can take are never read into memory, and the user is
// told that the file holds more.
TEST_F(FilesTest, FileHoldingMoreThanTheDrawingTakesOpensWhatFitsAndSaysSo) {
    ByteWriter w;
    WriteDrawingRecord(w, Header(1));  // no record count: the drawing's own limit holds
    const DrawingRecord line = Line(0, 0, 5, 5);
    for (int i = 1; i < 79905; ++i) WriteDrawingRecord(w, line);
    WriteBytes(In("big.vx9"), w.Bytes());
    OpenThroughMenu(In("big.vx9"));
    EXPECT_EQ(v.EntityCount, 79900);
    EXPECT_EQ(p.dialogs.messages,
              std::vector<std::string>{"The file holds more than the drawing can take; its first 79,900 records "
                                       "were read: " + In("big.vx9")});
    EXPECT_FALSE(DrawingChanged(v)) << "a save would drop the rest of the file: not asked for unless changed";

    // Exactly what fits: nothing to say.
    auto bytes = w.Bytes();
    bytes.resize(FileOf({Header(1)}).size() + FileOf({line}).size() * 79899);
    WriteBytes(In("full.vx9"), bytes);
    p.dialogs.messages.clear();
    OpenThroughMenu(In("full.vx9"));
    EXPECT_EQ(v.EntityCount, 79900);
    EXPECT_TRUE(p.dialogs.messages.empty());
}

TEST_F(FilesTest, EntitiesThatCannotBeDrawnAreSetAside) {
    OpenThroughMenu(FixturePath("set_aside.vx9"));
    ASSERT_EQ(v.EntityCount, 6);
    struct {
        int slot;
        EntStateCode state;
        Colour colour;
    } expected[] = {
        {1, EntStateCode::Out, 0x808080},  // colour outside the palette
        {2, EntStateCode::Out, 0xFF00},    // X1 never read
        {3, EntStateCode::Out, 0xFF},      // circle without a radius
        {4, EntStateCode::On, 0xFF00},     // a line does not use S3
        {5, EntStateCode::On, 0xFFFFFF},   // stored &HE0E0E0
    };
    for (const auto& e : expected) {
        EXPECT_EQ(v.ent.EntState[e.slot], e.state) << "slot " << e.slot;
        EXPECT_EQ(v.ent.EntColor[e.slot], e.colour) << "slot " << e.slot;
    }
}

TEST_F(FilesTest, NumbersThatAreNoNumbersSetTheEntityAside) {
    const float inf = std::numeric_limits<float>::infinity();
    WriteBytes(In("nan.vx9"), FileOf({Header(1), Line(std::nanf(""), 0, 1, 1), Line(0, inf, 1, 1), Line(0, 0, 5, 5)}));
    OpenThroughMenu(In("nan.vx9"));
    ASSERT_EQ(v.EntityCount, 4);
    EXPECT_EQ(v.ent.EntState[1], EntStateCode::Out);
    EXPECT_EQ(v.ent.EntState[2], EntStateCode::Out);
    EXPECT_EQ(v.ent.EntState[3], EntStateCode::On);
    WorldWindow w = p.surface.GetWorldWindow();
    EXPECT_TRUE(std::isfinite(w.left) && std::isfinite(w.width) && w.width > 0 && w.height > 0);
}

TEST_F(FilesTest, FailedOpenLeavesTheDrawingAsItWas) {
    WriteBytes(In("empty.vx9"), {});
    auto header = Bytes(FixturePath("header_only.vx9"));
    WriteBytes(In("half_header.vx9"), std::vector<std::uint8_t>(header.begin(), header.begin() + 60));
    std::filesystem::create_directories(In("folder.vx9"));
    struct {
        std::string path;
        const char* message;
    } cases[] = {
        {In("missing.vx9"), "The file could not be opened: "},
        {In("folder.vx9"), "The file could not be opened: "},
        {In("empty.vx9"), "The file holds no drawing: "},
        {In("half_header.vx9"), "The file holds no drawing: "},  // ends inside its first record
    };
    AddLine(1, 2, 3, 4);
    v.SavedEntityCount = v.EntityCount;  // saved: no question before the open
    v.DrawingName = "mine.vx9";
    v.TextSize = 33;
    for (const auto& c : cases) {
        p.dialogs.messages.clear();
        OpenThroughMenu(c.path);
        EXPECT_EQ(v.EntityCount, 2) << c.path;
        EXPECT_EQ(v.ent.EntX2[1], 3) << c.path;
        EXPECT_EQ(v.ent.EntState[1], EntStateCode::On) << c.path;
        EXPECT_EQ(v.DrawingName, "mine.vx9") << c.path;
        EXPECT_EQ(v.TextSize, 33) << c.path;
        ASSERT_EQ(p.dialogs.messages.size(), 1u) << c.path;
        EXPECT_EQ(p.dialogs.messages[0], c.message + c.path);
    }
}

TEST_F(FilesTest, LayerNumbersOutsideTheTableStayInsideIt) {
    DrawingRecord badName;
    badName.Type = kLayerNameRecord;
    badName.X1 = 5000;  // would be layer 4998
    badName.Text = "far";
    DrawingRecord negativeName = badName;
    negativeName.X1 = -40;
    DrawingRecord header = Header(1);
    header.Layer = 30000;  // working layer outside the table
    WriteBytes(In("layers.vx9"),
               FileOf({header, Line(0, 0, 1, 1, -7), Line(0, 0, 1, 1, 1200), Line(0, 0, 1, 1, 40), badName,
                       negativeName}));
    OpenThroughMenu(In("layers.vx9"));
    ASSERT_EQ(v.EntityCount, 6);
    // Below the table to its first layer, above it to its last; names of layers outside
    // the table name nothing.
    EXPECT_EQ(v.ent.EntLayer[1], 0);
    EXPECT_EQ(v.ent.EntLayer[2], 999);
    EXPECT_EQ(v.ent.EntLayer[3], 40);
    EXPECT_EQ(v.LayerCount, 1000);
    EXPECT_EQ(v.WorkingLayer, 999);
    EXPECT_EQ(v.LayerName[999], "999");
    EXPECT_EQ(v.LayerName[0], "0");
    EXPECT_EQ(static_cast<int>(v.frm.List1.Items.size()), v.LayerCount);
}

TEST_F(FilesTest, FileWithOnlyItsHeaderOpensEmptyWithAFittedView) {
    p.surface.SetWorldWindow({100, 50, 400, 400});
    v.ViewLeft = 100;
    v.ViewTop = 50;
    v.ViewRight = 500;
    v.ViewBottom = 450;
    OpenThroughMenu(FixturePath("header_only.vx9"));
    EXPECT_EQ(v.EntityCount, 1);
    EXPECT_EQ(v.LayerCount, 16);
    WorldWindow w = p.surface.GetWorldWindow();
    // 400 x 400 brought to 1000:800 is 500 x 400, then 5 % larger.
    EXPECT_NEAR(w.width, 525, 1e-3);
    EXPECT_NEAR(w.height, 420, 1e-3);
    EXPECT_NEAR(w.left, 100 - 12.5, 1e-3);
    EXPECT_NEAR(w.top, 50 - 10, 1e-3);
}

TEST_F(FilesTest, DrawingThatIsOnePointKeepsTheViewSize) {
    DrawingRecord point;
    point.X1 = 100;
    point.Y1 = 200;
    point.Color = 0xFF;
    point.Type = kPoint;
    for (bool old : {false, true}) {
        p.surface.SetWorldWindow({0, 0, 1000, 800});
        auto bytes = FileOf({Header(2), point}, !old);
        WriteBytes(In(old ? "p.vxd" : "p.vx9"), bytes);
        p.dialogs.openAnswers.push_back(In(old ? "p.vxd" : "p.vx9"));
        MenuClick(v, old ? "fil4a" : "fil4");
        WorldWindow w = p.surface.GetWorldWindow();
        EXPECT_EQ(w.width, 1000) << old;
        EXPECT_EQ(w.height, 800) << old;
        EXPECT_EQ(w.left, 100) << old;
        EXPECT_EQ(w.top, 200) << old;
        EXPECT_EQ(v.ViewRight, 1100) << old;
    }
}

TEST_F(FilesTest, DimensionTextsTakeTheMachinesSeparatorButLeadersKeepTheirs) {
    DrawingRecord dim;
    dim.Type = kOrthoDim;
    dim.Color = 0xFF;
    dim.Text = "12.5";
    dim.Tag = "Italic";
    DrawingRecord leader = dim;
    leader.Type = kLeader;
    leader.Text = "1.5";
    leader.Tag = "Regular";
    WriteBytes(In("dims.vx9"), FileOf({Header(3), dim, leader}));
    v.DecimalMode = 2;
    OpenThroughMenu(In("dims.vx9"));
    EXPECT_EQ(v.ent.EntText[1], "12,5");
    EXPECT_EQ(v.ent.EntText[2], "1.5");
    EXPECT_EQ(v.ent.EntDimNumber[1], 0);
    EXPECT_EQ(v.ent.EntDimNumber[2], 1);
    // The highest text or dimension gives the style.
    EXPECT_EQ(v.FontStyle, "Regular");
}

// Each kind offers its own extents points. Every case spans y 0 to 800 and at most 1,000
// units across, so the fitted view of the 1,000 x 800 pixel area is 1,050 x 840 with its
// left edge 25 units left of the leftmost point and its top at -20. Fields a kind does not
// use hold far-off values that would move the view if they were taken.
TEST_F(FilesTest, EachKindOffersItsOwnExtentsPoints) {
    constexpr float far = -9000;
    auto entity = [&](std::int16_t kind, std::initializer_list<float> xy) {
        DrawingRecord r;
        float* f[] = {&r.X1, &r.Y1, &r.X2, &r.Y2, &r.X3, &r.Y3, &r.X4, &r.Y4, &r.X5, &r.Y5};
        for (float* x : f) *x = far;
        int i = 0;
        for (float x : xy) *f[i++] = x;
        r.S3 = 10;
        r.Type = kind;
        r.Color = 0xFF;
        return r;
    };
    DrawingRecord circle = entity(kCircle, {500, 400});
    circle.S3 = 400;
    // A text of height 800 whose two letters measure 960 units, written leftward (180
    // degrees) from its point, its height reaching up from there.
    DrawingRecord text = entity(kText, {1000, 800, 800});
    text.D1 = 180;
    text.Text = "AB";
    text.Font = "Arial";
    struct {
        const char* kind;
        DrawingRecord record;
        float left;
    } cases[] = {
        {"line", entity(kLine, {100, 0, 300, 800}), 75},
        {"circle", circle, 75},
        {"arc: its three points, not its centre", entity(kArc, {far, far, 200, 0, 150, 800, 400, 300}), 125},
        {"ellipse: both axes, the second half as long", entity(kEllipse, {500, 0, 500, 400, 0.5f}), 275},
        {"text", text, 15},
        {"linear dimension: P1, P2, P3, P5", entity(kOrthoDim, {50, 0, 60, 800, 70, 400, far, far, 30, 500}), 5},
        {"radial dimension: P1, P5", entity(kRadialDim, {50, 0, far, far, far, far, far, far, 20, 800}), -5},
        {"leader: P1, P3", entity(kLeader, {50, 0, far, far, 10, 800}), -15},
        {"angular dimension: P5, P4, P3", entity(kAngularDim, {far, far, far, far, 80, 400, 60, 800, 40, 0}), 15},
    };
    for (bool old : {false, true}) {
        for (const auto& c : cases) {
            const DrawingRecord& r = c.record;
            p.surface.SetWorldWindow({0, 0, 1000, 800});
            const std::string path = In(old ? "k.vxd" : "k.vx9");
            WriteBytes(path, FileOf({Header(2), r}, !old));
            p.dialogs.openAnswers.push_back(path);
            MenuClick(v, old ? "fil4a" : "fil4");
            ASSERT_EQ(v.EntityCount, 2) << c.kind;
            ASSERT_EQ(v.ent.EntState[1], EntStateCode::On) << c.kind;
            WorldWindow w = p.surface.GetWorldWindow();
            EXPECT_NEAR(w.left, c.left, 1e-3) << c.kind << (old ? " (.vxd)" : "");
            EXPECT_NEAR(w.top, -20, 1e-3) << c.kind << (old ? " (.vxd)" : "");
            EXPECT_NEAR(w.width, 1050, 1e-3) << c.kind << (old ? " (.vxd)" : "");
            EXPECT_NEAR(w.height, 840, 1e-3) << c.kind << (old ? " (.vxd)" : "");
            EXPECT_NEAR(v.ViewRight, c.left + 1050, 1e-3) << c.kind;
        }
    }
}

// A drawing 1,000 wide and 100 high in an area twice as wide as high: 1,000 x 500 before the
// margins. The old drawing format enlarges the size (not the margins) by the screen factor.
TEST(FitView, KeepsTheAreasProportionsAndTheOldFormatScalesBySizeOnly) {
    struct {
        bool old;
        double fontScale;
        float width, height;
    } cases[] = {
        {false, 1.0, 1050, 525},
        {true, 1.0, 1050, 525},
        {false, 1.25, 1050, 525},
        {true, 1.25, 1312.5f, 656.25f},
    };
    const ScratchFolder scratch("fit");
    const std::string path = scratch.In("fit.vx9");
    for (const auto& c : cases) {
        FakeSurface surface(1000, 500);
        FakeDialogs dialogs;
        auto v = std::make_unique<Vary>(surface, dialogs);
        v->FontScale = c.fontScale;
        WriteBytes(path, FileOf({Header(2), Line(200, 300, 1200, 400)}, !c.old));
        v->cdlOne.FileName = path;
        v->cdlOne.DialogTitle = "Open Drawing";
        ASSERT_TRUE(c.old ? OpenOldDrawing(*v) : OpenDrawing(*v));
        WorldWindow w = surface.GetWorldWindow();
        EXPECT_NEAR(w.width, c.width, 1e-3) << c.old << " " << c.fontScale;
        EXPECT_NEAR(w.height, c.height, 1e-3) << c.old << " " << c.fontScale;
        EXPECT_NEAR(w.left, 200 - 25, 1e-3) << c.old << " " << c.fontScale;
        EXPECT_NEAR(w.top, 300 - 12.5, 1e-3) << c.old << " " << c.fontScale;
        EXPECT_NEAR(v->ViewBottom, w.top + w.height, 1e-3);
    }
}

// FontStyle ends as the tag of the highest-numbered text or dimension (set aside or not),
// only "Regular" and "Italic" stand, and "Italic" also turns the drawing area's and the
// colour-and-style box's font italic. A drawing without texts keeps the style in use.
TEST_F(FilesTest, TextStyleComesFromTheLastTextOrDimension) {
    auto text = [](std::int16_t kind, const char* tag, Colour colour = 0xFF) {
        DrawingRecord r;
        r.Type = kind;
        r.Tag = tag;
        r.Color = colour;
        r.X2 = 10;
        r.Text = "A";
        return r;
    };
    struct {
        const char* why;
        std::vector<DrawingRecord> entities;
        const char* before;
        const char* style;
    } cases[] = {
        {"last one set aside still counts", {text(kText, "Regular"), text(kOrthoDim, "Italic", 0x808080)}, "Regular",
         "Italic"},
        {"a later line does not count", {text(kText, "Italic"), Line(0, 0, 1, 1)}, "Regular", "Italic"},
        {"an unknown style reads Regular", {text(kLeader, "Bold")}, "Italic", "Regular"},
        {"no text keeps the style in use", {Line(0, 0, 1, 1)}, "Italic", "Italic"},
        {"no text keeps the style in use", {Line(0, 0, 1, 1)}, "Regular", "Regular"},
    };
    for (const auto& c : cases) {
        std::vector<DrawingRecord> records{Header(1)};
        records.insert(records.end(), c.entities.begin(), c.entities.end());
        WriteBytes(In("s.vx9"), FileOf(records));
        v.FontStyle = c.before;
        OpenThroughMenu(In("s.vx9"));
        EXPECT_EQ(v.FontStyle, c.style) << c.why;
        const bool italic = std::string(c.style) == "Italic";
        EXPECT_EQ(p.surface.Font().italic, italic) << c.why;
        EXPECT_EQ(v.frm.settsFont.italic, italic) << c.why;
    }
}

// What the normal open reads back besides the entities: the kinds it leaves alone, the
// angles it rounds, the layer names (the later record wins, whatever its colour) and a
// working layer that names no listed layer.
TEST_F(FilesTest, NormalOpenRoundsTextAnglesNamesLayersAndKeepsOtherKinds) {
    DrawingRecord angular;
    angular.Type = kAngularDim;
    angular.Color = 0xFF;
    angular.D1 = 1.23456;  // the arc's start angle in radians
    angular.D3 = 359.994;  // the text angle
    DrawingRecord leader = angular;
    leader.Type = kLeader;
    leader.D1 = -12.345;
    DrawingRecord header = Header(1);  // an old header record in the middle of a drawing
    header.Layer = 4;
    DrawingRecord name;
    name.Type = kLayerNameRecord;
    name.X1 = 5;
    name.Text = "First";
    name.Color = 0x123456;  // no pen colour: a name record is never set aside
    DrawingRecord rename = name;
    rename.Text = "Second";
    DrawingRecord working = Header(1);
    working.Layer = 300;  // above every layer in use
    WriteBytes(In("n.vx9"), FileOf({working, angular, leader, header, name, rename}));
    OpenThroughMenu(In("n.vx9"));
    ASSERT_EQ(v.EntityCount, 6);
    EXPECT_DOUBLE_EQ(v.ent.EntD1[1], 1.23456);
    EXPECT_DOUBLE_EQ(v.ent.EntD3[1], 359.99);
    EXPECT_DOUBLE_EQ(v.ent.EntD1[2], -12.35);  // halves away from zero
    EXPECT_EQ(v.ent.EntType[3], kHeaderRecord);
    EXPECT_EQ(v.ent.EntState[3], EntStateCode::On);
    EXPECT_EQ(v.ent.EntState[4], EntStateCode::On);
    EXPECT_EQ(v.LayerName[3], "Second");
    EXPECT_EQ(v.LayerCount, 16);
    ASSERT_EQ(v.frm.List1.Items.size(), 16u);
    EXPECT_EQ(v.frm.List1.Items[3], "No :On :Second");
    EXPECT_EQ(v.frm.List1.Items[4], "No :On :4");  // a header record marks no layer used
    // No layer is marked working and the layer box stays empty.
    for (const auto& line : v.frm.List1.Items) EXPECT_EQ(line.find("Wk :"), std::string::npos) << line;
    EXPECT_EQ(v.frm.Combo3.Text, "");
    EXPECT_EQ(v.WorkingLayer, 300);
}

TEST_F(FilesTest, HeaderSettingsTickOnlyTheMatchingMenuItems) {
    struct {
        const char* unit;
        float tolerance;
        float arrowStyle, justify, angles;
        std::vector<const MenuItem*> ticked;
    } cases[] = {
        {"us", 0.25f, 1, 0, 0, {&v.frm.num1, &v.frm.dtol2, &v.frm.dim5, &v.frm.tk7, &v.frm.ang1}},
        {"3i", 0.015625f, 3, 1, 1, {&v.frm.num3, &v.frm.dtol6, &v.frm.dim3, &v.frm.tk9, &v.frm.ang2}},
        {"cm", 0.0625f, 2, 2, 0, {&v.frm.num4a, &v.frm.dtol4, &v.frm.dim4, &v.frm.tk8, &v.frm.ang1}},
        // Values no item stands for leave their whole group unticked; an arrow style and a
        // justification outside their ranges keep the settings of the drawing before.
        {"yd", 0.2f, 4, 3, 2, {&v.frm.dim4, &v.frm.tk8}},
    };
    const std::vector<const MenuItem*> all = {&v.frm.num1, &v.frm.num2, &v.frm.num3, &v.frm.num4, &v.frm.num4a,
                                              &v.frm.num4b, &v.frm.dtol2, &v.frm.dtol3, &v.frm.dtol4, &v.frm.dtol5,
                                              &v.frm.dtol6, &v.frm.dim3, &v.frm.dim4, &v.frm.dim5, &v.frm.tk7,
                                              &v.frm.tk8, &v.frm.tk9, &v.frm.ang1, &v.frm.ang2};
    for (const auto& c : cases) {
        DrawingRecord h = Header(1);
        h.Text = c.unit;
        h.X3 = c.tolerance;
        h.X2 = c.arrowStyle;
        h.Y2 = c.justify;
        h.X4 = c.angles;
        WriteBytes(In("h.vx9"), FileOf({h}));
        OpenThroughMenu(In("h.vx9"));
        EXPECT_EQ(v.UnitCode, c.unit);
        for (const MenuItem* item : all) {
            const bool expected = std::find(c.ticked.begin(), c.ticked.end(), item) != c.ticked.end();
            EXPECT_EQ(item->Checked, expected) << c.unit << " " << item->Caption;
        }
    }
}

TEST_F(FilesTest, LoadLayerAppendsOnOneLayerAsOneUndoStep) {
    for (int i = 0; i < 3; ++i) AddLine(0, 0, 10.0f * i, 5);
    v.NextUndoGroup = 4;
    v.UndoPoint = 4;
    const int before = v.EntityCount;
    MenuClick(v, "ly13");
    EXPECT_EQ(v.frm.Label3.Caption, "Load Layer");
    p.dialogs.openAnswers.push_back(FixturePath("small.vx9"));
    v.frm.List1.Select(3);
    FilesListClick(v);

    ASSERT_EQ(p.dialogs.openRequests.size(), 1u);
    EXPECT_EQ(p.dialogs.openRequests[0].title, "Load Layer");
    EXPECT_EQ(v.frm.Label3.Caption, "Set Working Layer");
    // The header, the line and the text take slots; the layer-name record does not.
    ASSERT_EQ(v.EntityCount, before + 3);
    EXPECT_EQ(v.ent.EntType[before], kHeaderRecord);
    for (int s = before; s < v.EntityCount; ++s) {
        EXPECT_EQ(v.ent.EntLayer[s], 3) << s;
        EXPECT_EQ(v.ent.EntState[s], EntStateCode::On) << s;
    }
    EXPECT_EQ(v.LayerUsed[3], "Yes:");
    // Settings and the saved count stay; the drawing counts as changed.
    EXPECT_EQ(v.TextSize, 48);
    EXPECT_EQ(v.WorkingLayer, 1);
    EXPECT_TRUE(DrawingChanged(v));
    EXPECT_EQ(v.UndoCount, 4);
    EXPECT_EQ(v.NextUndoGroup, 5);
    EXPECT_EQ(v.UndoPoint, 5);

    UndoClick(v);
    for (int s = before; s < v.EntityCount; ++s) EXPECT_EQ(v.ent.EntState[s], EntStateCode::Out) << s;
    for (int s = 1; s < before; ++s) EXPECT_EQ(v.ent.EntState[s], EntStateCode::On) << s;
}

TEST_F(FilesTest, LoadLayerIntoAnEmptyDrawingStartsLikeAnOpen) {
    MenuClick(v, "ly13");
    p.dialogs.openAnswers.push_back(FixturePath("small.vx9"));
    v.frm.List1.Select(7);
    FilesListClick(v);
    ASSERT_EQ(v.EntityCount, 3);  // header in slot 0, the line and the text
    EXPECT_EQ(v.ent.EntLayer[0], 7);
    EXPECT_EQ(v.ent.EntLayer[1], 7);
    EXPECT_EQ(v.TextSize, 48);
    EXPECT_EQ(v.NextUndoGroup, 1);
    EXPECT_EQ(v.UndoPoint, 1);
    EXPECT_EQ(v.UndoCount, 4);  // the header record is logged with the rest
}

TEST_F(FilesTest, LoadLayerCancelledReadsNothing) {
    AddLine(0, 0, 1, 1);
    MenuClick(v, "ly13");
    v.frm.List1.Select(2);
    FilesListClick(v);
    EXPECT_EQ(v.EntityCount, 2);
    EXPECT_EQ(v.PickedEntity, 2);
    EXPECT_EQ(v.frm.Label3.Caption, "Set Working Layer");
}

TEST_F(FilesTest, OldDrawingOpensUnderTheNewExtension) {
    const std::string before = v.DrawingFolder;
    p.dialogs.openAnswers.push_back(FixturePath("old.vxd"));
    MenuClick(v, "fil4a");
    ASSERT_EQ(p.dialogs.openRequests.size(), 1u);
    EXPECT_EQ(p.dialogs.openRequests[0].title, "Open Drawing");
    EXPECT_EQ(p.dialogs.openRequests[0].filter, "Vantrel Drawing (*.vxd)|*.vxd");
    ASSERT_EQ(v.EntityCount, 4);
    EXPECT_EQ(v.DrawingName, "old.vx9");
    EXPECT_EQ(v.OldDrawingFolder, std::string(VANTREL_TEST_DATA) + "/files");
    EXPECT_EQ(v.DrawingFolder, before);
    EXPECT_EQ(v.NextUndoGroup, 1);
    EXPECT_EQ(v.SavedEntityCount, 4);
    // Line stored &HE0E0E0: white; circle without radius: aside; text "Hatch": marker moved,
    // then marked Regular, its angle rounded.
    EXPECT_EQ(v.ent.EntColor[1], 0xFFFFFF);
    EXPECT_EQ(v.ent.EntState[1], EntStateCode::On);
    EXPECT_EQ(v.ent.EntState[2], EntStateCode::Out);
    EXPECT_EQ(v.ent.EntText[3], "");
    EXPECT_EQ(v.ent.EntTag[3], "Regular");
    EXPECT_DOUBLE_EQ(v.ent.EntD1[3], 12.35);
    EXPECT_EQ(v.TextSize, 60);
    EXPECT_EQ(v.UnitCode, "mm");
}

}  // namespace
}  // namespace vantrel::test

namespace vantrel::test {
namespace {

// Arcs of radius 1e7 whose stored points lie close together keep the fitted view small:
// the repaint after the open draws what can be seen of them, a bounded number of strokes.
TEST_F(FilesTest, HugeArcsOfASmallFileDrawOnlyWhatTheViewShows) {
    OpenThroughMenu(FixturePath("huge_arcs.vx9"));
    ASSERT_EQ(v.EntityCount, 201);
    EXPECT_TRUE(p.dialogs.messages.empty());
    EXPECT_EQ(v.ent.EntType[200], kArc);
    EXPECT_EQ(v.ent.EntS3[200], 1e7f);
    EXPECT_LT(v.ViewRight - v.ViewLeft, 2000) << "the view fits the stored points";
    EXPECT_GT(p.surface.lineCount, 200);
    EXPECT_LT(p.surface.lineCount, 200 * 100);
}

}  // namespace
}  // namespace vantrel::test

namespace vantrel::test {
namespace {

// A header's settings outside the ranges of the settings file keep the current settings;
// they reach neither the next line drawn nor the next save.
TEST_F(FilesTest, HeaderValuesOutOfRangeKeepTheCurrentSettings) {
    v.TextSize = 33;
    v.ArrowSize = 22;
    v.ArrowStyle = 2;
    v.TextJustify = 1;
    v.InchTolerance = 0.0625;
    v.CurLineStyle = 3;
    v.CurColor = 0xFF00FF;
    struct Bad {
        float textSize, arrowSize, arrowStyle, justify, tolerance;
        std::int16_t style;
        Colour colour;
    } cases[] = {
        {-1e38f, -1, 0, -1, -1e38f, 32767, 0x123456},
        {0, 0, 4, 3, 0, 5, 0x808080},
        {std::nanf(""), std::numeric_limits<float>::infinity(), 70000, 2.6f, std::nanf(""), -1, -1},
    };
    for (const Bad& c : cases) {
        DrawingRecord h = Header(1);
        h.X1 = c.textSize;
        h.Y1 = c.arrowSize;
        h.X2 = c.arrowStyle;
        h.Y2 = c.justify;
        h.X3 = c.tolerance;
        h.Style = c.style;
        h.Color = c.colour;
        WriteBytes(In("bad.vx9"), FileOf({h, Line(0, 0, 100, 100)}));
        OpenThroughMenu(In("bad.vx9"));
        ASSERT_EQ(v.EntityCount, 2);
        EXPECT_EQ(v.TextSize, 33);
        EXPECT_EQ(v.ArrowSize, 22);
        EXPECT_EQ(v.ArrowStyle, 2);
        EXPECT_EQ(v.TextJustify, 1);
        EXPECT_EQ(v.InchTolerance, 0.0625);
        EXPECT_EQ(v.CurLineStyle, 3);
        EXPECT_EQ(v.CurColor, 0xFF00FF);
        EXPECT_EQ(v.frm.setts.Text, "Purple: Dash-Dot");
    }
    // The next line drawn takes the kept pen, and the save writes the kept settings.
    ButtonClick(v, "funkli");
    v.frm.Command8.Caption = "Ortho/Off";
    PicMouseDown(v, MouseButton::Left, 0, 10, 10);
    PicMouseDown(v, MouseButton::Left, 0, 20, 20);
    ASSERT_EQ(v.EntityCount, 3);
    EXPECT_EQ(v.ent.EntStyle[2], 3);
    EXPECT_EQ(v.ent.EntColor[2], 0xFF00FF);
    SaveThroughMenu(In("saved.vx9"));
    const auto bytes = Bytes(In("saved.vx9"));
    const DrawingRecords saved = ReadDrawingRecords(bytes.data(), bytes.size(), true);
    ASSERT_EQ(saved.records.size(), 3u);
    EXPECT_EQ(saved.records[0].X1, 33);
    EXPECT_EQ(saved.records[0].Y1, 22);
    EXPECT_EQ(saved.records[0].X2, 2);
    EXPECT_EQ(saved.records[0].Y2, 1);
    EXPECT_EQ(saved.records[0].X3, 0.0625f);
    EXPECT_EQ(saved.records[0].Style, 3);
    EXPECT_EQ(saved.records[0].Color, 0xFF00FF);
}

// Layer names that differ in the file only in a character the reading changes (a control
// character read as a blank, a lone half of a UTF-16 pair as U+FFFD) stay apart: the first
// keeps the name, a name held as the file holds it keeps it before any of them, the others get
// a number in brackets that no other name holds, names equal in the file stay equal; a name
// renamed stays within what a stored text holds; the open says so, and the names come back as
// they were given from a save.
TEST_F(FilesTest, LayerNamesThatDifferInTheFileStayApart) {
    // A layer-name record whose name stands in the file as `bytes`.
    auto name = [](int layer, const std::string& bytes) {
        DrawingRecord r;
        r.X1 = static_cast<float>(layer + 2);
        r.Type = kLayerNameRecord;
        ByteWriter w;
        WriteDrawingRecord(w, r, true);
        std::vector<std::uint8_t> b = w.Bytes();
        b[kRecordNumericBytes] = static_cast<std::uint8_t>(bytes.size() & 0xFF);
        b[kRecordNumericBytes + 1] = static_cast<std::uint8_t>(bytes.size() >> 8);
        b.insert(b.begin() + kRecordNumericBytes + 2, bytes.begin(), bytes.end());
        return b;
    };
    std::vector<std::uint8_t> file = FileOf({Header(0)});
    const std::string longest(65534, 'L');  // with a blank, all a stored text holds
    const std::vector<std::pair<int, std::string>> names = {
        {3, "X\\U+0001"}, {4, "X\\U+0002"}, {5, "X "},      {6, "X\\U+0001"},
        {7, "B\\U+D800"}, {8, "B\\U+D801"}, {9, "Same"},    {10, "Same"},
        {11, "C\\U+0009"}, {12, "Alone\\U+0001"}, {13, "X  (2)"}, {14, longest + " "},
        {15, longest + "\x01"},
    };
    for (const auto& [layer, bytes] : names) {
        const auto record = name(layer, bytes);
        file.insert(file.end(), record.begin(), record.end());
        const auto line = FileOf({Line(0, 0, static_cast<float>(layer), 1, static_cast<std::int16_t>(layer))});
        file.insert(file.end(), line.begin(), line.end());
    }
    WriteBytes(In("names.vx9"), file);
    OpenThroughMenu(In("names.vx9"));
    const std::string fffd = "\xEF\xBF\xBD";
    const std::vector<std::string> expected = {
        "X  (3)", "X  (4)", "X ",     "X  (3)",      "B" + fffd,   "B" + fffd + " (2)", "Same",
        "Same",   "C ",     "Alone ", "X  (2)", longest + " ", longest.substr(3) + " (2)"};
    for (std::size_t i = 0; i < names.size(); ++i) EXPECT_TRUE(v.LayerName[names[i].first] == expected[i]) << i;
    EXPECT_EQ(StoredSize(v.LayerName[15]), StoredSize(longest + " "));
    for (int s = 1; s < v.EntityCount; ++s) {
        if (v.ent.EntType[s] == kLine) {
            EXPECT_EQ(v.ent.EntLayer[s], static_cast<int>(v.ent.EntX2[s])) << s;
        }
    }
    EXPECT_EQ(p.dialogs.messages, std::vector<std::string>{filetext::LayerNamesApartMessage(5) + In("names.vx9")});
    EXPECT_EQ(Lines(v)[4], "Yes:On :X  (4)");

    SaveThroughMenu(In("again.vx9"));
    Program q;
    q.v->cdlOne.DialogTitle = "Open Drawing";
    q.v->cdlOne.FileName = In("again.vx9");
    ASSERT_TRUE(OpenDrawing(*q.v));
    for (std::size_t i = 0; i < names.size(); ++i) EXPECT_TRUE(q.v->LayerName[names[i].first] == expected[i]) << i;
    EXPECT_TRUE(q.dialogs.messages.empty());
}

// Layers named by their own numbers, the sixteen of a new drawing and one past them, keep those
// names through Save and Open Drawing.
TEST_F(FilesTest, LayersNamedByTheirNumbersKeepThemThroughSaveAndOpen) {
    for (int layer = 0; layer <= 16; ++layer) {
        AddLine(0, 0, 1, static_cast<float>(layer), 0xFF, static_cast<std::int16_t>(layer));
        const int n = v.EntityCount++;
        v.ent.ClearSlot(n, std::to_string(layer), "", "");
        v.ent.EntType[n] = kLayerNameRecord;
        v.ent.EntX1[n] = static_cast<float>(layer + 2);
        v.ent.EntState[n] = EntStateCode::On;
    }
    SaveThroughMenu(In("numbers.vx9"));
    OpenThroughMenu(In("numbers.vx9"));
    ASSERT_EQ(v.LayerCount, 17);
    for (int layer = 0; layer <= 16; ++layer) {
        EXPECT_EQ(v.LayerName[layer], std::to_string(layer));
        EXPECT_EQ(Lines(v)[static_cast<std::size_t>(layer)].substr(8), std::to_string(layer));
    }
    EXPECT_TRUE(p.dialogs.messages.empty());
}

}  // namespace
}  // namespace vantrel::test
