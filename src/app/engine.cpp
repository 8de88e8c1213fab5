// The command engine: the function table, the mouse handling of the drawing area, the ortho
// projection and the cancel sequence.
#include "app/engine.h"

#include <cmath>
#include <limits>

#include "app/anglematch.h"
#include "app/blank.h"
#include "app/events.h"
#include "app/prompt.h"
#include "app/texts.h"
#include "core/numeric.h"
#include "core/redraw.h"
#include "edit/edits.h"
#include "edit/trim.h"
#include "pick/pick.h"
#include "tools/tools.h"

namespace vantrel {

using OR = OrthoRule;

// Procedures of functions whose commands are not part of this program yet are left empty
// (nullptr): a click or a move there calls nothing.
const CommandRow CommandTable[49] = {
    {fn::kTangentLine, true, TangentLineToolClick, nullptr, OR::No, OR::Yes, true},
    {fn::kIntersection, true, IntersectionTrimEditClick, IntersectionTrimEditPreview, OR::No, OR::No, true},
    {fn::kInsertText, false, nullptr, nullptr, OR::No, OR::No, false},
    {fn::kLine, true, LineToolClick, LineToolPreview, OR::Yes, OR::Yes, true},
    {fn::kMeasureDistance, false, LineToolClick, LineToolPreview, OR::Yes, OR::Yes, true},
    {fn::kCircle2, true, Circle2ToolClick, Circle2ToolPreview, OR::Yes, OR::Yes, true},
    {fn::kCircle3, true, Circle3ToolClick, Circle3ToolPreview, OR::No, OR::No, true},
    {fn::kArc2, true, Arc2ToolClick, Arc2ToolPreview, OR::Yes, OR::Yes, true},
    {fn::kArc3, true, Arc3ToolClick, Arc3ToolPreview, OR::No, OR::No, true},
    {fn::kEllipse, true, EllipseToolClick, EllipseToolPreview, OR::Yes, OR::Yes, true},
    {fn::kCurve, true, CurveToolClick, CurveToolPreview, OR::No, OR::No, true},
    {fn::kPoint, true, PointToolClick, nullptr, OR::No, OR::Yes, true},
    {fn::kOrthoAngleMatch, false, AngleMatchClick, AngleMatchPreview, OR::No, OR::No, true},
    {fn::kTextRotationMatch, false, AngleMatchClick, AngleMatchPreview, OR::No, OR::No, true},
    {fn::kAssociateRotationMatch, false, AngleMatchClick, AngleMatchPreview, OR::No, OR::No, true},
    {fn::kPolygon, true, PolygonToolClick, PolygonToolPreview, OR::Yes, OR::Yes, true},
    {fn::kMultipleLines, true, MultiLineToolClick, MultiLineToolPreview, OR::Yes, OR::Yes, true},
    {fn::kCreateMultipleLines, false, CreateMultiLineClick, nullptr, OR::No, OR::Yes, false},
    {fn::kOrthoDimension, true, nullptr, nullptr, OR::Always, OR::Always, true},
    {fn::kPlaceText, true, nullptr, nullptr, OR::No, OR::No, false},
    {fn::kRadialDimension, true, nullptr, nullptr, OR::No, OR::No, true},
    {fn::kLeader, true, nullptr, nullptr, OR::No, OR::No, true},
    {fn::kAngularDimension, true, nullptr, nullptr, OR::No, OR::No, true},
    {fn::kTextEdit, true, nullptr, nullptr, OR::No, OR::Yes, true},
    {fn::kCreateHatch, false, nullptr, nullptr, OR::No, OR::Yes, false},
    {fn::kPlaceHatch, true, nullptr, nullptr, OR::Yes, OR::Yes, true},
    {fn::kPlaceAssociate, true, nullptr, nullptr, OR::No, OR::No, false},
    {fn::kCreateAssociate, false, nullptr, nullptr, OR::No, OR::Yes, false},
    {fn::kCopy, false, CopyMoveEditClick, CopyMoveEditPreview, OR::Yes, OR::Yes, true},
    {fn::kMove, false, CopyMoveEditClick, CopyMoveEditPreview, OR::Yes, OR::Yes, true},
    {fn::kBreak, false, BreakEditClick, nullptr, OR::No, OR::Yes, true},
    {fn::kTrim, false, TrimEditClick, nullptr, OR::No, OR::Yes, true},
    {fn::kStretch, false, StretchEditClick, StretchEditPreview, OR::StretchClick, OR::StretchMove, true},
    {fn::kMirrorCopy, false, nullptr, nullptr, OR::Yes, OR::Yes, true},
    {fn::kRadialCopy, false, nullptr, nullptr, OR::No, OR::Yes, true},
    {fn::kRotate, false, nullptr, nullptr, OR::No, OR::Yes, true},
    {fn::kScale, false, nullptr, nullptr, OR::No, OR::Yes, false},
    {fn::kFillet, false, FilletEditClick, nullptr, OR::No, OR::Yes, true},
    {fn::kMeasureArea, false, nullptr, nullptr, OR::No, OR::No, true},
    {fn::kMoveDimensionText, false, nullptr, nullptr, OR::No, OR::No, true},
    {fn::kThreePointRotate, false, nullptr, nullptr, OR::No, OR::Yes, true},
    {fn::kThreePointRadialCopy, false, nullptr, nullptr, OR::No, OR::Yes, true},
    {fn::kMeasureAngle, false, nullptr, nullptr, OR::No, OR::Yes, true},
    {fn::kConcentricCopy, false, nullptr, nullptr, OR::Yes, OR::Yes, true},
    {fn::kChange, false, nullptr, nullptr, OR::Yes, OR::Yes, true},
    {fn::kObjectSelect, true, PickObject, nullptr, OR::No, OR::Yes, false},
    {fn::kWindowSelect, true, WindowClick, WindowPreview, OR::No, OR::No, false},
    {fn::kWindowSelectFiltered, true, WindowClick, WindowPreview, OR::No, OR::No, false},
    {fn::kBlankLine, false, BlankLineClick, BlankLinePreview, OR::No, OR::No, false},
};

namespace {

constexpr int kDispatchRows = 45;  // rows 1 to 45 take part in the click dispatch

// The functions whose previews the mouse move runs, in the order they are tested.
constexpr std::string_view kPreviewOrder[] = {
    fn::kIntersection, fn::kInsertText, fn::kLine, fn::kMeasureDistance, fn::kCircle2,
    fn::kCircle3, fn::kArc2, fn::kArc3, fn::kEllipse, fn::kCurve, fn::kOrthoAngleMatch,
    fn::kTextRotationMatch, fn::kAssociateRotationMatch, fn::kPolygon, fn::kMultipleLines,
    fn::kOrthoDimension, fn::kPlaceText, fn::kRadialDimension, fn::kLeader,
    fn::kAngularDimension, fn::kPlaceHatch, fn::kPlaceAssociate, fn::kCopy, fn::kMove,
    fn::kStretch, fn::kMirrorCopy, fn::kMeasureArea, fn::kMoveDimensionText,
};

// The armed snaps, in the order a click tests them.
struct SnapRow {
    std::string_view code;
    CommandProc run;
};
constexpr SnapRow kClickSnaps[] = {
    {snapcode::kPoint, SnapToPoint},           {snapcode::kObject, SnapToObject},
    {snapcode::kIntersection, SnapIntersection}, {snapcode::kPercent, SnapPercent},
    {snapcode::kPerpendicular, SnapPerpendicular}, {snapcode::kTangent, SnapTangent},
    {snapcode::kMidpoint, SnapMidpoint},
};

void SetPreviewPen(Vary& v) {
    v.surface->SetInk(kWhite);
    v.surface->SetDash(DashStyle::Dot);
}

bool KeepsEntryOnMouseDown(const std::string& f) {
    return f == fn::kPlaceText || f == fn::kLeader || f == fn::kTextEdit;
}

bool WindowPath(const Vary& v) {
    return v.frm.snaplab.Caption == text::kZoomWindowOn || v.CurFunction == fn::kWindowSelect ||
           v.CurFunction == fn::kWindowSelectFiltered;
}

void DeselectAll(Vary& v) {
    for (std::int32_t i = 1; i < v.EntityCount; ++i)
        if (v.ent.EntState[i] == EntStateCode::Sel) v.ent.EntState[i] = EntStateCode::On;
}

}  // namespace

const CommandRow* FindCommand(std::string_view name) {
    for (const CommandRow& row : CommandTable)
        if (row.name == name) return &row;
    return nullptr;
}

bool OrthoOn(const Vary& v) { return v.frm.Command8.Caption != text::kOrthoOff; }

bool OrthoApplies(const Vary& v, OrthoRule rule, int step) {
    switch (rule) {
        case OR::No: return false;
        case OR::Always: return true;
        case OR::Yes: return OrthoOn(v);
        case OR::StretchClick: return OrthoOn(v) && step != 3;
        case OR::StretchMove: return OrthoOn(v) && step >= 3;
    }
    return false;
}

void SetFocus(Vary& v, const std::string& target) {
    const std::string previous = v.Focus;
    v.Focus = target;
    // A status box that loses the focus shows its stored value again.
    if (previous != target &&
        (previous == control::kAngle || previous == control::kTextrot ||
         previous == control::kAssrot || previous == control::kHatrot ||
         previous == control::kSnapper))
        StatusBoxLostFocus(v, previous);
}

void FocusEntryAtEnd(Vary& v) {
    v.frm.entry.SelStart = static_cast<int>(v.frm.entry.Text.size());
    v.Focus = control::kEntry;
}

void OrthoProject(Vary& v) {
    const float dx = v.CurX - v.LastX;
    const float dy = v.CurY - v.LastY;
    const double d = std::sqrt(static_cast<double>(dx) * dx + static_cast<double>(dy) * dy);
    v.WorkDistance = d;
    const double a = v.OrthoAngle;
    const double lx = v.LastX, ly = v.LastY;
    switch (v.OrthoSector) {
        case 2:
            v.CurX = static_cast<float>(lx - d * std::sin(a));
            v.CurY = static_cast<float>(ly - d * std::cos(a));
            break;
        case 3:
            v.CurX = static_cast<float>(lx - d * std::cos(a));
            v.CurY = static_cast<float>(ly + d * std::sin(a));
            break;
        case 4:
            v.CurX = static_cast<float>(lx + d * std::sin(a));
            v.CurY = static_cast<float>(ly + d * std::cos(a));
            break;
        default:
            v.CurX = static_cast<float>(lx + d * std::cos(a));
            v.CurY = static_cast<float>(ly - d * std::sin(a));
            break;
    }
}

void DirectionAngle(Vary& v) {
    const float dx = v.CurX - v.LastX;
    const float dy = v.LastY - v.CurY;
    const bool right = v.CurX > v.LastX, left = v.CurX < v.LastX;
    const bool up = v.CurY < v.LastY, down = v.CurY > v.LastY;
    if (right && up) v.CursorAngle = std::atan(static_cast<double>(dy) / dx);
    else if (!right && !left && up) v.CursorAngle = kHalfPi;
    else if (left && up) v.CursorAngle = kPi - std::atan(static_cast<double>(dy) / -dx);
    else if (left && !up && !down) v.CursorAngle = kPi;
    else if (left && down) v.CursorAngle = std::atan(static_cast<double>(-dy) / -dx) + kPi;
    else if (!right && !left && down) v.CursorAngle = kThreeHalfPi;
    else if (right && down) v.CursorAngle = kTwoPi - std::atan(static_cast<double>(-dy) / dx);
    else if (right) v.CursorAngle = 0;
    // Both points equal: the direction is undefined and CursorAngle keeps its value.
}

void ClassifySector(Vary& v) {
    const double t = v.CursorOrthoAngle;
    if (t < 0) return;
    if (t <= kSector1) v.OrthoSector = 1;
    else if (t <= kSector2) v.OrthoSector = 2;
    else if (t <= kSector3) v.OrthoSector = 3;
    else if (t <= kSector4) v.OrthoSector = 4;
    else v.OrthoSector = 1;
}

void DispatchClick(Vary& v) {
    // One click reaches one click procedure: the row of the function current now. When that
    // procedure returns to ReturnFunction the click is not handed on to a second function.
    for (int i = 0; i < kDispatchRows; ++i) {
        const CommandRow& row = CommandTable[i];
        if (row.name != v.CurFunction) continue;
        if (row.click) row.click(v);
        return;
    }
}

void DispatchPreview(Vary& v) {
    for (std::string_view name : kPreviewOrder) {
        if (name != v.CurFunction) continue;
        const CommandRow* row = FindCommand(name);
        if (row && row->preview) row->preview(v);
    }
}

void CancelCommand(Vary& v, CancelOrigin origin) {
    v.frm.Text1.Set("");
    v.frm.entry.Set("");
    v.CursorAngle = 0;
    v.frm.snaplab.Caption.clear();
    v.frm.Command9.Caption = text::kBlankOff;
    v.frm.snapbox.Set("");
    v.CurX = v.LastX + 200;
    v.CurY = v.LastY + 200;
    v.CurStep = 0;
    v.WindowClicks = 0;
    v.BoundaryCount = 0;
    v.PointSnapped = 0;
    SetPreviewPen(v);
    v.CurFunction = v.ReturnFunction;
    v.OrthoAngle = v.SavedOrthoAngle;
    v.frm.Command8.Caption = v.SavedOrthoCaption;
    ShowPrompt(v);

    if (v.CurFunction == fn::kTextEdit || v.CurFunction == fn::kIntersection || v.EditActive == 1) {
        DeselectAll(v);
        v.PickedEntity = -1;
        v.EditActive = 0;
        RedrawAll(v);
        SetFocus(v, control::kPic1);
        return;
    }

    v.surface->RestoreCopy();
    switch (origin) {
        case CancelOrigin::AnchorClick: SetFocus(v, control::kPic1); break;
        case CancelOrigin::EntryEscape:
            SetFocus(v, control::kPic1);
            if (v.CurFunction == fn::kLeader) SetFocus(v, control::kEntry);
            break;
        case CancelOrigin::PicEscape:
            if (v.CurFunction == fn::kLeader) SetFocus(v, control::kEntry);
            break;
        case CancelOrigin::FormEscape: break;
    }
}

void PicMouseDown(Vary& v, MouseButton button, int /*shift*/, float x, float y) {
    v.MouseX = x;
    v.MouseY = y;
    if (!KeepsEntryOnMouseDown(v.CurFunction)) v.frm.entry.Set("");
    v.frmfilter.Visible = false;

    if (button == MouseButton::Right) {
        if (v.CurFunction == fn::kLeader || v.CurFunction == fn::kTextEdit) {
            if (v.CurStep <= 0) FocusEntryAtEnd(v);
        } else if (v.CurFunction == fn::kPlaceText) {
            if (v.CurStep == 1) FocusEntryAtEnd(v);
        } else {
            // The Edits menu hangs from the top right corner of the drawing area.
            auto it = v.Layout.find(control::kPic1);
            if (it != v.Layout.end()) {
                v.MouseX = static_cast<float>(it->second.left + it->second.width);
                v.MouseY = static_cast<float>(it->second.top);
            }
            v.PopupEditsMenu = true;
        }
        return;
    }

    if (WindowPath(v)) {
        if (v.WindowClicks < std::numeric_limits<std::int32_t>::max()) ++v.WindowClicks;
        if (v.WindowClicks == 1) {
            v.WindowX1 = x;
            v.WindowY1 = y;
        } else if (v.WindowClicks == 2) {
            v.WindowX2 = x;
            v.WindowY2 = y;
            WindowClick(v);
        }
        return;
    }

    if (v.CurFunction == fn::kBlankLine) {
        if (button == MouseButton::Left && v.BlankStep < std::numeric_limits<std::int16_t>::max())
            ++v.BlankStep;
        if (v.BlankStep == 1) {
            v.BlankX = x;
            v.BlankY = y;
        } else if (v.BlankStep == 2) {
            v.BlankNextX = x;
            v.BlankNextY = y;
        }
        v.ClickX = x;
        v.ClickY = y;
        BlankLineClick(v);
        return;
    }

    if (button == MouseButton::Left && v.CurStep < std::numeric_limits<std::int16_t>::max())
        ++v.CurStep;
    if (v.CurStep == 1) {
        v.LastX = x;
        v.LastY = y;
    } else if (v.CurStep > 1) {
        v.CurX = x;
        v.CurY = y;
    }
    v.ClickX = x;
    v.ClickY = y;

    if (v.CurFunction == fn::kObjectSelect) {
        PickObject(v);
        return;
    }

    const CommandRow* row = FindCommand(v.CurFunction);
    if (v.CurStep >= 2 && row && OrthoApplies(v, row->orthoOnClick, v.CurStep)) OrthoProject(v);

    if (v.frm.snapbox.Text.empty() && v.CurStep != 3 && v.CurFunction == fn::kOrthoDimension)
        SnapToPoint(v);

    for (const SnapRow& snap : kClickSnaps)
        if (v.frm.snapbox.Text == snap.code) snap.run(v);
    v.frm.snaplab.Caption.clear();
    v.frm.snapbox.Set("");

    // The anchor exists only from the second point on; at step 1 the click is the anchor.
    if (row && row->anchorClickCancels && v.CurStep >= 2 && v.CurX == v.LastX &&
        v.CurY == v.LastY) {
        CancelCommand(v, CancelOrigin::AnchorClick);
        return;
    }

    DispatchClick(v);
}

void PicMouseMove(Vary& v, int /*buttons*/, int /*shift*/, float x, float y) {
    SetPreviewPen(v);
    v.MouseX = x;
    v.MouseY = y;

    if (WindowPath(v)) {
        if (v.WindowClicks != 0) {
            v.WindowX2 = x;
            v.WindowY2 = y;
            WindowPreview(v);
        }
        return;
    }

    if (v.CurFunction == fn::kBlankLine) {
        v.BlankNextX = x;
        v.BlankNextY = y;
        BlankLinePreview(v);
        return;
    }

    if (v.CurStep == 0) return;
    v.CurX = x;
    v.CurY = y;

    const CommandRow* row = FindCommand(v.CurFunction);
    if (row && OrthoApplies(v, row->orthoOnMove, v.CurStep)) {
        DirectionAngle(v);
        v.CursorOrthoAngle = v.CursorAngle - v.OrthoAngle;
        if (v.CursorOrthoAngle < 0) v.CursorOrthoAngle += kTwoPi;
        ClassifySector(v);
        OrthoProject(v);
    }

    DispatchPreview(v);
}

void PicMouseUp(Vary& /*v*/, MouseButton /*button*/, int /*shift*/, float /*x*/, float /*y*/) {
    // Releasing a button in the drawing area does nothing: every click acts on the press.
}

}  // namespace vantrel
