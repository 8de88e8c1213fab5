#pragma once
// Keys typed into the entry box the way the window passes them on.
#include <gtest/gtest.h>

#include <string>

#include "app/typed.h"
#include "core/vary.h"
#include "wiring/entrybox.h"

namespace vantrel::test {

// Types `keys` into the entry box the way the window does: each character goes through the
// key press handler, and what it returns is what the box takes.
inline void Type(Vary& v, const std::string& keys) {
    // The box's Change event runs for every change, as the window binds it.
    if (!v.frm.entry.OnChange) v.frm.entry.OnChange = [&v] { EntryChange(v); };
    for (unsigned char c : keys) {
        const int k = EntryKeyPress(v, c);
        if (k == kNoKey) continue;
        if (k == kKeyBackspace) {
            if (!v.frm.entry.Text.empty()) v.frm.entry.Set(v.frm.entry.Text.substr(0, v.frm.entry.Text.size() - 1));
        } else {
            v.frm.entry.Set(v.frm.entry.Text + static_cast<char>(k));
        }
    }
}

// Enter in the entry box, which the box itself never takes.
inline void Enter(Vary& v) { EXPECT_EQ(EntryKeyPress(v, kKeyEnter), kNoKey); }

}  // namespace vantrel::test
