// The prompt line: the main window's caption naming the drawing, the current function,
// what that function wants next and how much of the entity table is in use.
#include "app/prompt.h"

#include <string_view>

#include "app/texts.h"
#include "core/numeric.h"
#include "core/redraw.h"

namespace vantrel {
namespace {

// When a row holds: one exact step, any step above a bound, or every step.
enum class StepRule { Exactly, Above, Any };

struct PromptRow {
    std::string_view function;
    StepRule rule;
    int step;
    std::string_view prompt;  // empty for the two composed prompts
};

// Rows are looked at in this order; every matching row sets the prompt.
constexpr PromptRow kPromptTable[] = {
    {"Insert Text", StepRule::Exactly, 1, "(Enter insertion point of text:)"},
    {"Intersection", StepRule::Exactly, 0, "(Click near intersection:)"},
    {"Intersection", StepRule::Exactly, 1, "(Move cursor and click to trim:)"},
    {"Line", StepRule::Exactly, 0, "(Enter beginning point of line:)"},
    {"Line", StepRule::Exactly, 1, "(Enter ending point of line:)"},
    {"Tangent Line", StepRule::Exactly, 0, "(Select first arc or circle:)"},
    {"Tangent Line", StepRule::Exactly, 1, "(Select second arc or circle:)"},
    {"Measure Distance", StepRule::Exactly, 0, "(Enter beginning point of line:)"},
    {"Measure Distance", StepRule::Exactly, 1, "(Enter ending point of line:)"},
    {"2pt. Circle", StepRule::Exactly, 0, "(Enter center of circle:)"},
    {"2pt. Circle", StepRule::Exactly, 1, "(Enter radius of circle:)"},
    {"3pt. Circle", StepRule::Exactly, 0, "(Enter first point on circle:)"},
    {"3pt. Circle", StepRule::Exactly, 1, "(Enter second point on circle:)"},
    {"3pt. Circle", StepRule::Exactly, 2, "(Enter last point on circle:)"},
    {"2pt. Arc", StepRule::Exactly, 0, "(Enter center of arc:)"},
    {"2pt. Arc", StepRule::Exactly, 1, "(Enter radius of arc:)"},
    {"2pt. Arc", StepRule::Exactly, 2, "(Enter end of arc:)"},
    {"3pt. Arc", StepRule::Exactly, 0, "(Enter first point on arc:)"},
    {"3pt. Arc", StepRule::Exactly, 1, "(Enter second point on arc:)"},
    {"3pt. Arc", StepRule::Exactly, 2, "(Enter last point on arc:)"},
    {"Ellipse", StepRule::Exactly, 0, "(Enter beginning point of first axis:)"},
    {"Ellipse", StepRule::Exactly, 1, "(Enter ending point of first axis:)"},
    {"Ellipse", StepRule::Exactly, 2, "(Enter ending point of second axis:)"},
    {"Curve", StepRule::Exactly, 0, "(Enter first point on curve:)"},
    {"Curve", StepRule::Exactly, 1, "(Enter next point on curve:)"},
    {"Point", StepRule::Any, 0, "(Enter point:)"},
    {"Ortho Angle Match", StepRule::Exactly, 0, "(Enter beginning point of match line:)"},
    {"Change", StepRule::Exactly, 0, "(Select properties to change:)"},
    {"Ortho Angle Match", StepRule::Exactly, 1, "(Enter ending point of match line:)"},
    {"Text Rotation Match", StepRule::Exactly, 0, "(Enter beginning point of match line:)"},
    {"Text Rotation Match", StepRule::Exactly, 1, "(Enter ending point of match line:)"},
    {"Associate Rotation Match", StepRule::Exactly, 0, "(Enter beginning point of match line:)"},
    {"Associate Rotation Match", StepRule::Exactly, 1, "(Enter ending point of match line:)"},
    {"Polygon", StepRule::Exactly, 0, ""},  // composed from PolygonSides
    {"Polygon", StepRule::Exactly, 1, "(Enter (1) corner of polygon:)"},
    {"Object Select", StepRule::Any, 0, "(Click near object:)"},
    {"Multiple Lines", StepRule::Exactly, 0, "(Enter beginning point of reference line:)"},
    {"Multiple Lines", StepRule::Above, 0, "(Enter ending point of reference line:)"},
    {"Create Multiple Lines", StepRule::Exactly, 1, "(Enter reference point:)"},
    {"Create Multiple Lines", StepRule::Exactly, 0, "(Enter Multiple Lines Name:)"},
    {"Ortho Dimension", StepRule::Exactly, 0, "(Enter first dimension point:)"},
    {"Ortho Dimension", StepRule::Exactly, 1, "(Enter next dimension point:)"},
    {"Ortho Dimension", StepRule::Exactly, 2, "(Enter off-set point:)"},
    {"Ortho Dimension", StepRule::Above, 2, "(Enter next dimension point:)"},
    {"Window Select", StepRule::Exactly, 0, "(Place window around objects:)"},
    {"Window Select", StepRule::Exactly, 1, "(Enter opposite corner of window:)"},
    {"Window Select Filtered", StepRule::Exactly, 0, "(Place window around objects:)"},
    {"Window Select Filtered", StepRule::Exactly, 1, "(Enter opposite corner of window:)"},
    {"Place Text", StepRule::Exactly, 0, "(Enter location of text line:)"},
    {"Place Text", StepRule::Exactly, 1, "(Enter text:)"},
    {"Place Text", StepRule::Exactly, 2, "(Enter new location of text line:)"},
    {"Radial Dimension", StepRule::Exactly, 0, "(Click near circle or arc:)"},
    {"Radial Dimension", StepRule::Exactly, 1, "(Enter shoulder point:)"},
    {"Leader", StepRule::Exactly, 0, "(Enter leader text:)"},
    {"Leader", StepRule::Exactly, 1, "(Enter beginning point of leader:)"},
    {"Leader", StepRule::Exactly, 2, "(Enter shoulder point:)"},
    {"Leader", StepRule::Exactly, 3, "(Enter text location(left or right):)"},
    {"Angular Dimension", StepRule::Exactly, 0, "(Enter point of angle:)"},
    {"Angular Dimension", StepRule::Exactly, 1, "(Enter first vertex:)"},
    {"Angular Dimension", StepRule::Exactly, 2, "(Enter second vertex:)"},
    {"Angular Dimension", StepRule::Exactly, 3, "(Enter off-set point:)"},
    {"Move Dimension Text", StepRule::Exactly, 0, "(Click near text:)"},
    {"Move Dimension Text", StepRule::Exactly, 1, "(Enter new text location:)"},
    {"Text Edit", StepRule::Exactly, 0, "(Click near upper-left of text:)"},
    {"Text Edit", StepRule::Above, 0, "(Edit text:)"},
    {"Create Hatch", StepRule::Exactly, 0, "(Enter new hatch name:)"},
    {"Create Hatch", StepRule::Exactly, 1, "(Enter upper-left corner of hatch:)"},
    {"Create Hatch", StepRule::Exactly, 2, "(Enter lower-right corner of hatch:)"},
    {"Place Hatch", StepRule::Exactly, 0, "(Enter the first point on the boundary:)"},
    {"Place Hatch", StepRule::Above, 0, "(Enter the next point on the boundary:)"},
    {"Place Associate", StepRule::Exactly, 0, "(Select associate from list:)"},
    {"Place Associate", StepRule::Exactly, 1, "(Enter location of associate:)"},
    {"Create Associate", StepRule::Exactly, 0, "(Enter new associate name:)"},
    {"Create Associate", StepRule::Exactly, 1, "(Enter associate reference point:)"},
    {"Copy", StepRule::Exactly, 0, "(Enter reference point:)"},
    {"Copy", StepRule::Exactly, 1, "(Enter new reference point:)"},
    {"Copy", StepRule::Above, 1, "(Left click for another copy:)"},
    {"Move", StepRule::Exactly, 0, "(Enter reference point:)"},
    {"Move", StepRule::Exactly, 1, "(Enter new reference point:)"},
    {"Break", StepRule::Exactly, 0, "(Enter first break point:)"},
    {"Break", StepRule::Exactly, 1, "(Enter second break point:)"},
    {"Stretch", StepRule::Exactly, 0, "(Place window around points to be moved:)"},
    {"Stretch", StepRule::Exactly, 2, "(Enter reference point:)"},
    {"Stretch", StepRule::Exactly, 3, "(Enter new reference point:)"},
    {"Mirror Copy", StepRule::Exactly, 0, "(Enter beginning of mirror line:)"},
    {"Mirror Copy", StepRule::Exactly, 1, "(Enter end of mirror line:)"},
    {"Radial Copy", StepRule::Exactly, 0, "(Enter center of rotation:)"},
    {"Radial Copy", StepRule::Exactly, 1, "(Enter total number of degrees:)"},
    {"Radial Copy", StepRule::Exactly, 2, "(Enter total number of copies:)"},
    {"Rotate", StepRule::Exactly, 0, "(Enter center of rotation:)"},
    {"Rotate", StepRule::Exactly, 1, "(Enter number of degrees:)"},
    {"Concentric Copy", StepRule::Any, 0, "(Enter off-set distance:)"},
    {"Scale", StepRule::Exactly, 0, "(Enter reference point:)"},
    {"Scale", StepRule::Exactly, 1, "(Enter X scale:)"},
    {"Scale", StepRule::Exactly, 2, "(Enter Y scale:)"},
    {"Fillet", StepRule::Any, 0, ""},  // composed from FilletRadius
    {"Measure Area", StepRule::Exactly, 0, "(Enter first point on boundary:)"},
    {"Measure Area", StepRule::Exactly, 1, "(Enter next point on boundary) Snap first point to finish:)"},
    {"Trim", StepRule::Any, 0, "(Click near object to which to trim:)"},
    {"3pt. Radial Copy", StepRule::Exactly, 0, "(Enter the radius point:)"},
    {"3pt. Radial Copy", StepRule::Exactly, 1, "(Enter first reference point:)"},
    {"3pt. Radial Copy", StepRule::Exactly, 2, "(Enter second reference point:)"},
    {"3pt. Radial Copy", StepRule::Exactly, 3, "(Enter number of copies:)"},
    {"3pt. Rotate", StepRule::Exactly, 0, "(Enter the radius point:)"},
    {"3pt. Rotate", StepRule::Exactly, 1, "(Enter first reference point:)"},
    {"3pt. Rotate", StepRule::Exactly, 2, "(Enter second reference point:)"},
    {"Measure Angle", StepRule::Exactly, 0, "(Enter the radius point:)"},
    {"Measure Angle", StepRule::Exactly, 1, "(Enter first reference point:)"},
    {"Measure Angle", StepRule::Exactly, 2, "(Enter second reference point:)"},
};

constexpr std::string_view kCaptionStart = "Vantrel 10.0    Drawing Name: ";
constexpr std::string_view kCaptionFunction = "      Current Function: ";
constexpr std::string_view kCaptionMemory = "      % Drawing Memory Used: ";
constexpr std::string_view kPolygonPromptStart = "(Enter number of sides (";
constexpr std::string_view kPolygonPromptEnd = ") or enter center of polygon:";
constexpr std::string_view kFilletPromptStart = "(Enter new radius (";
constexpr std::string_view kFilletPromptEnd = ") or click near inside of radius:";

bool StepHolds(const PromptRow& row, int step) {
    switch (row.rule) {
        case StepRule::Exactly: return step == row.step;
        case StepRule::Above: return step > row.step;
        case StepRule::Any: return true;
    }
    return false;
}

// A single-precision value in its shortest general form: up to seven significant digits,
// no trailing zeros, the locale's separator.
std::string SingleText(float x, int decimalMode) { return GeneralText(x, 7, decimalMode); }

std::string ComposedPrompt(const Vary& v, std::string_view function) {
    std::string p;
    if (function == fn::kPolygon) {
        p.append(kPolygonPromptStart);
        p += std::to_string(v.PolygonSides);
        p.append(kPolygonPromptEnd);
    } else {
        p.append(kFilletPromptStart);
        p += SingleText(v.FilletRadius / 12.0f, v.DecimalMode);
        p.append(kFilletPromptEnd);
    }
    return p;
}

}  // namespace

std::string MemoryFigure(const Vary& v) {
    if (v.EntityCount == 1) return FormatPattern(0.0, "000.000", v.DecimalMode);
    return FormatPattern(v.EntityCount / 800.0, "000.000", v.DecimalMode);
}

bool LookUpPrompt(const Vary& v, const std::string& function, int step, std::string& prompt) {
    bool found = false;
    for (const PromptRow& row : kPromptTable) {
        if (row.function != function || !StepHolds(row, step)) continue;
        prompt = row.prompt.empty() ? ComposedPrompt(v, row.function) : std::string(row.prompt);
        found = true;
    }
    return found;
}

void ShowPrompt(Vary& v) {
    if (v.frm.fil9a.Checked) return;

    if (v.surface->Background() != kBlack) RedrawAll(v);

    LookUpPrompt(v, v.CurFunction, v.CurStep, v.CurPrompt);

    std::string caption;
    caption.reserve(160);
    caption.append(kCaptionStart);
    caption += v.DrawingName;
    caption.append(kCaptionFunction);
    caption += v.CurFunction;
    caption += ' ';
    caption += v.CurPrompt;
    caption.append(kCaptionMemory);
    caption += MemoryFigure(v);
    v.frm.Caption = std::move(caption);

    v.CursorAngle = 0;

    if (v.CurFunction != fn::kBlankLine) v.frm.Command9.Caption = text::kBlankOff;

    if (v.ReturnFunction == v.LastReturnFunction) return;
    v.LastReturnFunction = v.ReturnFunction;
    if (v.CurFunction == fn::kObjectSelect || v.CurFunction == fn::kWindowSelect ||
        v.CurFunction == fn::kWindowSelectFiltered)
        return;
    for (std::int32_t i = 1; i < v.EntityCount; ++i)
        if (v.ent.EntState[i] == EntStateCode::Sel) v.ent.EntState[i] = EntStateCode::On;
    v.frm.entry.Set("");
    RedrawAll(v);
}

}  // namespace vantrel
