// The appenders: each writes one entity of its kind at slot EntityCount.
#include "core/enterdat.h"

#include "core/messages.h"
#include "core/numeric.h"

namespace vantrel {

namespace {

// The slot the next entity goes to, or -1 when the table has no room left (the table's end
// is never passed: the entity is then not stored).
int NextSlot(const Vary& v) {
    if (v.EntityCount < 1 || v.EntityCount >= kEntitySlots) return -1;
    return v.EntityCount;
}

// Columns every appender writes. Kinds 1 to 5 take the current line style.
void WriteCommon(Vary& v, int s, EntKind kind) {
    auto& e = v.ent;
    e.EntLayer[s] = v.WorkingLayer;
    e.EntState[s] = EntStateCode::On;
    e.EntColor[s] = v.CurColor;
    e.EntType[s] = kind;
    if (kind <= kPoint) e.EntStyle[s] = v.CurLineStyle;
}

// Columns of texts, dimensions and leaders: the text of Text1, the drawing area's font and
// the text style; their line style is always solid.
void WriteTextCommon(Vary& v, int s, EntKind kind) {
    WriteCommon(v, s, kind);
    auto& e = v.ent;
    e.EntStyle[s] = 0;
    e.EntText[s] = v.frm.Text1.Text;
    e.EntFont[s] = v.surface->Font().name;
    e.EntTag[s] = v.FontStyle;
}

void SetPoint(Vary& v, int s, int point, float x, float y) {
    auto& e = v.ent;
    switch (point) {
        case 1: e.EntX1[s] = x; e.EntY1[s] = y; break;
        case 2: e.EntX2[s] = x; e.EntY2[s] = y; break;
        case 3: e.EntX3[s] = x; e.EntY3[s] = y; break;
        case 4: e.EntX4[s] = x; e.EntY4[s] = y; break;
        case 5: e.EntX5[s] = x; e.EntY5[s] = y; break;
        default: break;
    }
}

void SetPointFromWork(Vary& v, int s, int point, int work) {
    SetPoint(v, s, point, v.WorkX[work], v.WorkY[work]);
}

}  // namespace

bool RefuseWhenTableFull(Vary& v, int needed) {
    if (needed < 1) needed = 1;
    if (v.EntityCount >= 1 && static_cast<long long>(v.EntityCount) + needed <= kEntitySlots)
        return false;
    v.dialogs->Message(kMsgTooBig);
    return true;
}

void AppendLine(Vary& v, float x1, float y1, float x2, float y2, std::int16_t layer, Colour colour,
                std::int16_t style) {
    const int s = NextSlot(v);
    if (s < 0) return;
    auto& e = v.ent;
    SetPoint(v, s, 1, x1, y1);
    SetPoint(v, s, 2, x2, y2);
    e.EntLayer[s] = layer;
    e.EntState[s] = EntStateCode::On;
    e.EntColor[s] = colour;
    e.EntStyle[s] = style;
    e.EntType[s] = kLine;
}

void AppendWorkLine(Vary& v) {
    const int s = NextSlot(v);
    if (s < 0) return;
    SetPointFromWork(v, s, 1, 1);
    SetPointFromWork(v, s, 2, 2);
    WriteCommon(v, s, kLine);
}

void AppendCircle(Vary& v) {
    const int s = NextSlot(v);
    if (s < 0) return;
    SetPointFromWork(v, s, 1, 6);
    v.ent.EntS3[s] = v.WorkRadius;
    WriteCommon(v, s, kCircle);
}

void AppendArc(Vary& v) {
    const int s = NextSlot(v);
    if (s < 0) return;
    for (int p = 1; p <= 4; ++p) SetPointFromWork(v, s, p, p);
    v.ent.EntS3[s] = v.WorkRadius;
    v.ent.EntD1[s] = v.WorkStartAngle;
    v.ent.EntD2[s] = v.WorkEndAngle;
    WriteCommon(v, s, kArc);
}

void AppendEllipse(Vary& v) {
    const int s = NextSlot(v);
    if (s < 0) return;
    SetPointFromWork(v, s, 1, 2);  // end of the first axis
    SetPointFromWork(v, s, 2, 3);  // centre
    v.ent.EntX3[s] = v.WorkX[6];   // ratio of the second half-axis to the first
    WriteCommon(v, s, kEllipse);
}

void AppendPoint(Vary& v) {
    const int s = NextSlot(v);
    if (s < 0) return;
    SetPointFromWork(v, s, 1, 1);
    WriteCommon(v, s, kPoint);
}

void AppendText(Vary& v) {
    const int s = NextSlot(v);
    if (s < 0) return;
    auto& e = v.ent;
    SetPointFromWork(v, s, 1, 1);  // start after justification
    e.EntX2[s] = v.TextSize;
    e.EntY2[s] = v.TextJustify;
    e.EntX3[s] = v.frm.tk12.Checked ? 1.0f : 0.0f;
    SetPoint(v, s, 4, v.LastX, v.LastY);  // insertion point
    e.EntS3[s] = static_cast<float>(v.TextLineWidth);
    e.EntD1[s] = RoundAngle2(v.TextRotation);
    WriteTextCommon(v, s, kText);
}

void AppendOrthoDim(Vary& v) {
    const int s = NextSlot(v);
    if (s < 0) return;
    auto& e = v.ent;
    SetPointFromWork(v, s, 1, 5);  // first measured point
    SetPointFromWork(v, s, 2, 6);  // second measured point
    SetPointFromWork(v, s, 3, 7);  // dimension-line end on the second point's extension line
    SetPointFromWork(v, s, 4, 8);  // dimension-line end on the first point's extension line
    SetPointFromWork(v, s, 5, 1);  // text position
    e.EntS1[s] = v.ArrowStyle;
    e.EntS2[s] = v.ArrowSize;
    e.EntD1[s] = RoundAngle2(v.DimTextAngle);
    e.EntD2[s] = v.ArrowSize;
    WriteTextCommon(v, s, kOrthoDim);
}

void AppendRadialDim(Vary& v) {
    const int s = NextSlot(v);
    if (s < 0) return;
    auto& e = v.ent;
    SetPointFromWork(v, s, 1, 1);  // centre
    SetPointFromWork(v, s, 2, 2);  // shoulder
    SetPointFromWork(v, s, 3, 5);  // shoulder end
    SetPointFromWork(v, s, 4, 3);  // arrow tip on the circle
    SetPointFromWork(v, s, 5, 4);  // text position
    e.EntS1[s] = v.ArrowStyle;
    e.EntS2[s] = v.ArrowSize;
    e.EntD1[s] = 0;
    e.EntD2[s] = 0;
    WriteTextCommon(v, s, kRadialDim);
}

void AppendLeader(Vary& v) {
    const int s = NextSlot(v);
    if (s < 0) return;
    auto& e = v.ent;
    SetPointFromWork(v, s, 1, 1);  // arrow tip
    SetPointFromWork(v, s, 2, 2);  // shoulder
    SetPointFromWork(v, s, 3, 3);  // shoulder end
    SetPointFromWork(v, s, 5, 4);  // text position
    e.EntS1[s] = v.ArrowStyle;
    e.EntS2[s] = v.ArrowSize;
    e.EntD1[s] = 0;
    e.EntD2[s] = v.ArrowSize;  // arrowhead length
    WriteTextCommon(v, s, kLeader);
}

void AppendAngularDim(Vary& v) {
    const int s = NextSlot(v);
    if (s < 0) return;
    auto& e = v.ent;
    SetPointFromWork(v, s, 1, 1);  // vertex
    SetPointFromWork(v, s, 2, 7);  // point on the first leg
    SetPointFromWork(v, s, 3, 8);  // point on the second leg
    SetPointFromWork(v, s, 4, 3);  // start of the dimension arc
    SetPointFromWork(v, s, 5, 2);  // text position
    e.EntS1[s] = v.ArrowSize;
    e.EntS2[s] = v.ArrowSize;
    e.EntS3[s] = v.WorkRadius;
    e.EntD1[s] = v.WorkStartAngle;
    e.EntD2[s] = v.WorkEndAngle;
    e.EntD3[s] = RoundAngle2(v.WorkAngle1);
    WriteTextCommon(v, s, kAngularDim);
    e.EntStyle[s] = v.ArrowStyle;  // an angular dimension keeps its arrow style here
}

}  // namespace vantrel
