#pragma once
// A fresh program driven as the user drives it: function buttons, menu items, moves and
// clicks in the drawing area, text typed into the entry box.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "app/engine.h"
#include "wiring/entrybox.h"
#include "app/events.h"
#include "wiring/events.h"
#include "core/enterdat.h"
#include "core/geometry.h"
#include "core/undo.h"
#include "core/view.h"
#include "dims/dims.h"
#include "support/fixture.h"

namespace vantrel::test {

class DimsUser : public ::testing::Test {
protected:
    // A square view: 1000 pixels for 2000 drawing units each way.
    struct Square {
        FakeSurface surface{1000, 1000};
        FakeDialogs dialogs;
        std::unique_ptr<Vary> v = std::make_unique<Vary>(surface, dialogs);
    } p;
    Vary& v = *p.v;

    void SetUp() override {
        p.surface.SetWorldWindow({-1000, -1000, 2000, 2000});
        SetViewFromWorld(v);
    }

    int Line(float x1, float y1, float x2, float y2) {
        AppendLine(v, x1, y1, x2, y2, v.WorkingLayer, v.CurColor, 0);
        return v.EntityCount++;
    }
    int Circle(float cx, float cy, float r, EntKind kind = kCircle, double start = 0,
               double end = 0) {
        const int s = v.EntityCount++;
        auto& e = v.ent;
        e.EntType[s] = kind;
        e.EntState[s] = EntStateCode::On;
        e.EntX1[s] = cx;
        e.EntY1[s] = cy;
        e.EntS3[s] = r;
        e.EntD1[s] = start;
        e.EntD2[s] = end;
        return s;
    }

    void Button(const std::string& name) { ASSERT_TRUE(ButtonClick(v, name)) << name; }
    void Menu(const std::string& name) { ASSERT_TRUE(MenuClick(v, name)) << name; }
    void Move(float x, float y) { PicMouseMove(v, 0, 0, x, y); }
    // A click as the window sends it: the mouse moves there first.
    void Click(float x, float y) {
        Move(x, y);
        PicMouseDown(v, MouseButton::Left, 0, x, y);
    }
    void Type(const std::string& text) {
        v.frm.entry.Set(text);
        EntryEnter(v);
    }
    void Escape() { CancelCommand(v, CancelOrigin::PicEscape); }

    // The prompt part of the caption: what follows the function's name.
    std::string Prompt() const { return v.CurPrompt; }
    int Entities() const { return v.EntityCount - 1; }
    int Last() const { return v.EntityCount - 1; }
    // Texts drawn on the drawing area since the surface was last reset.
    std::vector<std::string> TextsDrawn() const {
        std::vector<std::string> t;
        for (const auto& c : p.surface.Of(SurfaceCall::Text)) t.push_back(c.text);
        return t;
    }
    // Width of a text in drawing units at the arrow size, as the fake surface measures it.
    double TextWidth(const std::string& text, double height = 48) const {
        return 0.6 * text.size() * height;
    }
};

#define EXPECT_AT(slotx, sloty, ex, ey)             \
    do {                                            \
        EXPECT_NEAR((slotx), (ex), 0.01);           \
        EXPECT_NEAR((sloty), (ey), 0.01);           \
    } while (0)

}  // namespace vantrel::test
