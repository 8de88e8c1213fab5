// The menus of the main window: their table, each item with the procedure it runs, and the
// setting menus the main window owns itself.
#include "wiring/menus.h"

#include <cmath>
#include <string>

#include "app/engine.h"
#include "app/events.h"
#include "wiring/events.h"
#include "app/prompt.h"
#include "app/texts.h"
#include "app/undoredo.h"
#include "assoc/assoc.h"
#include "core/numeric.h"
#include "dims/dims.h"
#include "dxf/dxfwrite.h"
#include "dxf/dxfimport.h"
#include "edit/edits.h"
#include "files/files.h"
#include "hatch/hatch.h"
#include "help/help.h"
#include "pick/filter.h"
#include "settings/measure.h"
#include "print/print.h"
#include "settings/settings.h"
#include "text/text.h"
#include "tools/tools.h"

namespace vantrel {

using M = MainForm;

namespace {

// One row per Line Style and Line Width menu item. PenMenu<I> reaches a row by its position, so
// the table's order is part of the menu wiring.
struct PenItem {
    bool style;         // true: line style, false: colour
    int value;          // CurLineStyle or CurColor
    const char* word;   // stored in LineStyleName or LineColorName
};

// Rows 0 to 4 are styles and rows 5 to 12 colours, matching PenMenu<0>..<4> on the ls items and
// PenMenu<5>..<12> on the lw items. Inserting or moving a row shifts every later menu item onto
// the wrong pen. Each colour word ends in ": " so that it reads as a prefix of the style word.
constexpr PenItem kPenItems[] = {
    {true, 0, "Solid"},           {true, 1, "Dash"},
    {true, 2, "Dot"},             {true, 3, "Dash-Dot"},
    {true, 4, "Dash-Dot-Dot"},    {false, 0xFF0000, "Blue: "},
    {false, 0xFF00, "Green: "},   {false, 0xFFFF00, "Aqua: "},
    {false, 0xFF, "Red: "},       {false, 0xFF00FF, "Purple: "},
    {false, 0x80FF, "Brown: "},   {false, 0xFFFF, "Yellow: "},
    {false, 0xFFFFFF, "White: "},
};

// Pairs a Numeric Display menu item, reached through a member pointer into MainForm, with the code
// stored in UnitCode when it is picked.
struct UnitItem {
    MenuItem MainForm::*item;
    const char* code;
};

// Indexed by UnitMenu<0>..<5> in the order num1..num4b. UnitItemClick also walks the whole array
// to uncheck the other items, so a unit item left out of it would never be unchecked.
constexpr UnitItem kUnitItems[] = {
    {&M::num1, "us"}, {&M::num2, "2f"},   {&M::num3, "3i"},
    {&M::num4, "br"}, {&M::num4a, "cm"}, {&M::num4b, "mm"},
};

// Back colour of the funkc2 button, which RadiusEntryClick switches to show whether entry is by
// diameter or by radius.
constexpr Colour kC2Diameter = 0xFF;
constexpr Colour kC2Radius = 0xE0E0E0;

// Changes only the half of the pen a row describes, then shows both halves together in setts. For
// example, colour word "Red: " with style "Dot" shows "Red: Dot".
void PenItemClick(Vary& v, const PenItem& p) {
    if (p.style) v.LineStyleName = p.word;
    else v.LineColorName = p.word;
    v.frm.setts.Set(v.LineColorName + v.LineStyleName);
    // Style values are 0 to 4, so the narrowing to int16 never loses anything.
    if (p.style) v.CurLineStyle = static_cast<std::int16_t>(p.value);
    else v.CurColor = p.value;
    ReturnFocus(v);
}

// Makes the six unit items act as a radio group. It sets the code, checks only the clicked item,
// and reformats the number boxes in the new unit.
void UnitItemClick(Vary& v, const UnitItem& u) {
    v.UnitCode = u.code;
    // Comparing addresses works only because u is always a row of kUnitItems, handed in by
    // UnitMenu. A copy of a row would match nothing.
    for (const UnitItem& other : kUnitItems) (v.frm.*other.item).Checked = (&other == &u);
    RefreshNumberBoxes(v);
    SetFocus(v, control::kPic1);
}

void DecimalPlacesClick(Vary& v) {
    const auto answer = v.dialogs->Input(text::kDecimalPlacesPrompt, text::kDecimalPlacesTitle, "");
    if (answer) {
        const auto x = ParseNumber(*answer);
        if (x && !std::isnan(*x)) {
            const double clamped = *x < 0 ? 0.0 : (*x > 4 ? 4.0 : *x);
            v.DecimalPlaces = static_cast<std::int16_t>(RoundHalfEven(clamped));
        }
    }
    // The caption carries the current count: with 3 places it ends in "3)".
    v.frm.num4c.Caption = text::kDecimalPlacesCaption + std::to_string(v.DecimalPlaces) + ")";
    SetFocus(v, control::kPic1);
}

// The prompt shows the current aspect, which is also the default answer. Cancel or an empty answer
// keeps it.
void DxfTextAspectClick(Vary& v) {
    const std::string prompt =
        text::kDxfAspectPromptStart + v.DxfTextAspect + text::kDxfAspectPromptEnd;
    const auto answer = v.dialogs->Input(prompt, text::kDxfAspectTitle, v.DxfTextAspect);
    if (!answer || answer->empty()) return;
    std::string cleaned;
    bool separatorSeen = false;
    // Accepts only digits and one separator. The first '.' or ',' is rewritten to the separator of
    // the current DecimalMode (2 gives ','). A sign, a space or a second separator rejects the
    // whole entry.
    for (char c : *answer) {
        if (c >= '0' && c <= '9') {
            cleaned += c;
        } else if ((c == '.' || c == ',') && !separatorSeen) {
            separatorSeen = true;
            cleaned += v.DecimalMode == 2 ? ',' : '.';
        } else {
            v.dialogs->Message(text::kInvalidEntry, MsgButtons::Ok);
            return;
        }
    }
    // A string ParseNumber cannot read, such as a lone ".", becomes 0. It then fails the range
    // check below instead of being stored.
    const double aspect = ParseNumber(cleaned).value_or(0.0);
    // The range is 0.5 to 3 inclusive. For example, "1,5" under DecimalMode 1 becomes "1.5" and is
    // stored as "1.50".
    if (aspect < 0.5 || aspect > 3) {
        v.dialogs->Message(v.DecimalMode == 2 ? text::kAspectRangeComma : text::kAspectRangePoint,
                           MsgButtons::Ok);
        return;
    }
    v.DxfTextAspect = FormatPattern(aspect, "0.00", v.DecimalMode);
}

// Utilities > Measure Distance: a temporary function over the line tool's clicks; the
// persistent function is kept for when the measuring ends.
void MeasureDistanceClick(Vary& v) {
    // Entity slot 0 is never used (counting starts at 1), so a count of 1 means the drawing is
    // empty.
    if (v.EntityCount == 1) {
        v.dialogs->Message(text::kNothingToMeasure, MsgButtons::Ok);
        return;
    }
    // Restarts the step sequence so the first click of the measuring is taken as its first point.
    v.CurStep = 0;
    SetCurrent(v, FunctionId::MeasureDistance);
    // Restores the saved picture before the prompt, clearing any rubber-band drawing left by the
    // previous function.
    v.surface->RestoreCopy();
    ShowPrompt(v);
    SetFocus(v, control::kPic1);
}

template <int I>
void PenMenu(Vary& v) {
    PenItemClick(v, kPenItems[I]);
}

template <int I>
void UnitMenu(Vary& v) {
    UnitItemClick(v, kUnitItems[I]);
}

// The two Angular Display items act as a radio pair. AngleDisplay is 1 for degrees-minutes-seconds
// and 0 for three-place degrees.
void AngleDisplayClick(Vary& v, bool dms) {
    v.frm.ang1.Checked = !dms;
    v.frm.ang2.Checked = dms;
    v.AngleDisplay = dms ? 1 : 0;
}
void DegreesClick(Vary& v) { AngleDisplayClick(v, false); }
void DegreesMinutesSecondsClick(Vary& v) { AngleDisplayClick(v, true); }

// The caption itself holds the state and flips between the two texts. A caption that is neither
// text is left as it is.
void ReturnRadiusClick(Vary& v) {
    MenuItem& m = v.frm.retrad;
    if (m.Caption == text::kReturnRadius) m.Caption = text::kReturnDiameter;
    else if (m.Caption == text::kReturnDiameter) m.Caption = text::kReturnRadius;
}

// Any caption other than kRadiusEntry switches to radius entry. funkc2's colour always follows the
// new caption, so button and menu stay in step.
void RadiusEntryClick(Vary& v) {
    MenuItem& m = v.frm.retrad1;
    const bool toDiameter = m.Caption == text::kRadiusEntry;
    m.Caption = toDiameter ? text::kDiameterEntry : text::kRadiusEntry;
    v.frm.funkc2.BackColor = toDiameter ? kC2Diameter : kC2Radius;
}

}  // namespace

// Every item names the procedure a click on it runs; menus of the bar, submenus, separators
// and the items whose commands the program does not have yet name none (nullptr).

const MenuEntry kMenuBar[] = {
    {"fil1", 0, &M::fil1, "File"},
    {"fil4", 1, &M::fil4, "Open Drawing", OpenDrawingClick},
    {"fil5", 1, &M::fil5, "Close", CloseClick},
    {"fil4a", 1, &M::fil4a, "Open Old  Drawing (.vxd)", OpenOldDrawingClick},
    {"fil7", 1, &M::fil7, "Save Drawing", SaveDrawingClick},
    {"fil9", 1, &M::fil9, "Save Selected", SaveSelectedClick},
    {"fil9a", 1, &M::fil9a, "Save Bitmap", SaveBitmapClick},
    {"fildxf1", 1, &M::fildxf1, "Open DXF", OpenDxfClick},
    {"dxfloset", 1, &M::dxfloset, "No Dimensions", DxfDimensionModeClick},
    {"fildxf2", 1, &M::fildxf2, "Save DXF", SaveDxfClick},
    {"setdxftextaspect", 1, &M::setdxftextaspect, "Set DXF Text Aspect", DxfTextAspectClick},
    {"filsep1", 1, nullptr, "-"},
    {"prtwt1", 1, &M::prtwt1, "Print Weight"},
    {"prtwt2", 2, &M::prtwt2, "Normal", PrintWeightNormalClick},
    {"prtwt3", 2, &M::prtwt3, "Medium", PrintWeightMediumClick},
    {"prtwt4", 2, &M::prtwt4, "Large", PrintWeightLargeClick},
    {"prtstp", 1, &M::prtstp, "Printer Setup", PrinterSetupClick},
    {"picset", 1, &M::picset, "Print", PrintClick},
    {"filsep2", 1, nullptr, "-"},
    {"fil14", 1, &M::fil14, "Exit", ExitClick},

    {"ly1", 0, &M::ly1, "Layers"},
    {"ly3", 1, &M::ly3, "Set Working", SetWorkingLayerClick},
    {"ly5", 1, &M::ly5, "Hide All", HideAllLayersClick},
    {"ly6", 1, &M::ly6, "Display All", DisplayAllLayersClick},
    {"ly7", 1, &M::ly7, "Hide/Display", HideDisplayLayerClick},
    {"ly9", 1, &M::ly9, "Name ", NameLayerClick},
    {"ly9a", 1, &M::ly9a, "Un-name", UnnameLayerClick},
    {"ly11", 1, &M::ly11, "Add", AddLayerClick},
    {"ly13", 1, &M::ly13, "Load", LoadLayerClick},
    {"ly15", 1, &M::ly15, "Save", SaveLayerClick},

    {"tk1", 0, &M::tk1, "Text"},
    {"tk3", 1, &M::tk3, "Size", TextSizeClick},
    {"tk4", 1, nullptr, "-"},
    {"tk5", 1, &M::tk5, "Change Font", ChangeFontClick},
    {"tk6", 1, nullptr, "-"},
    {"tk7", 1, &M::tk7, "Left Justification", LeftJustifyClick},
    {"tk8", 1, &M::tk8, "Center Justification", CenterJustifyClick},
    {"tk9", 1, &M::tk9, "Right Justification", RightJustifyClick},
    {"tk10", 1, nullptr, "-"},
    {"tk12", 1, &M::tk12, "Underlined Text", UnderlineClick},
    {"tk13", 1, nullptr, "-"},
    {"tk14", 1, &M::tk14, "Change Select Font", ChangeSelectFontClick},
    {"speca23", 1, &M::speca23, "Insert Text File", InsertTextFileClick},
    {"tk40", 1, nullptr, "-"},
    {"tk20", 1, &M::tk20, "Global Edit (Text or Leader)", GlobalEditClick},

    {"dim1", 0, &M::dim1, "Dimensions"},
    {"dimspc", 1, nullptr, "-"},
    {"dim3", 1, &M::dim3, "Slash Style", SlashStyleClick},
    {"dim4", 1, &M::dim4, "Open Arrow Style", OpenArrowStyleClick},
    {"dim5", 1, &M::dim5, "Closed Arrow Style", ClosedArrowStyleClick},
    {"dim6", 1, nullptr, "-"},
    {"dim7", 1, &M::dim7, "Arrow Size", ArrowSizeClick},
    {"dim8", 1, nullptr, "-"},
    {"dim8c", 1, &M::dim8c, "Update Dimensions", UpdateDimensions},
    {"dim8d", 1, nullptr, "-"},
    {"dim11", 1, &M::dim11, "Move Dimension Text", MoveDimTextMenuClick},
    {"dtol", 1, nullptr, "-"},
    {"dtol1", 1, &M::dtol1, "Tolerance"},
    {"dtol2", 2, &M::dtol2, "1/4\"", ToleranceQuarterClick},
    {"dtol3", 2, &M::dtol3, "1/8\"", ToleranceEighthClick},
    {"dtol4", 2, &M::dtol4, "1/16\"", ToleranceSixteenthClick},
    {"dtol5", 2, &M::dtol5, "1/32\"", ToleranceThirtySecondClick},
    {"dtol6", 2, &M::dtol6, "1/64\"", ToleranceSixtyFourthClick},
    {"retrad1", 1, &M::retrad1, "Radius Entry", RadiusEntryClick},
    {"retrad", 1, &M::retrad, "Return Radius", ReturnRadiusClick},

    {"ht1", 0, &M::ht1, "Hatch"},
    {"ht2", 1, nullptr, "-"},
    {"ht3", 1, &M::ht3, "Place", HatchPlaceMenuClick},
    {"ht10", 1, &M::ht10, "Scale", HatchScaleMenuClick},
    {"ht4", 1, nullptr, "-"},
    {"ht5", 1, &M::ht5, "Create", HatchCreateMenuClick},
    {"ht6", 1, nullptr, "-"},
    {"ht8", 1, &M::ht8, "Open", HatchOpenMenuClick},
    {"ht9", 1, nullptr, "-"},
    {"ht7", 1, &M::ht7, "Save", HatchSaveMenuClick},
    {"ht12", 1, nullptr, "-"},
    {"ht11", 1, &M::ht11, "Remove", HatchRemoveMenuClick},
    {"ht21", 1, nullptr, "-"},
    {"ht22", 1, &M::ht22, "Explode Selected", HatchExplodeMenuClick},

    {"ass1", 0, &M::ass1, "Associates"},
    {"ass2", 1, nullptr, "-"},
    {"ass3", 1, &M::ass3, "Place", PlaceAssociateMenuClick},
    {"ass5", 1, &M::ass5, "Scale", ScaleAssociateMenuClick},
    {"ass6", 1, nullptr, "-"},
    {"ass7", 1, &M::ass7, "Create", CreateAssociateMenuClick},
    {"ass8", 1, nullptr, "-"},
    {"ass10", 1, &M::ass10, "Open", OpenAssociateMenuClick},
    {"ass11", 1, nullptr, "-"},
    {"ass9", 1, &M::ass9, "Save", SaveAssociateMenuClick},
    {"ass20", 1, nullptr, "-"},
    {"ass21", 1, &M::ass21, "Remove", RemoveAssociateMenuClick},
    {"ass31", 1, nullptr, "-"},
    {"ass32", 1, &M::ass32, "Drag/On", DragToggleClick},
    {"ass35", 1, nullptr, "-"},
    {"ass36", 1, &M::ass36, "Place Associate Font", PlaceFontToggleClick},

    {"ml1", 0, &M::ml1, "Multiple Lines"},
    {"mla1", 1, &M::mla1, "Place", PlaceMultiLinesClick},
    {"ml3", 1, &M::ml3, "Create", CreateMultiLinesClick},
    {"ml6", 1, &M::ml6, "Open", OpenMultiLinesClick},
    {"ml5", 1, &M::ml5, "Save", SaveMultiLinesClick},
    {"ml9", 1, &M::ml9, "Remove", RemoveMultiLinesClick},

    {"lw1", 0, &M::lw1, "Line Width"},
    {"lw3", 1, &M::lw3, "1:Blue", PenMenu<5>},
    {"lw4", 1, &M::lw4, "2:Green", PenMenu<6>},
    {"lw5", 1, &M::lw5, "3:Aqua", PenMenu<7>},
    {"lw6", 1, &M::lw6, "4:Red", PenMenu<8>},
    {"lw7", 1, &M::lw7, "5:Purple", PenMenu<9>},
    {"lw8", 1, &M::lw8, "6:Brown", PenMenu<10>},
    {"lw9", 1, &M::lw9, "7:Yellow", PenMenu<11>},
    {"lw10", 1, &M::lw10, "8:White", PenMenu<12>},

    {"ls1", 0, &M::ls1, "Line Style"},
    {"ls3", 1, &M::ls3, "Solid", PenMenu<0>},
    {"ls4", 1, &M::ls4, "Dash", PenMenu<1>},
    {"ls5", 1, &M::ls5, "Dot", PenMenu<2>},
    {"ls6", 1, &M::ls6, "Dash-Dot", PenMenu<3>},
    {"ls7", 1, &M::ls7, "Dash-Dot-Dot", PenMenu<4>},

    {"ut1", 0, &M::ut1, "Utilities"},
    {"ut3", 1, &M::ut3, "Measure Distance", MeasureDistanceClick},
    {"ut4", 1, &M::ut4, "Measure Area", MeasureAreaMenuClick},
    {"ut9", 1, &M::ut9, "Measure Angle", MeasureAngleMenuClick},
    {"ut10", 1, &M::ut10, "Numeric Display"},
    {"num1", 2, &M::num1, "Feet and Inches", UnitMenu<0>},
    {"num2", 2, &M::num2, "Feet", UnitMenu<1>},
    {"num3", 2, &M::num3, "Inches", UnitMenu<2>},
    {"num4", 2, &M::num4, "Meters", UnitMenu<3>},
    {"num4a", 2, &M::num4a, "Centimeters", UnitMenu<4>},
    {"num4b", 2, &M::num4b, "Millimeters", UnitMenu<5>},
    {"num4c", 1, &M::num4c, "Decimal Places (2)", DecimalPlacesClick},
    {"incol", 1, &M::incol, "Interface Colors", ShowSettup},
    {"ang0", 1, &M::ang0, "Angular Display"},
    {"ang1", 2, &M::ang1, "3 Place Degrees", DegreesClick},
    {"ang2", 2, &M::ang2, "Degrees-Minutes-Seconds", DegreesMinutesSecondsClick},
    {"speca2", 1, &M::speca2, "Functions"},
    {"speca3", 2, &M::speca3, "Total length selected.", TotalLengthClick},
    {"speca12", 2, &M::speca12, "Match Selected Properties", MatchPropertiesClick},
    {"papwiz", 2, &M::papwiz, "Paper Wizard", PaperWizardClick},

    {"undoit", 0, &M::undoit, "Undo", UndoClick},
    {"redoit", 0, &M::redoit, "Redo", RedoClick},
    {"help1", 0, &M::help1, "Help", HelpMenuClick},

    {"edits", 0, &M::edits, "Edits"},
    {"editsbar1", 1, nullptr, "-"},
    {"editsbreak", 1, &M::editsbreak, "Break", EditsBreakClick},
    {"editstrim", 1, &M::editstrim, "Trim", EditsTrimClick},
    {"editsstretch", 1, &M::editsstretch, "Stretch", EditsStretchClick},
    {"editscopy", 1, &M::editscopy, "Copy", EditsCopyClick},
    {"editsradialcopy", 1, &M::editsradialcopy, "Radial Copy", EditsRadialCopyClick},
    {"edits3ptradialcopy", 1, &M::edits3ptradialcopy, "3pt. Radial Copy", Edits3ptRadialCopyClick},
    {"editsrotate", 1, &M::editsrotate, "Rotate", EditsRotateClick},
    {"edits3ptrotate", 1, &M::edits3ptrotate, "3pt. Rotate", Edits3ptRotateClick},
    {"editsmove", 1, &M::editsmove, "Move", EditsMoveClick},
    {"editsmirrorcopy", 1, &M::editsmirrorcopy, "Mirror Copy", EditsMirrorCopyClick},
    {"editsconcentriccopy", 1, &M::editsconcentriccopy, "Concentric Copy", EditsConcentricCopyClick},
    {"editsscale", 1, &M::editsscale, "Scale", EditsScaleClick},
    {"editschange", 1, &M::editschange, "Change", EditsChangeClick},
    {"editsfillet", 1, &M::editsfillet, "Fillet", EditsFilletClick},
    {"editsdelete", 1, &M::editsdelete, "Delete", EditsDeleteClick},
    {"editsdeselect", 1, &M::editsdeselect, "Deselect", EditsDeselectClick},
    {"editsintersectiontrim", 1, &M::editsintersectiontrim, "Intersection Trim", EditsIntersectionTrimClick},
};
// Counts every row, including separators, bar menus and the Edits popup rows.
const int kMenuBarSize = static_cast<int>(sizeof kMenuBar / sizeof kMenuBar[0]);

// Linear scan that returns the first row whose name equals the control name.
const MenuEntry* FindMenuEntry(std::string_view control) {
    for (const MenuEntry& e : kMenuBar)
        if (e.name == control) return &e;
    return nullptr;
}

bool MenuClick(Vary& v, const std::string& control) {
    const MenuEntry* e = FindMenuEntry(control);
    // False both for unknown names and for rows without a procedure (bar menus, submenus,
    // separators, unwired items), so the caller can treat the click some other way.
    if (!e || !e->handler) return false;
    e->handler(v);
    return true;
}

}  // namespace vantrel
