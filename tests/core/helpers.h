#pragma once
// Small builders for drawings in the core and dims tests.
#include <cmath>
#include <string>

#include "core/enterdat.h"
#include "core/undo.h"
#include "core/view.h"
#include "support/fixture.h"

namespace vantrel::test {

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

}  // namespace vantrel::test
