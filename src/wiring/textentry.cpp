// Free text typed into the entry box: Enter runs the text function's Enter procedure, and
// the names of new hatch patterns, associates and multiple-line styles are taken here.
#include "wiring/textentry.h"

#include <algorithm>
#include <cstdint>

#include "app/commands.h"
#include "app/engine.h"
#include "app/prompt.h"
#include "app/texts.h"
#include "hatch/hatch.h"

namespace vantrel {

namespace {

constexpr const char* kNameExists = "Name already exists!";

}  // namespace

void NameEnter(Vary& v) {
    const std::string name = v.frm.entry.Text;
    if (name.empty()) return;
    if (NameTaken(v, name)) {
        v.frm.entry.Set(kNameExists);
        v.frm.entry.SelStart = static_cast<int>(v.frm.entry.Text.size());
        SetFocus(v, "entry");
        return;
    }
    if (IsCurrent(v, FunctionId::CreateHatch)) v.CurHatch = name;
    else if (IsCurrent(v, FunctionId::CreateAssociate)) v.CurAssociate = name;
    else v.CurMultiLine = name;
    v.frm.entry.Set("");
    v.CurStep = 1;
    ShowPrompt(v);
    SetFocus(v, control::kPic1);
}

bool IsTextEntryFunction(const HeldFunction& function) {
    const CommandRecord* r = FindCommand(function);
    return r && r->textEnter;
}

bool NameTaken(const Vary& v, const std::string& name) {
    if (IsCurrent(v, FunctionId::CreateAssociate)) {
        for (std::int32_t s = 1; s < v.EntityCount; ++s)
            if (v.ent.EntAssociate[s] == name) return true;
        return false;
    }
    if (IsCurrent(v, FunctionId::CreateMultipleLines)) {
        const std::int32_t count = std::min<std::int32_t>(
            v.MultiLineCount, static_cast<std::int32_t>(v.MultiLineStyleName.size()));
        for (std::int32_t s = 0; s < count; ++s)
            if (v.MultiLineStyleName[s] == name) return true;
        return false;
    }
    // Create Hatch: every row of the hatch library, removed rows included.
    return HatchNameTaken(v, name);
}

void TextEntryEnter(Vary& v) {
    const CommandRecord* r = FindCommand(v.CurFunction);
    if (r && r->textEnter) r->textEnter(v);
}

}  // namespace vantrel
