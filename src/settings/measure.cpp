// Measure Area, Measure Angle's starter, the total length of the selection and Match
// Selected Properties.
#include "settings/measure.h"

#include <cmath>
#include <string>
#include <vector>

#include "app/commands.h"
#include "app/engine.h"
#include "app/pen.h"
#include "app/format.h"
#include "app/prompt.h"
#include "app/repaint.h"
#include "app/texts.h"
#include "core/entity.h"
#include "core/numeric.h"
#include "core/shared_texts.h"
#include "files/files.h"
#include "settings/settings.h"
#include "core/selection.h"

namespace vantrel {

namespace {

constexpr const char* kPressF1 = "Press F1 to finish.";
constexpr const char* kSetWorkingLayer = "Set Working Layer";
constexpr float kNoBoundary = 1000000.0f;  // first point of a boundary that is not open
constexpr int kStrips = 1000;

// What Measure Distance's starter does, for the other two measuring functions.
void StartMeasuring(Vary& v, FunctionId id) {
    if (v.EntityCount == 1) {
        v.dialogs->Message(text::kNothingToMeasure, MsgButtons::Ok);
        return;
    }
    v.CurStep = 0;
    if (id == FunctionId::MeasureArea) v.BoundaryCount = 0;
    SetCurrent(v, id);
    v.surface->RestoreCopy();
    ShowPrompt(v);
    if (id == FunctionId::MeasureArea) v.frm.entry.Set(kPressF1);
    SetFocus(v, control::kPic1);
}

// The refusals shared by the two commands that act on the selection. True when there is a
// selection to work on.
bool SelectionToWorkOn(Vary& v) {
    if (v.EntityCount == 1) {
        v.dialogs->Message(text::kNothingToSelect, MsgButtons::Ok);
        return false;
    }
    for (int i = 1; i < v.EntityCount; ++i)
        if (v.ent.EntState[i] == EntStateCode::Sel) return true;
    v.dialogs->Message(kMsgNothingSelected, MsgButtons::Ok);
    SetFocus(v, control::kPic1);
    return false;
}

void CloseAndShowArea(Vary& v) {
    const int last = v.BoundaryCount;
    v.BoundaryX1[last] = v.LastX;
    v.BoundaryY1[last] = v.LastY;
    v.BoundaryX2[last] = v.BoundaryX1[0];
    v.BoundaryY2[last] = v.BoundaryY1[0];
    v.CurStep = 0;
    v.WorkDistance = BoundaryArea(v, last);
    v.BoundaryX1[0] = kNoBoundary;
    v.BoundaryY1[0] = kNoBoundary;
    v.BoundaryCount = 0;
    FormatDistance(v);
    v.frm.Text1.Set("");
    v.surface->RestoreCopy();
    v.CurFunction = v.ReturnFunction;
    v.CurStep = 0;
    ShowPrompt(v);
    SetFocus(v, control::kPic1);
}

}  // namespace

void MeasureAreaMenuClick(Vary& v) { StartMeasuring(v, FunctionId::MeasureArea); }
void MeasureAngleMenuClick(Vary& v) { StartMeasuring(v, FunctionId::MeasureAngle); }

double BoundaryArea(const Vary& v, int last) {
    float minX = v.BoundaryX1[0], maxX = minX, minY = v.BoundaryY1[0], maxY = minY;
    for (int i = 0; i <= last; ++i) {
        for (float x : {v.BoundaryX1[i], v.BoundaryX2[i]}) {
            if (x < minX) minX = x;
            if (x > maxX) maxX = x;
        }
        for (float y : {v.BoundaryY1[i], v.BoundaryY2[i]}) {
            if (y < minY) minY = y;
            if (y > maxY) maxY = y;
        }
    }
    const double w = (static_cast<double>(maxX) - minX) / kStrips;
    // Each inside piece of a centre line adds its height at once, so no boundary, however
    // often the centre lines cross it (or however narrow it is), needs a list of pieces.
    double total = 0;
    std::vector<float> cross;
    cross.reserve(static_cast<std::size_t>(last) + 1);
    for (int k = 0; k < kStrips; ++k) {
        const float x = static_cast<float>(minX + (k + 0.5) * w);
        cross.clear();
        for (int i = 0; i <= last; ++i) {
            const float x1 = v.BoundaryX1[i], y1 = v.BoundaryY1[i];
            const float x2 = v.BoundaryX2[i], y2 = v.BoundaryY2[i];
            if (x1 != x2) {
                if ((x >= x1 && x <= x2) || (x >= x2 && x <= x1))
                    cross.push_back(y1 + (y2 - y1) * (x - x1) / (x2 - x1));
            } else if (x1 == x) {
                // A vertical edge on the centre line is inside over its whole length.
                total += static_cast<float>(std::fabs(y2 - y1));
            }
        }
        // Crossings from the top down, paired first with second, third with fourth; an odd
        // last one is dropped. The stable order keeps equal crossings as they came.
        std::stable_sort(cross.begin(), cross.end());
        for (std::size_t j = 0; j + 1 < cross.size(); j += 2)
            total += static_cast<float>(cross[j + 1] - cross[j]);
    }
    return total * w;
}

void MeasureAreaClick(Vary& v) {
    v.frm.entry.Set("");
    if (v.CurStep == 1) {
        ShowPrompt(v);
        return;
    }
    if (v.CurStep < 1) return;
    const bool onFirst = v.CurX == v.BoundaryX1[0] && v.CurY == v.BoundaryY1[0];
    // The boundary table keeps its last slot for the closing segment: once every other slot
    // is taken, the next click closes the boundary.
    if ((v.BoundaryCount > 0 && onFirst) || v.BoundaryCount >= kBoundarySegments - 1) {
        CloseAndShowArea(v);
        return;
    }
    const int i = v.BoundaryCount;
    v.BoundaryX1[i] = v.LastX;
    v.BoundaryY1[i] = v.LastY;
    v.BoundaryX2[i] = v.CurX;
    v.BoundaryY2[i] = v.CurY;
    ++v.BoundaryCount;
    v.LastX = v.CurX;
    v.LastY = v.CurY;
}

void MeasureAreaPreview(Vary& v) {
    if (v.CurStep == 0) return;
    v.surface->RestoreCopy();
    v.surface->Line(v.LastX, v.LastY, v.CurX, v.CurY);
    for (int i = 0; i < v.BoundaryCount && i < kBoundarySegments; ++i)
        v.surface->Line(v.BoundaryX1[i], v.BoundaryY1[i], v.BoundaryX2[i], v.BoundaryY2[i]);
}

void TotalLengthClick(Vary& v) {
    if (!SelectionToWorkOn(v)) return;
    double total = 0;
    for (int i = 1; i < v.EntityCount; ++i) {
        if (v.ent.EntState[i] != EntStateCode::Sel) continue;
        const auto& t = v.ent;
        switch (t.EntType[i]) {
            case kLine:
                total += static_cast<float>(std::sqrt(std::pow(double(t.EntX1[i]) - t.EntX2[i], 2) +
                                                      std::pow(double(t.EntY1[i]) - t.EntY2[i], 2)));
                break;
            case kCircle: total += static_cast<float>(2 * kPi * t.EntS3[i]); break;
            case kArc: {
                double sweep = t.EntD2[i] - t.EntD1[i];
                if (sweep < 0) sweep += kTwoPi;
                const float fraction = static_cast<float>(sweep / kTwoPi);
                total += static_cast<float>(2 * kPi * t.EntS3[i] * fraction);
                break;
            }
            default: break;
        }
    }
    v.WorkDistance = total;
    SetCurrent(v, FunctionId::MeasureDistance);
    FormatDistance(v);
    v.CurFunction = v.ReturnFunction;
    v.CurStep = 0;
    ShowPrompt(v);
    DropSelection(v);
    RedrawAll(v);
    SetFocus(v, control::kPic1);
}

void MatchPropertiesClick(Vary& v) {
    if (!SelectionToWorkOn(v)) return;
    const std::string* font = nullptr;
    auto& t = v.ent;
    for (int i = 1; i < v.EntityCount; ++i) {
        if (t.EntState[i] != EntStateCode::Sel) continue;
        const int kind = t.EntType[i];
        if (kind < kLine || kind > kAngularDim) {
            t.EntState[i] = EntStateCode::On;
            continue;
        }
        v.CurColor = t.EntColor[i];
        v.WorkingLayer = t.EntLayer[i];
        // An angular dimension keeps its arrow style where the others keep their line
        // style, so it leaves the current line style alone.
        if (kind != kAngularDim) v.CurLineStyle = t.EntStyle[i];
        switch (kind) {
            case kText:
                v.TextSize = t.EntX2[i];
                v.TextJustify = static_cast<std::int16_t>(RoundHalfEven(t.EntY2[i]));
                if (t.EntX3[i] == 0) v.frm.tk12.Checked = false;
                else if (t.EntX3[i] == 1) v.frm.tk12.Checked = true;
                break;
            case kOrthoDim:
            case kRadialDim:
                v.ArrowStyle = static_cast<std::int16_t>(RoundHalfEven(t.EntS1[i]));
                v.ArrowSize = t.EntS2[i];
                break;
            case kLeader:
                v.ArrowStyle = static_cast<std::int16_t>(RoundHalfEven(t.EntS1[i]));
                v.ArrowSize = static_cast<float>(t.EntD2[i]);
                break;
            case kAngularDim:
                v.ArrowSize = t.EntS2[i];
                v.ArrowStyle = t.EntStyle[i];
                break;
            default: break;
        }
        if (kind >= kText) font = &t.EntFont[i];
        t.EntState[i] = EntStateCode::On;
    }
    RedrawAll(v);
    v.frm.dim3.Checked = v.ArrowStyle == 3;
    v.frm.dim4.Checked = v.ArrowStyle == 2;
    v.frm.dim5.Checked = v.ArrowStyle == 1;
    v.frm.tk7.Checked = v.TextJustify == 0;
    v.frm.tk8.Checked = v.TextJustify == 2;
    v.frm.tk9.Checked = v.TextJustify == 1;
    if (font) {
        v.frm.settsFont.name = *font;
        v.FontName = *font;
    }
    ShowPenSettings(v);
    v.frm.Label3.Caption = kSetWorkingLayer;
    for (int i = 0; i < v.LayerCount; ++i)
        if (v.LayerState[i] == kLayerWorkingText) v.LayerState[i] = kLayerOnText;
    if (v.WorkingLayer >= 0 && v.WorkingLayer < static_cast<int>(v.LayerState.size()))
        v.LayerState[v.WorkingLayer] = kLayerWorkingText;
    ListLayers(v);
    ShowWorkingLayer(v);
    SetFocus(v, control::kPic1);
}

}  // namespace vantrel
