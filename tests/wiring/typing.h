#pragma once
// Keys typed into the entry box the way the window passes them on.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "app/typed.h"
#include "core/vary.h"
#include "wiring/entrybox.h"

namespace vantrel::test {

// Types `keys` into the entry box the way the window does: each character goes through the
// key press handler, and what it returns is what the box takes, in place of the box's
// selection when it has one (Backspace then removes the selection).
inline void Type(Vary& v, const std::string& keys) {
    // The box's Change event runs for every change, as the window binds it.
    if (!v.frm.entry.OnChange) v.frm.entry.OnChange = [&v] { EntryChange(v); };
    TextBox& box = v.frm.entry;
    for (unsigned char c : keys) {
        const int k = EntryKeyPress(v, c);
        if (k == kNoKey) continue;
        std::string text = box.Text;
        if (box.SelLength > 0) {
            const std::size_t from = std::min<std::size_t>(box.SelStart, text.size());
            text.erase(from, static_cast<std::size_t>(box.SelLength));
            text.insert(from, k == kKeyBackspace ? std::string() : std::string(1, static_cast<char>(k)));
        } else if (k == kKeyBackspace) {
            if (!text.empty()) text.pop_back();
        } else {
            text.push_back(static_cast<char>(k));
        }
        box.SelLength = 0;
        box.Set(text);
        box.SelStart = static_cast<int>(box.Text.size());
    }
}

// Enter in the entry box, which the box itself never takes.
inline void Enter(Vary& v) { EXPECT_EQ(EntryKeyPress(v, kKeyEnter), kNoKey); }

}  // namespace vantrel::test
