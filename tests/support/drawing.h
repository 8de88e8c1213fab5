#pragma once
// The tests' drawing builders, in one place: entities written straight into the table as a
// drawing read from a file holds them (Drawing), appended as the drawing commands append
// them (AddLine, AddCircle, ...), and the fixtures of the file and drawing-tool tests. Each
// starts from a fresh Program, which costs next to nothing until its columns are written.
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/engine.h"
#include "app/events.h"
#include "wiring/events.h"
#include "app/prompt.h"
#include "core/binio.h"
#include "core/enterdat.h"
#include "core/entity.h"
#include "core/numeric.h"
#include "core/undo.h"
#include "core/vary.h"
#include "core/view.h"
#include "files/files.h"
#include "support/fixture.h"
#include "support/scratch.h"
#include "tools/geometry.h"
#include "tools/tools.h"

namespace vantrel::test {

// ---- Appending as the drawing commands do (core and dims tests) ----

// A world window on the fake surface, with the view rectangle set from it.
inline void SetView(Vary& v, float left, float top, float width, float height) {
    v.surface->SetWorldWindow(WorldWindow{left, top, width, height});
    SetViewFromWorld(v);
}

// Appends a line as a finished command does: append, log, close the group, advance.
inline int AddLine(Vary& v, float x1, float y1, float x2, float y2, Colour colour = 0xFF,
                   std::int16_t style = 0) {
    const int slot = v.EntityCount;
    AppendLine(v, x1, y1, x2, y2, v.WorkingLayer, colour, style);
    LogUndo(v, slot, v.NextUndoGroup, EntStateCode::On);
    ++v.EntityCount;
    return slot;
}

inline void CloseGroup(Vary& v) {
    ++v.NextUndoGroup;
    v.UndoPoint = v.NextUndoGroup;
}

// One command that creates n lines in one undo group; returns the first slot.
inline int LinesCommand(Vary& v, int n) {
    const int first = v.EntityCount;
    for (int i = 0; i < n; ++i) AddLine(v, 10.0f * i, 0, 10.0f * i + 5, 5);
    CloseGroup(v);
    return first;
}

inline int AddCircle(Vary& v, float cx, float cy, float r) {
    const int slot = v.EntityCount;
    v.WorkX[6] = cx;
    v.WorkY[6] = cy;
    v.WorkRadius = r;
    AppendCircle(v);
    ++v.EntityCount;
    return slot;
}

inline int AddPoint(Vary& v, float x, float y) {
    const int slot = v.EntityCount;
    v.WorkX[1] = x;
    v.WorkY[1] = y;
    AppendPoint(v);
    ++v.EntityCount;
    return slot;
}

// A text with its start, height, stored width and angle.
inline int AddText(Vary& v, const std::string& text, float x, float y, float height, float width,
                   double angle = 0) {
    const int slot = v.EntityCount;
    v.frm.Text1.Text = text;
    v.WorkX[1] = x;
    v.WorkY[1] = y;
    v.LastX = x;
    v.LastY = y;
    v.TextSize = height;
    v.TextLineWidth = width;
    v.TextRotation = angle;
    AppendText(v);
    ++v.EntityCount;
    return slot;
}

inline double Dist(double ax, double ay, double bx, double by) {
    return std::hypot(ax - bx, ay - by);
}

// ---- Writing straight into the table (picking and snap tests) ----

struct Drawing : Program {
    Vary& V() { return *v; }

    Drawing() {
        // The fake drawing area: 1000 x 800 pixels over a world window 1000 x 800 units.
        v->frm.Command8.Caption = "Ortho/Off";
        Use("Line");
    }

    // Makes `function` the current and persistent function, as its button does.
    void Use(const std::string& function) {
        v->CurFunction = v->ReturnFunction = v->LastReturnFunction = function;
    }

