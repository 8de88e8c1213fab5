// What every drawing tool shares when it makes its entity: the look and layer of the new
// entity, the drawing in the current pen kept in the off-screen copy, one undo group per
// entity, the layer marked used, the rubber-band pen afterwards, and no rubber band at step 0.
#include "support/drawing.h"

#include "wiring/entrybox.h"
#include "app/undoredo.h"

namespace vantrel::test {
namespace {

class ProtocolTest : public ToolsTest {};

struct ToolCase {
    const char* function;
    std::vector<PointF> clicks;  // each click is preceded by a mouse move to it
    EntKind kind;
    int made;          // entities the last click makes
    bool chains;       // the tool stays on for the next segment
};

const ToolCase kTools[] = {
    {"Line", {{0, 0}, {50, 10}}, kLine, 1, true},
    {"2pt. Circle", {{0, 0}, {30, 40}}, kCircle, 1, false},
    {"3pt. Circle", {{0, 0}, {100, 0}, {50, -40}}, kCircle, 1, false},
    {"2pt. Arc", {{0, 0}, {10, 0}, {8, -6}, {0, -10}}, kArc, 1, false},
    {"3pt. Arc", {{0, 0}, {10, -10}, {20, 0}}, kArc, 1, false},
    {"Curve", {{100, 0}, {0, -100}, {-100, 0}}, kArc, 1, true},
    {"Ellipse", {{0, 0}, {200, 0}, {100, -90}}, kEllipse, 1, false},
    {"Point", {{5, 6}}, kPoint, 1, false},
    {"Polygon", {{0, 0}, {100, 0}}, kLine, 3, false},
};

TEST_F(ProtocolTest, EveryToolCommitsInTheCurrentLookOnTheWorkingLayer) {
    const Colour colour = 0x0000FF;
    const std::int16_t style = 1;
    for (const ToolCase& t : kTools) {
        v.CurColor = colour;
        v.CurLineStyle = style;
        v.WorkingLayer = 3;
        v.LayerUsed[3] = "No :";
        v.PolygonSides = 3;
        Choose(t.function);
        const int first = v.EntityCount;
        const int group = v.NextUndoGroup;
        const int records = v.UndoCount;
        for (size_t i = 0; i + 1 < t.clicks.size(); ++i) {
            Move(t.clicks[i].x, t.clicks[i].y);
            // 2pt. Arc: the end click is reached by a turn, so a move between its last clicks.
            if (std::string(t.function) == "2pt. Arc" && i == 2) continue;
            Click(t.clicks[i].x, t.clicks[i].y);
        }
        const PointF last = t.clicks.back();
        Move(last.x, last.y);
        p.surface.Reset();
        Click(last.x, last.y);

        ASSERT_EQ(v.EntityCount, first + t.made) << t.function;
        for (int s = first; s < v.EntityCount; ++s) {
            EXPECT_EQ(v.ent.EntType[s], t.kind) << t.function;
            EXPECT_EQ(v.ent.EntState[s], EntStateCode::On) << t.function;
            EXPECT_EQ(v.ent.EntColor[s], colour) << t.function;
            EXPECT_EQ(v.ent.EntStyle[s], style) << t.function;
            EXPECT_EQ(v.ent.EntLayer[s], 3) << t.function;
            // One record per entity, each in an undo group of its own.
            EXPECT_EQ(v.UndoEntity[records + s - first], s) << t.function;
            EXPECT_EQ(v.UndoGroup[records + s - first], group + s - first) << t.function;
        }
        EXPECT_EQ(v.NextUndoGroup, group + t.made) << t.function;
        EXPECT_EQ(v.UndoPoint, v.NextUndoGroup) << t.function;
        EXPECT_EQ(v.LayerUsed[3], "Yes:") << t.function;

        // Drawn in the current colour (a point dotted, the rest in the current style), then
        // kept in the off-screen copy, which nothing puts back before the next move.
        const DashStyle dash = t.kind == kPoint ? DashStyle::Dot : static_cast<DashStyle>(style);
        int drawn = -1, saved = -1, restored = -1;
        for (int i = 0; i < static_cast<int>(p.surface.calls.size()); ++i) {
            const SurfaceCall& c = p.surface.calls[i];
            bool shape = c.kind == SurfaceCall::Line || c.kind == SurfaceCall::Circle ||
                         c.kind == SurfaceCall::Arc || c.kind == SurfaceCall::Point;
            if (shape && c.ink == colour && c.dash == dash) drawn = i;
            if (c.kind == SurfaceCall::SaveCopy) saved = i;
            if (c.kind == SurfaceCall::RestoreCopy) restored = i;
        }
        EXPECT_GE(drawn, 0) << t.function;
        EXPECT_GT(saved, drawn) << t.function;
        EXPECT_LT(restored, saved) << t.function;

        // The rubber-band pen again, whatever the entity's look.
        EXPECT_EQ(p.surface.Ink(), kWhite) << t.function;
        EXPECT_EQ(p.surface.Dash(), DashStyle::Dot) << t.function;

        // A tool that does not chain is back at step 0, where a move draws nothing.
        EXPECT_EQ(v.CurStep == 0, !t.chains) << t.function;
        if (!t.chains) {
            p.surface.Reset();
            Move(last.x + 7, last.y + 3);
            EXPECT_EQ(p.surface.lineCount + p.surface.circleCount + p.surface.arcCount, 0) << t.function;
        }
        Escape();
    }
}

TEST_F(ProtocolTest, AnEntityBeyondTheDrawingsNumbersIsNeverStored) {
    // A typed length that carries the point past the largest coordinate: the end (and the
    // circle's radius) would be infinite.
    for (const char* f : {"Line", "2pt. Circle", "Polygon"}) {
        Choose(f);
        const int group = v.NextUndoGroup;
        Click(3e38f, 0);
        Move(3.2e38f, 0);
        v.frm.entry.Set("20000000000000000000000000000000000000");  // inches: 2.4e38 units
        EntryEnter(v);
        EXPECT_TRUE(p.dialogs.messages.empty()) << f;  // the length itself is taken
        EXPECT_EQ(Entities(), 0) << f;
        EXPECT_EQ(v.UndoCount, 1) << f;
        EXPECT_EQ(v.NextUndoGroup, group) << f;
        Escape();
    }
}

TEST_F(ProtocolTest, UndoTakesBackTheLastEntityOfEveryTool) {
    for (const ToolCase& t : kTools) {
        v.EntityCount = 1;
        v.UndoCount = 1;
        Choose(t.function);
        for (size_t i = 0; i < t.clicks.size(); ++i) {
            Move(t.clicks[i].x, t.clicks[i].y);
            if (std::string(t.function) == "2pt. Arc" && i == 2) continue;
            Click(t.clicks[i].x, t.clicks[i].y);
        }
        Escape();
        ASSERT_EQ(v.EntityCount, 1 + t.made) << t.function;
        UndoClick(v);
        // Only the last entity made goes: a polygon gives its sides back one at a time.
        EXPECT_EQ(v.ent.EntState[t.made], EntStateCode::Out) << t.function;
        for (int s = 1; s < t.made; ++s) EXPECT_EQ(v.ent.EntState[s], EntStateCode::On) << t.function;
    }
}

}  // namespace
}  // namespace vantrel::test
