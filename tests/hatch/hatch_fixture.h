#pragma once
// A drawing driven as the user drives hatching: menu items, clicks and keys in the drawing
// area, names typed into the entry box, clicks in the Selection List.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <tuple>
#include <vector>

#include "app/engine.h"
#include "wiring/entrybox.h"
#include "app/events.h"
#include "wiring/events.h"
#include "app/repaint.h"
#include "core/view.h"
#include "files/files.h"
#include "wiring/selectlist.h"
#include "hatch/hatch.h"
#include "support/drawing.h"

namespace vantrel::test {

struct HatchDrawing : Drawing {
    HatchDrawing() {
        SetViewFromWorld(*v);
        RedrawAll(*v);
    }
    void LeftClick(float x, float y) { PicMouseDown(*v, MouseButton::Left, 0, x, y); }
    void MouseTo(float x, float y) { PicMouseMove(*v, 0, 0, x, y); }
    void F1() { PicKeyDown(*v, key::kF1, 0); }
    void Menu(const std::string& item) { ASSERT_TRUE(MenuClick(*v, item)) << item; }
    void TypeEnter(const std::string& keys) {
        for (unsigned char c : keys) {
            const int k = EntryKeyPress(*v, c);
            if (k != kNoKey) v->frm.entry.Set(v->frm.entry.Text + static_cast<char>(k));
        }
        EntryKeyPress(*v, kKeyEnter);
    }
    void ListClick(const std::string& item) {
        auto& items = v->frm.List1.Items;
        auto it = std::find(items.begin(), items.end(), item);
        ASSERT_NE(it, items.end()) << item;
        v->frm.List1.ListIndex = static_cast<int>(it - items.begin());
        FilesListClick(*v);
    }
    // A library row of the pattern `name`.
    void Row(const std::string& name, std::int16_t type, float x1, float y1, float x2, float y2, float w,
             float h, float radius = 0, double a1 = 0, double a2 = 0, std::int16_t style = 0) {
        HatchElement e;
        e.Type = type;
        e.X1 = x1;
        e.Y1 = y1;
        e.X2 = x2;
        e.Y2 = y2;
        e.CellWidth = w;
        e.CellHeight = h;
        e.Radius = radius;
        e.Angle1 = a1;
        e.Angle2 = a2;
        e.LineStyle = style;
        e.Color = 0xFF;
        e.Name = name;
        ASSERT_TRUE(AppendHatchRow(*v, e));
    }
    // Makes `name` current for placing, as a click in the Selection List does.
    void Choose(const std::string& name) {
        Menu("ht3");
        ListClick(name);
    }
    // Clicks the corners in order and closes the boundary with F1.
    void Boundary(const std::vector<std::pair<float, float>>& corners) {
        for (auto [x, y] : corners) LeftClick(x, y);
        F1();
    }
};

// One appended entity as the tests compare it.
struct Piece {
    int type;
    float x1, y1, x2, y2;
    auto operator<=>(const Piece&) const = default;
};

inline std::vector<Piece> PiecesFrom(const Vary& v, int first) {
    std::vector<Piece> out;
    for (int s = first; s < v.EntityCount; ++s) {
        const auto& e = v.ent;
        if (e.EntType[s] == kLine) out.push_back({kLine, e.EntX1[s], e.EntY1[s], e.EntX2[s], e.EntY2[s]});
        else out.push_back({e.EntType[s], e.EntX1[s], e.EntY1[s], 0, 0});
    }
    std::sort(out.begin(), out.end());
    return out;
}

}  // namespace vantrel::test