    int Add(EntKind kind, const std::string& tag = "??????") {
        int i = v->EntityCount++;
        v->ent.EntType[i] = kind;
        v->ent.EntState[i] = EntStateCode::On;
        v->ent.EntTag[i] = tag;
        v->ent.EntColor[i] = 0xFFFF00;
        v->ent.EntLayer[i] = 1;
        return i;
    }
    int Line(float x1, float y1, float x2, float y2, const std::string& tag = "??????") {
        int i = Add(kLine, tag);
        v->ent.EntX1[i] = x1; v->ent.EntY1[i] = y1; v->ent.EntX2[i] = x2; v->ent.EntY2[i] = y2;
        return i;
    }
    int Circle(float cx, float cy, float r, const std::string& tag = "??????") {
        int i = Add(kCircle, tag);
        v->ent.EntX1[i] = cx; v->ent.EntY1[i] = cy; v->ent.EntS3[i] = r;
        return i;
    }
    // An arc counter-clockwise on screen from angle s to angle e, with its end and middle points.
    int Arc(float cx, float cy, float r, double s, double e) {
        int i = Add(kArc);
        auto& t = v->ent;
        t.EntX1[i] = cx; t.EntY1[i] = cy; t.EntS3[i] = r; t.EntD1[i] = s; t.EntD2[i] = e;
        double sweep = e - s;
        if (sweep <= 0) sweep += kTwoPi;
        double m = s + sweep / 2;
        t.EntX2[i] = float(cx + r * std::cos(s)); t.EntY2[i] = float(cy - r * std::sin(s));
        t.EntX3[i] = float(cx + r * std::cos(e)); t.EntY3[i] = float(cy - r * std::sin(e));
        t.EntX4[i] = float(cx + r * std::cos(m)); t.EntY4[i] = float(cy - r * std::sin(m));
        return i;
    }
    // An ellipse by its centre, the end of its first axis and the axis ratio.
    int Ellipse(float cx, float cy, float ax, float ay, float ratio) {
        int i = Add(kEllipse);
        auto& t = v->ent;
        t.EntX1[i] = ax; t.EntY1[i] = ay; t.EntX2[i] = cx; t.EntY2[i] = cy; t.EntX3[i] = ratio;
        return i;
    }
    int Point(float x, float y, const std::string& tag = "??????") {
        int i = Add(kPoint, tag);
        v->ent.EntX1[i] = x; v->ent.EntY1[i] = y;
        return i;
    }
    // A text: baseline start, height, angle in degrees, insertion point = start.
    int Text(float x, float y, float height, const std::string& text, double angle = 0) {
        int i = Add(kText, "Regular");
        auto& t = v->ent;
        t.EntX1[i] = x; t.EntY1[i] = y; t.EntX2[i] = height; t.EntD1[i] = angle;
        t.EntX4[i] = x; t.EntY4[i] = y; t.EntText[i] = text; t.EntFont[i] = "Garamond";
        return i;
    }
    // A dimension-like entity of `kind` with its five points.
    int Dim(EntKind kind, float x1, float y1, float x2, float y2, float x3, float y3, float x4,
            float y4, float x5, float y5) {
        int i = Add(kind, "Regular");
        auto& t = v->ent;
        t.EntX1[i] = x1; t.EntY1[i] = y1; t.EntX2[i] = x2; t.EntY2[i] = y2;
        t.EntX3[i] = x3; t.EntY3[i] = y3; t.EntX4[i] = x4; t.EntY4[i] = y4;
        t.EntX5[i] = x5; t.EntY5[i] = y5;
        return i;
    }

    void Click(float x, float y) {
        v->ClickX = x;
        v->ClickY = y;
    }
    EntStateCode State(int i) const { return v->ent.EntState[i]; }
};

// ---- The file tests' fixture: a scratch folder for the files the program writes ----

inline std::string FixturePath(const std::string& name) {
    return std::string(VANTREL_TEST_DATA) + "/files/" + name;
}

inline std::vector<std::uint8_t> Bytes(const std::string& path) {
    auto b = ReadWholeFile(path);
    return b ? *b : std::vector<std::uint8_t>{};
}

inline void WriteBytes(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

class FilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directories(dir + "/program");
        std::filesystem::create_directories(dir + "/drawings");
        v.ProgramFolder = dir + "/program";
        v.DrawingFolder = dir + "/drawings";
        ResetLayers(v);
        v.frm.settsFont.name = v.FontName;  // start-up gives the colour-and-style box the current font
    }

    std::string In(const std::string& name) const { return dir + "/drawings/" + name; }

    // A line on the working layer, made as a drawing command makes it.
    int AddLine(float x1, float y1, float x2, float y2, Colour colour = 0xFF, std::int16_t layer = -1) {
        int s = v.EntityCount;
        v.ent.ClearSlot(s, "", "", "??????");
        v.ent.EntX1[s] = x1;
        v.ent.EntY1[s] = y1;
        v.ent.EntX2[s] = x2;
        v.ent.EntY2[s] = y2;
        v.ent.EntColor[s] = colour;
        v.ent.EntLayer[s] = layer < 0 ? v.WorkingLayer : layer;
        v.ent.EntType[s] = kLine;
        v.ent.EntState[s] = EntStateCode::On;
        v.LayerUsed[v.ent.EntLayer[s]] = "Yes:";
        v.EntityCount += 1;
        return s;
    }

    // File > Open Drawing of `path`, the question (if any) answered with `answer`.
    void OpenThroughMenu(const std::string& path) {
        p.dialogs.openAnswers.push_back(path);
        MenuClick(v, "fil4");
    }
    void SaveThroughMenu(const std::string& path) {
        p.dialogs.saveAnswers.push_back(path);
        MenuClick(v, "fil7");
    }

    Program p;
    Vary& v = *p.v;
    ScratchFolder scratch{"files"};
    const std::string dir = scratch.str();
};

// ---- The drawing tools' fixture: a large view driven through the mouse events ----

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
