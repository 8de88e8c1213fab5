#pragma once
// A drawing driven as the user drives the edits: a selection, a right click and an item of
// the Edits popup, clicks and mouse moves in the drawing area, keys in the entry box.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "app/engine.h"
#include "wiring/entrybox.h"
#include "app/events.h"
#include "wiring/events.h"
#include "app/repaint.h"
#include "app/typed.h"
#include "core/undo.h"
#include "core/view.h"
#include "support/drawing.h"

namespace vantrel::test {

struct EditDrawing : Drawing {
    EditDrawing() {
        SetViewFromWorld(*v);
        Use("Object Select");
    }

    // Selects the slots and repaints, which counts the selection as the menu reads it.
    void Select(std::initializer_list<int> slots) {
        for (int i : slots) v->ent.EntState[i] = EntStateCode::Sel;
        RedrawAll(*v);
    }
    // A right click in the drawing area, then the item of the popup.
    void Menu(const std::string& item) {
        PicMouseDown(*v, MouseButton::Right, 0, 500, 400);
        EXPECT_TRUE(v->PopupEditsMenu);
        v->PopupEditsMenu = false;
        ASSERT_TRUE(MenuClick(*v, item)) << item;
    }
    void LeftClick(float x, float y) { PicMouseDown(*v, MouseButton::Left, 0, x, y); }
    void MouseTo(float x, float y) { PicMouseMove(*v, 0, 0, x, y); }
    void Escape() { PicKeyDown(*v, key::kEscape, 0); }
    // Keys typed into the entry box one by one, then Enter.
    void TypeEnter(const std::string& keys) {
        if (!v->frm.entry.OnChange) v->frm.entry.OnChange = [this] { EntryChange(*v); };
        for (unsigned char c : keys) {
            const int k = EntryKeyPress(*v, c);
            if (k != kNoKey) v->frm.entry.Set(v->frm.entry.Text + static_cast<char>(k));
        }
        EXPECT_EQ(EntryKeyPress(*v, kKeyEnter), kNoKey);
    }
    // Undo and Redo from the menu bar.
    void Undo() { ASSERT_TRUE(MenuClick(*v, "undoit")); }
    void Redo() { ASSERT_TRUE(MenuClick(*v, "redoit")); }

    int Count() const { return v->EntityCount; }
    // The surface calls since the last time the off-screen copy was put back.
    std::vector<SurfaceCall> SinceRestore(SurfaceCall::Kind kind) const {
        std::vector<SurfaceCall> out;
        for (const auto& c : surface.calls) {
            if (c.kind == SurfaceCall::RestoreCopy) out.clear();
            else if (c.kind == kind) out.push_back(c);
        }
        return out;
    }
    std::string Caption() const { return v->frm.Caption; }
};

// The last message the edits showed; empty when none was.
inline std::string LastMessage(const EditDrawing& d) {
    return d.dialogs.messages.empty() ? std::string() : d.dialogs.messages.back();
}

}  // namespace vantrel::test
