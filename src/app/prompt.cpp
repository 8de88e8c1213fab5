// The prompt line: the main window's caption naming the drawing, the current function,
// what that function wants next and how much of the entity table is in use.
#include "app/prompt.h"

#include <optional>
#include <string_view>

#include "app/commands.h"
#include "app/repaint.h"
#include "app/texts.h"
#include "core/numeric.h"
#include "core/selection.h"

namespace vantrel {
namespace {

constexpr std::string_view kCaptionStart = "Vantrel 10.0    Drawing Name: ";
constexpr std::string_view kCaptionFunction = "      Current Function: ";
constexpr std::string_view kCaptionMemory = "      % Drawing Memory Used: ";
constexpr std::string_view kPolygonPromptStart = "(Enter number of sides (";
constexpr std::string_view kPolygonPromptEnd = ") or enter center of polygon:";
constexpr std::string_view kFilletPromptStart = "(Enter new radius (";
constexpr std::string_view kFilletPromptEnd = ") or click near inside of radius:";

// A single-precision value in its shortest general form: up to seven significant digits,
// no trailing zeros, the locale's separator.
std::string SingleText(float x, int decimalMode) { return GeneralText(x, 7, decimalMode); }

}  // namespace

std::string PolygonPrompt(const Vary& v) {
    std::string p(kPolygonPromptStart);
    p += std::to_string(v.PolygonSides);
    p.append(kPolygonPromptEnd);
    return p;
}

std::string FilletPrompt(const Vary& v) {
    std::string p(kFilletPromptStart);
    // FilletRadius is shown divided by 12, so the default of 72 gives 6, written with up to seven
    // significant digits and no trailing zeros.
    p += SingleText(v.FilletRadius / 12.0f, v.DecimalMode);
    p.append(kFilletPromptEnd);
    return p;
}

std::string MemoryFigure(const Vary& v) {
    // An EntityCount of 1 is an empty drawing, which this case shows as zero rather than as 1/800.
    // Any other count is divided by 800, so 400 entities give 0.5 and show as 000.500.
    if (v.EntityCount == 1) return FormatPattern(0.0, "000.000", v.DecimalMode);
    return FormatPattern(v.EntityCount / 800.0, "000.000", v.DecimalMode);
}

// A name that no function has gives no identifier, so this returns false and leaves prompt
// unchanged.
bool LookUpPrompt(const Vary& v, const std::string& function, int step, std::string& prompt) {
    const std::optional<FunctionId> id = FindFunction(function);
    return id && LookUpPrompt(v, *id, step, prompt);
}

bool LookUpPrompt(const Vary& v, FunctionId function, int step, std::string& prompt) {
    const CommandRecord& r = Command(function);
    bool found = false;
    // Every row whose step rule holds overwrites prompt, so the last matching row wins. A row with
    // empty text takes the composed prompt when the record has a composer.
    for (const StepPrompt& row : r.prompts) {
        if (!StepHolds(row.rule, row.step, step)) continue;
        prompt = row.text.empty() && r.composePrompt ? r.composePrompt(v) : std::string(row.text);
        found = true;
    }
    return found;
}

void ShowPrompt(Vary& v) {
    // While fil9a is checked, this leaves the caption, CurPrompt and the return-function check
    // untouched.
    if (v.frm.fil9a.Checked) return;

    if (v.surface->Background() != kBlack) RedrawAll(v);

    // With no current function, CurPrompt keeps its previous text.
    if (const std::optional<FunctionId> id = v.CurFunction.Id())
        LookUpPrompt(v, *id, v.CurStep, v.CurPrompt);

    std::string caption;
    caption.reserve(160);
    caption.append(kCaptionStart);
    caption += v.DrawingName;
    caption.append(kCaptionFunction);
    caption += v.CurFunction.Name();
    caption += ' ';
    caption += v.CurPrompt;
    caption.append(kCaptionMemory);
    caption += MemoryFigure(v);
    v.frm.Caption = std::move(caption);

    // ScreenView hides the selection while CursorAngle is 25, so resetting it here lets the next
    // repaint show the selection again.
    v.CursorAngle = 0;

    if (!IsCurrent(v, FunctionId::BlankLine)) v.frm.Command9.Caption = text::kBlankOff;

    if (v.ReturnFunction == v.LastReturnFunction) return;
    // Recording the new return function before the RedrawAll below makes the nested ShowPrompt
    // inside that repaint stop at the check above.
    v.LastReturnFunction = v.ReturnFunction;
    // The selecting functions keep their selection and the entry box's text when the return
    // function changes.
    if (IsCurrent(v, FunctionId::ObjectSelect) || IsCurrent(v, FunctionId::WindowSelect) ||
        IsCurrent(v, FunctionId::WindowSelectFiltered))
        return;
    DropSelection(v);
    v.frm.entry.Set("");
    RedrawAll(v);
}

}  // namespace vantrel
