// Create Associate: copies the selection into hidden members relative to a reference point.
#include <cstdint>
#include <string>

#include "app/commands.h"
#include "app/engine.h"
#include "app/prompt.h"
#include "app/repaint.h"
#include "app/texts.h"
#include "assoc/assoc.h"
#include "assoc/library.h"
#include "assoc/texts.h"
#include "core/cp1252.h"
#include "core/shared_texts.h"
#include "files/texts.h"
#include "core/selection.h"

namespace vantrel {

namespace {

// Which columns of a base kind (1 .. 10) form its member.
struct MemberColumns {
    std::uint8_t positions;  // bit k: point pair P(k+1) is a position
    bool text, tag, font;
    bool ownStyle;           // the source's style; otherwise 0
};
constexpr MemberColumns kMemberColumns[11] = {
    {},
    {0b00011, true, true, false, true},    // line
    {0b00001, true, true, false, true},    // circle
    {0b01111, true, true, false, true},    // arc
    {0b00011, false, false, false, true},  // ellipse
    {0b00001, false, false, false, false}, // point
    {0b00001, true, false, true, false},   // text
    {0b11111, true, false, true, false},   // linear dimension
    {0b11111, true, false, true, false},   // radial dimension
    {0b10111, true, false, true, false},   // leader
    {0b11111, true, false, true, true},    // angular dimension
};

// Kinds a definition takes as members; the others selected are only deselected.
bool MemberSource(int kind) { return kind >= 1 && kind <= 10; }

// A name some definition in the drawing already carries.
bool NameInUse(const Vary& v, const std::string& name) {
    for (int s = 1; s < v.EntityCount; ++s)
        if (v.ent.EntAssociate[s] == name) return true;
    return false;
}

// Create Associate refused: nothing is made, the selection stays for another try, and the
// function before it comes back.
void EndCreate(Vary& v) {
    v.CurAssociate = kNoNameText;
    v.CurFunction = v.ReturnFunction;
    v.CurStep = 0;
    RedrawAll(v);
    ShowPrompt(v);
    SetFocus(v, control::kPic1);
}

void AppendMember(Vary& v, int src, float rx, float ry) {
    EntityTable& e = v.ent;
    const int kind = e.EntType[src];
    const MemberColumns& c = kMemberColumns[kind];
    const int m = v.EntityCount;
    auto point = [&](auto& xs, auto& ys, int bit) {
        if (c.positions & (1 << bit)) {
            xs[m] = static_cast<float>(xs[src] - rx);
            ys[m] = static_cast<float>(ys[src] - ry);
        } else {
            // Values held in a point column (height, justification, ratio, flags) stay unchanged.
            xs[m] = xs[src];
            ys[m] = ys[src];
        }
    };
    point(e.EntX1, e.EntY1, 0);
    point(e.EntX2, e.EntY2, 1);
    point(e.EntX3, e.EntY3, 2);
    point(e.EntX4, e.EntY4, 3);
    point(e.EntX5, e.EntY5, 4);
    e.EntS1[m] = e.EntS1[src];
    e.EntS2[m] = e.EntS2[src];
    e.EntS3[m] = e.EntS3[src];
    e.EntD1[m] = e.EntD1[src];
    e.EntD2[m] = e.EntD2[src];
    e.EntD3[m] = e.EntD3[src];
    if (c.text) e.EntText[m] = e.EntText[src];
    if (c.tag) e.EntTag[m] = e.EntTag[src];
    if (c.font) e.EntFont[m] = e.EntFont[src];
    e.EntStyle[m] = c.ownStyle ? e.EntStyle[src] : 0;
    e.EntColor[m] = e.EntColor[src];
    e.EntType[m] = static_cast<std::int16_t>(kind + 10);
    e.EntState[m] = EntStateCode::Out;
    e.EntAssociate[m] = v.CurAssociate;
    e.EntLayer[m] = static_cast<std::int16_t>(v.WorkingLayer);
    v.LayerUsed[v.WorkingLayer] = kLayerUsedText;
    v.EntityCount += 1;
    v.SavedEntityCount += 1;
}

}  // namespace

void CreateAssociateMenuClick(Vary& v) {
    int selected = 0;
    for (int s = 1; s < v.EntityCount; ++s)
        if (v.ent.EntState[s] == EntStateCode::Sel) ++selected;
    if (selected == 0) {
        v.dialogs->Message(kMsgNothingSelected, MsgButtons::Ok);
        return;
    }
    v.SelectedCount = selected;
    v.FreeEntitySlots = kEntityReserveLimit - v.EntityCount - selected;
    if (v.FreeEntitySlots < 0) {
        RefuseAndGoBack(v, kMsgTooBig);
        return;
    }
    v.CurStep = 0;
    v.CurFunction = FunctionId::CreateAssociate;
    v.CurAssociate = kNoNameText;
    ShowPrompt(v);
    SetFocus(v, control::kPic1);
}

void CreateAssociateClick(Vary& v) {
    if (v.CurAssociate == kNoNameText) {
        v.CurStep = 1;
        return;
    }
    // The name as every name comes in: control characters as blanks, cut to what a text
    // keeps (with a word). A name the cut makes equal to a definition's is refused.
    static_assert(kMostTextChars == 65535, "the message kNameCut gives the bound");
    std::string name = PlainText(v.CurAssociate, true);
    if (CutToStoredText(name)) v.dialogs->Message(assoctext::kNameCut, MsgButtons::Ok);
    if (name != v.CurAssociate && NameInUse(v, name)) {
        v.dialogs->Message(assoctext::kNameExists, MsgButtons::Ok);
        EndCreate(v);
        return;
    }
    v.CurAssociate = name;
    const float rx = v.CurX, ry = v.CurY;
    const int last = v.EntityCount;
    const std::string layerUsed = v.LayerUsed[v.WorkingLayer];
    for (int s = 1; s < last; ++s)
        if (v.ent.EntState[s] == EntStateCode::Sel && MemberSource(v.ent.EntType[s])) AppendMember(v, s, rx, ry);
    // What the definition made, Save Associate writes and Open Associate must take back whole
    // into a new drawing, whose reader takes the members' texts and name within the bound of a
    // drawing's text: the reader is asked, and a definition it would cut is not kept.
    if (!DefinitionComesBackWhole(v, name, ProposedFileTitle(name))) {
        // The slots go back as a closed drawing leaves them: no text of the members stays.
        for (int m = last; m < v.EntityCount; ++m) {
            v.ent.EntAssociate[m] = kNoNameText;
            v.ent.EntText[m] = kNoNameText;
            v.ent.EntTag[m].clear();
            v.ent.EntFont[m].clear();
        }
        v.SavedEntityCount -= v.EntityCount - last;
        v.EntityCount = last;
        v.LayerUsed[v.WorkingLayer] = layerUsed;
        v.dialogs->Message(assoctext::MembersFullMessage(), MsgButtons::Ok);
        EndCreate(v);
        return;
    }
    DropSelection(v);
    v.CurFunction = v.ReturnFunction;
    v.CurStep = 0;
    RedrawAll(v);
    ShowPrompt(v);
    v.frm.Label3.Caption = filetext::kModeSelectAssociate;
    FillAssociateList(v);
    v.CurAssociate = kNoNameText;
    SetFocus(v, control::kPic1);
}

}  // namespace vantrel
