#pragma once
// A fresh program with a large view, driven through the drawing area's mouse events as the
// window drives it.
#include <gtest/gtest.h>

#include <string>

#include "app/engine.h"
#include "app/prompt.h"
#include "core/entity.h"
#include "core/vary.h"
#include "support/fixture.h"
#include "tools/geometry.h"
#include "tools/tools.h"

namespace vantrel::test {

class ToolsTest : public ::testing::Test {
protected:
    Program p;
    Vary& v = *p.v;

    void SetUp() override {
        v.frm.Command8.Caption = "Ortho/Off";
        v.SavedOrthoCaption = "Ortho/Off";
        p.surface.SetWorldWindow({-1000, -1000, 2000, 2000});
        v.ViewLeft = -1000;
        v.ViewTop = -1000;
        v.ViewRight = 1000;
        v.ViewBottom = 1000;
    }

    // What a function button does: the function becomes current and persistent at step 0.
    void Choose(const std::string& function) {
        v.CurStep = 0;
        v.CurFunction = function;
        v.ReturnFunction = function;
        v.surface->RestoreCopy();
        ShowPrompt(v);
    }
    void Click(float x, float y) { PicMouseDown(v, MouseButton::Left, 0, x, y); }
    void Move(float x, float y) { PicMouseMove(v, 0, 0, x, y); }
    void Escape() { CancelCommand(v, CancelOrigin::PicEscape); }

    // Slots 1 .. EntityCount - 1 as the drawing holds them.
    int Entities() const { return v.EntityCount - 1; }
    PointF P1(int slot) const { return {v.ent.EntX1[slot], v.ent.EntY1[slot]}; }
    PointF P2(int slot) const { return {v.ent.EntX2[slot], v.ent.EntY2[slot]}; }
    PointF P3(int slot) const { return {v.ent.EntX3[slot], v.ent.EntY3[slot]}; }
    PointF P4(int slot) const { return {v.ent.EntX4[slot], v.ent.EntY4[slot]}; }
    // Journal groups of the records written so far, record by record.
    std::vector<int> JournalGroups() const {
        std::vector<int> g;
        for (int i = 1; i < v.UndoCount; ++i) g.push_back(v.UndoGroup[i]);
        return g;
    }
};

#define EXPECT_POINT_NEAR(pt, ex, ey, tol)   \
    do {                                     \
        EXPECT_NEAR((pt).x, (ex), (tol));    \
        EXPECT_NEAR((pt).y, (ey), (tol));    \
    } while (0)

}  // namespace vantrel::test
