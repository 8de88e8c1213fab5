// The buttons of the main window: the twenty function buttons, the seven snap buttons, the
// Ortho and Blank toggles and the zoom buttons.
#include <limits>
#include <string>
#include <string_view>

#include "app/engine.h"
#include "app/events.h"
#include "wiring/events.h"
#include "app/prompt.h"
#include "app/repaint.h"
#include "app/texts.h"
#include "app/zoom.h"
#include "files/files.h"
#include "pick/filter.h"
#include "tools/tools.h"
#include "core/selection.h"

namespace vantrel {
namespace {

// What a function button does besides choosing its function.
enum class Extra { None, TextPlace, TextEdit, Dimension, DimensionSnapReset, Leader, Select,
                   SelectFiltered, SelectLast };

// A table row that ties a control name to its function, an optional empty-drawing refusal and the
// extra steps it takes.
struct FunctionButton {
    std::string_view control;
    FunctionId function;
    const char* refusal;  // shown when the drawing is empty; nullptr: never refused
    Extra extra;
};

// ButtonClick searches this table in order. "funksl" reuses ObjectSelect and differs only in its
// SelectLast extra.
constexpr FunctionButton kFunctionButtons[] = {
    {"funkli", FunctionId::Line, nullptr, Extra::None},
    {"funkc2", FunctionId::Circle2, nullptr, Extra::None},
    {"funkc3", FunctionId::Circle3, nullptr, Extra::None},
    {"funka2", FunctionId::Arc2, nullptr, Extra::None},
    {"funka3", FunctionId::Arc3, nullptr, Extra::None},
    {"funkcv", FunctionId::Curve, nullptr, Extra::None},
    {"funkel", FunctionId::Ellipse, nullptr, Extra::None},
    {"funkpt", FunctionId::Point, nullptr, Extra::None},
    {"funkpo", FunctionId::Polygon, nullptr, Extra::None},
    {"funkta", FunctionId::TangentLine, nullptr, Extra::None},
    {"funktp", FunctionId::PlaceText, nullptr, Extra::TextPlace},
    {"funkte", FunctionId::TextEdit, text::kNoTextToEdit, Extra::TextEdit},
    {"funkdo", FunctionId::OrthoDimension, text::kNothingToDimension, Extra::DimensionSnapReset},
    {"funkdr", FunctionId::RadialDimension, text::kNothingToDimension, Extra::Dimension},
    {"funkda", FunctionId::AngularDimension, text::kNothingToDimension, Extra::DimensionSnapReset},
    {"funkdl", FunctionId::Leader, nullptr, Extra::Leader},
    {"funkos", FunctionId::ObjectSelect, text::kNothingToSelect, Extra::Select},
    {"funkws", FunctionId::WindowSelect, text::kNothingToSelect, Extra::Select},
    {"funkwf", FunctionId::WindowSelectFiltered, text::kNothingToSelect, Extra::SelectFiltered},
    {"funksl", FunctionId::ObjectSelect, text::kNothingToSelect, Extra::SelectLast},
};

// The refusal tests of a snap button, in the order they are made.
enum class SnapTest { EmptyDrawing, FewerThanTwo, NoLineBegun, BlankLineRuns, NoCurveOn };

// Only the first testCount entries of `tests` are read, in array order. The entries after them are
// never consulted.
struct SnapButton {
    std::string_view control;
    std::string_view code;
    const char* indicator;
    bool clearsIndicatorFirst;
    SnapTest tests[4];
    int testCount;
};

// The Percent button does not clear the indicator first, so a refused Percent click leaves the old
// indicator shown. Intersection is refused on its own test, which asks for at least two entities.
constexpr SnapButton kSnapButtons[] = {
    {"Command7", snapcode::kPoint, text::kSnapPointOn, true, {SnapTest::EmptyDrawing}, 1},
    {"Command6", snapcode::kObject, text::kSnapObjectOn, true, {SnapTest::EmptyDrawing}, 1},
    {"Command5", snapcode::kMidpoint, text::kSnapMidpointOn, true, {SnapTest::EmptyDrawing}, 1},
    {"Command4", snapcode::kIntersection, text::kSnapIntersectionOn, true,
     {SnapTest::FewerThanTwo}, 1},
    {"Command1", snapcode::kPercent, text::kSnapPercentOn, false, {SnapTest::EmptyDrawing}, 1},
    {"Command3", snapcode::kPerpendicular, text::kSnapPerpendicularOn, true,
     {SnapTest::NoLineBegun, SnapTest::EmptyDrawing, SnapTest::BlankLineRuns}, 3},
    {"Command2", snapcode::kTangent, text::kSnapTangentOn, true,
     {SnapTest::NoLineBegun, SnapTest::EmptyDrawing, SnapTest::BlankLineRuns,
      SnapTest::NoCurveOn},
     4},
};


// Choosing a persistent function: step 0, the preview wiped, the prompt shown.
void CommonSequence(Vary& v, FunctionId function) {
    v.CurStep = 0;
    SetCurrent(v, function);
    v.ReturnFunction = v.CurFunction;
    // Clear followed by RestoreCopy wipes any preview and puts back the saved drawing.
    v.surface->Clear();
    v.surface->RestoreCopy();
    ShowPrompt(v);
}

void SelectionPreamble(Vary& v) {
    v.PickedEntity = -1;
    // Only when leaving Intersection or Text Edit is the current selection dropped and the picture
    // redrawn.
    if (IsCurrent(v, FunctionId::Intersection) || IsCurrent(v, FunctionId::TextEdit)) {
        DropSelection(v);
        RedrawAll(v);
    }
    v.frm.entry.Set(text::kRightClickForEdits);
}

void SelectLastGroup(Vary& v) {
    // The most recent undo group is NextUndoGroup minus 1, and undo rows are scanned from 1.
    const std::int32_t g = v.NextUndoGroup - 1;
    for (std::int32_t j = 1; j < v.UndoCount; ++j) {
        if (v.UndoGroup[j] != g) continue;
        const std::int32_t e = v.UndoEntity[j];
        // Skips entity numbers outside 1 to EntityCount minus 1. Only entities in state On become
        // selected, so entities in any other state are left as they are.
        if (e <= 0 || e >= v.EntityCount) continue;
        if (v.ent.EntState[e] == EntStateCode::On) v.ent.EntState[e] = EntStateCode::Sel;
    }
    RedrawAll(v);
}

void PlaceTextButton(Vary& v) {
    std::int32_t s = 0;
    // Finds the first selected entity. When there is none, Place Text starts empty at step 0.
    for (std::int32_t i = 1; i < v.EntityCount; ++i)
        if (v.ent.EntState[i] == EntStateCode::Sel) {
            s = i;
            break;
        }
    if (s == 0) {
        CommonSequence(v, FunctionId::PlaceText);
        SetFocus(v, control::kPic1);
        return;
    }
    // Sets the entity back to On before the redraw, so it no longer shows as selected.
    v.ent.EntState[s] = EntStateCode::On;
    RedrawAll(v);
    CommonSequence(v, FunctionId::PlaceText);
    // Step 2 is set after CommonSequence, because CommonSequence resets the step to 0. The
    // entity's text is then loaded into the entry box for editing.
    v.CurStep = 2;
    v.frm.entry.Set(v.ent.EntText[s]);
    FocusEntryAtEnd(v);
}

void FunctionButtonClick(Vary& v, const FunctionButton& b) {
    // EntityCount 1 means the drawing is empty, since slot 0 holds no entity.
    if (b.refusal && v.EntityCount == 1) {
        v.dialogs->Message(b.refusal, MsgButtons::Ok);
        return;
    }
    // Leaving an ellipse during its third pick gives the user's ortho angle and caption back.
    RestoreEllipseOrtho(v);
    switch (b.extra) {
        case Extra::None:
        case Extra::Dimension:
            CommonSequence(v, b.function);
            SetFocus(v, control::kPic1);
            return;
        case Extra::DimensionSnapReset:
            v.CurStep = 0;
            SetCurrent(v, b.function);
            v.ReturnFunction = v.CurFunction;
            // Clears the PointSnapped flag, which HandOverBlankPoint sets to 1 for these two
            // dimension functions.
            v.PointSnapped = 0;
            CommonSequence(v, b.function);
            SetFocus(v, control::kPic1);
            return;
        case Extra::TextPlace: PlaceTextButton(v); return;
        case Extra::TextEdit:
            v.CurStep = 0;
            v.PickedEntity = -1;
            RedrawAll(v);
            CommonSequence(v, b.function);
            SetFocus(v, control::kPic1);
            return;
        case Extra::Leader:
            // Leader clears Text1 before choosing the function and the entry box after it, then
            // puts the focus in the entry box instead of the picture.
            v.frm.Text1.Set("");
            CommonSequence(v, b.function);
            v.frm.entry.Set("");
            FocusEntryAtEnd(v);
            return;
        case Extra::Select:
            SelectionPreamble(v);
            CommonSequence(v, b.function);
            SetFocus(v, control::kPic1);
            return;
        case Extra::SelectFiltered:
            SelectionPreamble(v);
            CommonSequence(v, b.function);
            // The filtered window select opens the filter settings in place of focusing the
            // picture.
            OpenFilterSettings(v);
            return;
        case Extra::SelectLast:
            SelectionPreamble(v);
            // Selects every entity of the last undo group before the function is chosen.
            SelectLastGroup(v);
            CommonSequence(v, b.function);
            SetFocus(v, control::kPic1);
            return;
    }
}

bool Refused(const Vary& v, SnapTest t) {
    switch (t) {
        // With slot 0 unused, a count of 1 means no entities, and a count below 3 means fewer than
        // two.
        case SnapTest::EmptyDrawing: return v.EntityCount == 1;
        case SnapTest::FewerThanTwo: return v.EntityCount < 3;
        case SnapTest::NoLineBegun: return v.CurStep == 0;
        case SnapTest::BlankLineRuns: return IsCurrent(v, FunctionId::BlankLine);
        case SnapTest::NoCurveOn:
            // The test refuses unless some entity of kind 2, 3 or 4 is in state On.
            for (std::int32_t i = 1; i < v.EntityCount; ++i) {
                const auto kind = v.ent.EntType[i];
                if ((kind == 2 || kind == 3 || kind == 4) && v.ent.EntState[i] == EntStateCode::On)
                    return false;
            }
            return true;
    }
    // Every SnapTest value returns from the switch above; this line covers any other value.
    return false;
}

const char* RefusalMessage(SnapTest t) {
    switch (t) {
        case SnapTest::NoLineBegun: return text::kBeginLineFirst;
        // A running blank line refuses the snap without any message.
        case SnapTest::BlankLineRuns: return nullptr;
        default: return text::kNothingToSnap;
    }
}

void SnapButtonClick(Vary& v, const SnapButton& b) {
    // Clearing the indicator before the tests means that a refused snap leaves no indicator shown.
    if (b.clearsIndicatorFirst) v.frm.snaplab.Caption.clear();
    // The first refused test stops the click. For example, Perpendicular at step 0 shows
    // kBeginLineFirst even on an empty drawing, because NoLineBegun is tested first.
    for (int i = 0; i < b.testCount; ++i) {
        if (!Refused(v, b.tests[i])) continue;
        if (const char* msg = RefusalMessage(b.tests[i])) v.dialogs->Message(msg, MsgButtons::Ok);
        SetFocus(v, control::kPic1);
        return;
    }
    v.frm.snapbox.Set(std::string(b.code));
    v.frm.snaplab.Caption = b.indicator;
    SetFocus(v, control::kPic1);
}

void OrthoClick(Vary& v) {
    Button& b = v.frm.Command8;
    // Ortho On becomes Off, and any other caption becomes On. The result is also copied into
    // SavedOrthoCaption.
    b.Caption = b.Caption == text::kOrthoOn ? text::kOrthoOff : text::kOrthoOn;
    v.SavedOrthoCaption = b.Caption;
    SetFocus(v, control::kPic1);
}

void HandOverBlankPoint(Vary& v) {
    // As with a click, the blank point reaches one click procedure only: that of a function
    // whose record takes the blank point.
    const CommandRecord* row = FindCommand(v.CurFunction);
    // A function whose record does not take the blank point gets nothing, and only the focus
    // moves.
    if (row && row->takesBlankPoint) {
        if (row->id == FunctionId::OrthoDimension || row->id == FunctionId::AngularDimension)
            v.PointSnapped = 1;
        if (row->id == FunctionId::PlaceText) {
            // Place Text receives the blank point at step 4, whatever step it was on.
            v.CurStep = 4;
            if (row->click) row->click(v);
            return;  // Place Text leaves the focus in the entry box
        }
        if (row->click) row->click(v);
    }
    SetFocus(v, control::kPic1);
}

void BlankClick(Vary& v) {
    Button& b = v.frm.Command9;
    // Blank Off becomes On, and any other caption becomes Off.
    b.Caption = b.Caption == text::kBlankOff ? text::kBlankOn : text::kBlankOff;
    if (b.Caption == text::kBlankOn) {
        // Turning Blank on saves the current function, resets BlankStep and makes the blank line
        // current until Blank goes off.
        v.BlankStep = 0;
        v.surface->RestoreCopy();
        v.BlankSavedFunction = v.CurFunction;
        SetCurrent(v, FunctionId::BlankLine);
        SetFocus(v, control::kPic1);
        return;
    }
    v.surface->RestoreCopy();
    if (v.BlankStep == 0) {
        // No blank point was placed since Blank went on: the suspended function gets its
        // own state back and no point at all, never one left from an earlier blank line.
        v.CurFunction = v.BlankSavedFunction;
        ShowPrompt(v);
        SetFocus(v, control::kPic1);
        return;
    }
    // The step is advanced as a click would be, capped at the int16 maximum. The first point, at
    // step 1, becomes the Last point; later points, e.g. step 2, become the Cur point.
    if (v.CurStep < std::numeric_limits<std::int16_t>::max()) ++v.CurStep;
    if (v.CurStep == 1) {
        v.LastX = v.BlankX;
        v.LastY = v.BlankY;
    } else if (v.CurStep > 1) {
        v.CurX = v.BlankX;
        v.CurY = v.BlankY;
    }
    v.ClickX = v.BlankX;
    v.ClickY = v.BlankY;
    // The saved function is restored before the handover, so FindCommand looks up that function's
    // record and not the blank line's.
    v.CurFunction = v.BlankSavedFunction;
    HandOverBlankPoint(v);
}

}  // namespace

// Tries the function buttons, then the snap buttons, Ortho, Blank and the zoom buttons, in that
// order. The answer is false when the control belongs to none of them.
bool ButtonClick(Vary& v, const std::string& control) {
    for (const FunctionButton& b : kFunctionButtons)
        if (b.control == control) {
            FunctionButtonClick(v, b);
            return true;
        }
    for (const SnapButton& b : kSnapButtons)
        if (b.control == control) {
            SnapButtonClick(v, b);
            return true;
        }
    if (control == "Command8") {
        OrthoClick(v);
        return true;
    }
    if (control == "Command9") {
        BlankClick(v);
        return true;
    }
    struct ZoomButton {
        const char* control;
        CommandProc run;
    };
    // Each zoom button runs its own procedure directly, with no refusal test or focus change here.
    static constexpr ZoomButton kZoomButtons[] = {{"Command22", ZoomLastClick},
                                                  {"Command42", ZoomAllClick},
                                                  {"Command43", ZoomWindowClick},
                                                  {"Command44", ZoomOutClick}};
    for (const ZoomButton& z : kZoomButtons)
        if (control == z.control) {
            z.run(v);
            return true;
        }
    return false;
}

}  // namespace vantrel
