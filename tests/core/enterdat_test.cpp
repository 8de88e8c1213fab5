#include <gtest/gtest.h>

#include "core/enterdat.h"
#include "core/messages.h"
#include "support/drawing.h"

namespace vantrel::test {
namespace {

// The message as the user reads it.
constexpr const char* kTooBig = "Operation is too big for memory!";

// Fills every work point with a distinct value: WorkX[i] = 100 i + 1, WorkY[i] = 100 i + 2.
void DistinctWork(Vary& v) {
    // Indices 1 to 20 are filled, so work point 5, for example, holds (501, 502) and W(5) returns
    // the same pair.
    for (int i = 1; i <= 20; ++i) {
        v.WorkX[i] = 100.0f * i + 1;
        v.WorkY[i] = 100.0f * i + 2;
    }
    v.WorkRadius = 7.5f;
    v.WorkStartAngle = 0.25;
    v.WorkEndAngle = 1.75;
    v.WorkAngle1 = 12.3456;
    // 33.335 sits on a decimal half, so the ortho dimension test can show that two-place rounding
    // goes away from zero rather than to even.
    v.DimTextAngle = 33.335;
    v.TextLineWidth = 321;
    v.LastX = 11;
    v.LastY = 22;
    v.WorkingLayer = 4;
    v.CurColor = 0xFF00;
    v.CurLineStyle = 3;
    v.ArrowSize = 36;
    v.ArrowStyle = 2;
    v.TextSize = 60;
    v.TextJustify = 1;
    // Same value as WorkAngle1; the text and angular dimension tests both expect it stored as
    // 12.35.
    v.TextRotation = 12.3456;
    v.FontStyle = "Italic";
    v.frm.Text1.Text = "12'-6\"";
    FontSpec f;
    f.name = "Arial";
    // The font is set on the drawing area, not on a field of Vary; AppendText is expected to read
    // it back from there.
    v.surface->SetFont(f);
}

// A slot whose columns all hold a sentinel, to see what an appender leaves alone.
void Sentinel(Vary& v, int s) {
    auto& e = v.ent;
    // Covers every point column and the three S columns, so no unwritten column can be mistaken
    // for a written one.
    for (auto* col : {&e.EntX1, &e.EntY1, &e.EntX2, &e.EntY2, &e.EntX3, &e.EntY3, &e.EntX4,
                      &e.EntY4, &e.EntX5, &e.EntY5, &e.EntS1, &e.EntS2, &e.EntS3})
        (*col)[s] = -999;
    e.EntD1[s] = e.EntD2[s] = e.EntD3[s] = -999;
    e.EntTag[s] = "??????";
}

struct Pt { float x, y; };
Pt W(int i) { return {100.0f * i + 1, 100.0f * i + 2}; }

void ExpectPoint(const Vary& v, int s, int point, Pt p) {
    const auto& e = v.ent;
    // Slot 0 is null so that point numbers 1 to 5 index directly; any other point number would
    // dereference null.
    const float* xs[] = {nullptr, &e.EntX1[s], &e.EntX2[s], &e.EntX3[s], &e.EntX4[s], &e.EntX5[s]};
    const float* ys[] = {nullptr, &e.EntY1[s], &e.EntY2[s], &e.EntY3[s], &e.EntY4[s], &e.EntY5[s]};
    EXPECT_EQ(*xs[point], p.x) << "point " << point;
    EXPECT_EQ(*ys[point], p.y) << "point " << point;
}

TEST(Appenders, PlainKindsTakeTheirWorkPointsAndCurrentPen) {
    Program p;
    Vary& v = *p.v;
    DistinctWork(v);
    // Every case expects its entity in the slot numbered by EntityCount, which must still equal s
    // at the end.
    const int s = v.EntityCount;

    struct Case {
        void (*append)(Vary&);
        EntKind kind;
        // For example, {1, 6} for a circle means entity point 1 must equal work point 6.
        std::vector<std::pair<int, int>> points;  // entity point <- work point
    };
    const Case cases[] = {
        {AppendWorkLine, kLine, {{1, 1}, {2, 2}}},
        {AppendCircle, kCircle, {{1, 6}}},
        {AppendArc, kArc, {{1, 1}, {2, 2}, {3, 3}, {4, 4}}},
        {AppendEllipse, kEllipse, {{1, 2}, {2, 3}}},
        {AppendPoint, kPoint, {{1, 1}}},
    };
    for (const auto& c : cases) {
        // Resetting before each case keeps a column written by an earlier kind from hiding one
        // this kind skips.
        Sentinel(v, s);
        c.append(v);
        SCOPED_TRACE(c.kind);
        EXPECT_EQ(v.ent.EntType[s], c.kind);
        EXPECT_EQ(v.ent.EntState[s], EntStateCode::On);
        EXPECT_EQ(v.ent.EntLayer[s], 4);
        EXPECT_EQ(v.ent.EntColor[s], 0xFF00);
        EXPECT_EQ(v.ent.EntStyle[s], 3);
        for (auto [point, work] : c.points) ExpectPoint(v, s, point, W(work));
        EXPECT_EQ(v.ent.EntY5[s], -999) << "point 5 is the pick point, not the appender's";
        EXPECT_EQ(v.ent.EntTag[s], "??????") << "the hatch tag is left alone";
    }
    // The values that are not points.
    AppendCircle(v);
    EXPECT_EQ(v.ent.EntS3[s], 7.5f);
    AppendArc(v);
    EXPECT_EQ(v.ent.EntD1[s], 0.25);
    EXPECT_EQ(v.ent.EntD2[s], 1.75);
    AppendEllipse(v);
    EXPECT_EQ(v.ent.EntX3[s], W(6).x) << "axis ratio from WorkX6";
    EXPECT_EQ(v.EntityCount, s) << "appenders never advance EntityCount";
    // UndoCount starts at 1 on a fresh program and stays there, so appending logs no undo step.
    EXPECT_EQ(v.UndoCount, 1) << "nor log";
}

TEST(Appenders, AppendLineTakesEverythingFromItsArguments) {
    Program p;
    Vary& v = *p.v;
    DistinctWork(v);
    AppendLine(v, 1, 2, 3, 4, 9, 0xFF, 4);
    const auto& e = v.ent;
    EXPECT_EQ(e.EntType[1], kLine);
    ExpectPoint(v, 1, 1, {1, 2});
    ExpectPoint(v, 1, 2, {3, 4});
    EXPECT_EQ(e.EntLayer[1], 9);
    EXPECT_EQ(e.EntColor[1], 0xFF);
    EXPECT_EQ(e.EntStyle[1], 4);
    EXPECT_EQ(e.EntState[1], EntStateCode::On);
}

TEST(Appenders, TextTakesSettingsTextFontAndRoundedAngle) {
    Program p;
    Vary& v = *p.v;
    DistinctWork(v);
    // Checking this box is what turns on the underline flag stored in EntX3.
    v.frm.tk12.Checked = true;
    Sentinel(v, 1);
    AppendText(v);
    const auto& e = v.ent;
    EXPECT_EQ(e.EntType[1], kText);
    ExpectPoint(v, 1, 1, W(1));
    // EntX2 takes the text size (60) and EntY2 the justification (1).
    EXPECT_EQ(e.EntX2[1], 60);
    EXPECT_EQ(e.EntY2[1], 1);
    EXPECT_EQ(e.EntX3[1], 1) << "underlined";
    ExpectPoint(v, 1, 4, {11, 22});
    EXPECT_EQ(e.EntS3[1], 321);
    EXPECT_DOUBLE_EQ(e.EntD1[1], 12.35);
    EXPECT_EQ(e.EntStyle[1], 0);
    EXPECT_EQ(e.EntText[1], "12'-6\"");
    EXPECT_EQ(e.EntFont[1], "Arial") << "the drawing area's font";
    EXPECT_EQ(e.EntTag[1], "Italic");
    EXPECT_EQ(e.EntY5[1], -999);

    v.frm.tk12.Checked = false;
    // Rotation is stored to two places, halves away from zero: 0.004 gives 0, 359.999 gives 360,
    // -0.005 gives -0.01, 0.125 gives 0.13.
    for (auto [rotation, stored] : {std::pair{0.004, 0.0}, {359.999, 360.0}, {-0.005, -0.01},
                                    {0.125, 0.13}}) {
        v.TextRotation = rotation;
        AppendText(v);
        EXPECT_DOUBLE_EQ(e.EntD1[1], stored) << rotation;
        EXPECT_EQ(e.EntX3[1], 0);
    }
}

TEST(Appenders, DimensionsAndLeaderStoreTheirOwnLayout) {
    Program p;
    Vary& v = *p.v;
    DistinctWork(v);
    const auto& e = v.ent;

    Sentinel(v, 1);
    AppendOrthoDim(v);
    EXPECT_EQ(e.EntType[1], kOrthoDim);
    ExpectPoint(v, 1, 1, W(5));
    ExpectPoint(v, 1, 2, W(6));
    ExpectPoint(v, 1, 3, W(7));
    ExpectPoint(v, 1, 4, W(8));
    ExpectPoint(v, 1, 5, W(1));
    EXPECT_EQ(e.EntS1[1], 2);
    EXPECT_EQ(e.EntS2[1], 36);
    EXPECT_DOUBLE_EQ(e.EntD1[1], 33.34) << "33.335 rounds half away from zero";
    EXPECT_EQ(e.EntD2[1], 36) << "the arrow size again";
    EXPECT_EQ(e.EntS3[1], -999);
    EXPECT_EQ(e.EntD3[1], -999);
    EXPECT_EQ(e.EntStyle[1], 0);
    EXPECT_EQ(e.EntText[1], "12'-6\"");

    Sentinel(v, 1);
    AppendRadialDim(v);
    EXPECT_EQ(e.EntType[1], kRadialDim);
    ExpectPoint(v, 1, 1, W(1));
    ExpectPoint(v, 1, 2, W(2));
    ExpectPoint(v, 1, 3, W(5));
    ExpectPoint(v, 1, 4, W(3));
    ExpectPoint(v, 1, 5, W(4));
    EXPECT_EQ(e.EntS1[1], 2);
    EXPECT_EQ(e.EntS2[1], 36);
    EXPECT_EQ(e.EntD1[1], 0) << "whatever the text rotation";
    EXPECT_EQ(e.EntD2[1], 0);
    EXPECT_EQ(e.EntStyle[1], 0);

    Sentinel(v, 1);
    // A preset EntX4 must survive AppendLeader, while EntY4 keeps its sentinel.
    v.ent.EntX4[1] = 1;  // written by the Leader command before the append
    AppendLeader(v);
    EXPECT_EQ(e.EntType[1], kLeader);
    ExpectPoint(v, 1, 1, W(1));
    ExpectPoint(v, 1, 2, W(2));
    ExpectPoint(v, 1, 3, W(3));
    ExpectPoint(v, 1, 5, W(4));
    EXPECT_EQ(e.EntX4[1], 1);
    EXPECT_EQ(e.EntY4[1], -999);
    EXPECT_EQ(e.EntD1[1], 0);
    EXPECT_EQ(e.EntD2[1], 36) << "arrowhead length";
    EXPECT_EQ(e.EntStyle[1], 0);

    Sentinel(v, 1);
    AppendAngularDim(v);
    EXPECT_EQ(e.EntType[1], kAngularDim);
    ExpectPoint(v, 1, 1, W(1));
    ExpectPoint(v, 1, 2, W(7));
    ExpectPoint(v, 1, 3, W(8));
    ExpectPoint(v, 1, 4, W(3));
    ExpectPoint(v, 1, 5, W(2));
    EXPECT_EQ(e.EntS1[1], 36);
    EXPECT_EQ(e.EntS2[1], 36);
    EXPECT_EQ(e.EntS3[1], 7.5f);
    EXPECT_EQ(e.EntD1[1], 0.25);
    EXPECT_EQ(e.EntD2[1], 1.75);
    EXPECT_DOUBLE_EQ(e.EntD3[1], 12.35);
    EXPECT_EQ(e.EntStyle[1], 2) << "the arrow style";
    EXPECT_EQ(e.EntTag[1], "Italic");
}

TEST(Appenders, NeverWritePastTheTable) {
    Program p;
    Vary& v = *p.v;
    DistinctWork(v);
    // One free slot: a request for one entity passes, and a request for two is refused with the
    // message.
    v.EntityCount = kEntitySlots - 1;  // the last slot is free
    EXPECT_FALSE(RefuseWhenTableFull(v));
    EXPECT_TRUE(RefuseWhenTableFull(v, 2));
    EXPECT_TRUE(p.dialogs.Shown(kTooBig));
    AppendWorkLine(v);
    EXPECT_EQ(v.ent.EntType[kEntitySlots - 1], kLine);

    p.dialogs.messages.clear();
    // With every slot taken, each appender and AppendLine must store nothing and leave EntityCount
    // unchanged.
    v.EntityCount = kEntitySlots;  // full
    EXPECT_TRUE(RefuseWhenTableFull(v));
    EXPECT_EQ(p.dialogs.messages, std::vector<std::string>{kTooBig});
    // Every appender stores nothing now (the sanitizer build would catch a write past the end).
    for (auto append : {AppendWorkLine, AppendCircle, AppendArc, AppendEllipse, AppendPoint,
                        AppendText, AppendOrthoDim, AppendRadialDim, AppendLeader,
                        AppendAngularDim})
        append(v);
    AppendLine(v, 0, 0, 1, 1, 1, 1, 1);
    EXPECT_EQ(v.EntityCount, kEntitySlots);
}

}  // namespace
}  // namespace vantrel::test
