// The function records and what the engine, the entry box and the menus derive from them.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "wiring/commands.h"
#include "app/engine.h"
#include "wiring/entrybox.h"
#include "app/events.h"
#include "wiring/events.h"
#include "wiring/menus.h"
#include "app/prompt.h"
#include "support/fixture.h"

namespace vantrel {
namespace {

using F = FunctionId;
using Names = std::set<std::string, std::less<>>;

// The names the caption shows, in identifier order.
constexpr std::string_view kShownNames[] = {
    "Tangent Line", "Intersection", "Insert Text", "Line", "Measure Distance", "2pt. Circle",
    "3pt. Circle", "2pt. Arc", "3pt. Arc", "Ellipse", "Curve", "Point", "Ortho Angle Match",
    "Text Rotation Match", "Associate Rotation Match", "Polygon", "Multiple Lines",
    "Create Multiple Lines", "Ortho Dimension", "Place Text", "Radial Dimension", "Leader",
    "Angular Dimension", "Text Edit", "Create Hatch", "Place Hatch", "Place Associate",
    "Create Associate", "Copy", "Move", "Break", "Trim", "Stretch", "Mirror Copy",
    "Radial Copy", "Rotate", "Scale", "Fillet", "Measure Area", "Move Dimension Text",
    "3pt. Rotate", "3pt. Radial Copy", "Measure Angle", "Concentric Copy", "Change",
    "Object Select", "Window Select", "Window Select Filtered", "Blank Line",
};
static_assert(std::size(kShownNames) == kFunctionCount);

template <typename Pred>
Names NamesWhere(Pred pred) {
    Names out;
    for (const CommandRecord& r : kCommands)
        if (pred(r)) out.emplace(r.name);
    return out;
}

TEST(CommandRecords, EachFunctionHasItsOwnNameAndIsFoundByIt) {
    for (int i = 0; i < kFunctionCount; ++i) {
        const F id = static_cast<F>(i);
        EXPECT_EQ(FunctionName(id), kShownNames[i]);
        EXPECT_EQ(Command(id).id, id) << kShownNames[i];
        const CommandRecord* found = FindCommand(kShownNames[i]);
        ASSERT_NE(found, nullptr) << kShownNames[i];
        EXPECT_EQ(found->id, id) << kShownNames[i];
    }
    EXPECT_EQ(FindCommand("Circle"), nullptr);
    EXPECT_EQ(FindCommand(""), nullptr);
}

TEST(CommandRecords, EveryFunctionButBlankLinePromptsAtItsFirstSteps) {
    test::Program p;
    for (const CommandRecord& r : kCommands) {
        std::string prompt;
        const bool prompts = LookUpPrompt(*p.v, std::string(r.name), 0, prompt) ||
                             LookUpPrompt(*p.v, std::string(r.name), 1, prompt);
        EXPECT_EQ(prompts, r.id != F::BlankLine) << r.name;
        // A prompt row without text is composed: the record must say how.
        for (const StepPrompt& sp : r.prompts)
            if (sp.rule != StepRule::None && sp.text.empty()) {
                EXPECT_NE(r.composePrompt, nullptr) << r.name;
            }
    }
}

// What the engine and the entry box tell apart by function, spelled out as the user meets it.
TEST(CommandRecords, DerivedRulesHoldForTheirFunctions) {
    EXPECT_EQ(NamesWhere([](const CommandRecord& r) { return r.previewOnMove; }),
              (Names{"Intersection", "Insert Text", "Line", "Measure Distance", "2pt. Circle",
                     "3pt. Circle", "2pt. Arc", "3pt. Arc", "Ellipse", "Curve",
                     "Ortho Angle Match", "Text Rotation Match", "Associate Rotation Match",
                     "Polygon", "Multiple Lines", "Ortho Dimension", "Place Text",
                     "Radial Dimension", "Leader", "Angular Dimension", "Place Hatch",
                     "Place Associate", "Copy", "Move", "Stretch", "Mirror Copy",
                     "Measure Area", "Move Dimension Text"}));
    EXPECT_EQ(NamesWhere([](const CommandRecord& r) { return r.typedPoint; }),
              (Names{"Line", "Measure Distance", "2pt. Circle", "2pt. Arc", "Ellipse", "Polygon",
                     "Multiple Lines", "Ortho Dimension", "Copy", "Move", "Stretch"}));
    EXPECT_EQ(NamesWhere([](const CommandRecord& r) { return r.keepsEntry; }),
              (Names{"Place Text", "Leader", "Text Edit"}));
    EXPECT_EQ(NamesWhere([](const CommandRecord& r) { return r.textEnter != nullptr; }),
              (Names{"Place Text", "Leader", "Text Edit", "Create Hatch", "Create Associate",
                     "Create Multiple Lines"}));
    EXPECT_EQ(NamesWhere([](const CommandRecord& r) { return r.mouse != MousePath::Steps; }),
              (Names{"Object Select", "Window Select", "Window Select Filtered", "Blank Line"}));
    // Blank/Off hands its point to every function but these.
    EXPECT_EQ(NamesWhere([](const CommandRecord& r) { return !r.takesBlankPoint; }),
              (Names{"Tangent Line", "Intersection", "Associate Rotation Match",
                     "Move Dimension Text", "Concentric Copy", "Change", "Object Select",
                     "Window Select", "Window Select Filtered", "Blank Line"}));
    // A preview that is never run, or a click that can never be reached, is a slip.
    for (const CommandRecord& r : kCommands) {
        if (r.preview && r.mouse == MousePath::Steps) {
            EXPECT_TRUE(r.previewOnMove) << r.name;
        }
        if (r.mouse != MousePath::Steps) {
            EXPECT_NE(r.click, nullptr) << r.name;
        }
    }
}

// A length typed at step 1 places the next point, as a click there would, exactly in the
// functions that take a typed point; elsewhere the value is dropped and the step stays.
TEST(CommandRecords, ATypedLengthPlacesAPointOnlyWhereTheFunctionTakesOne) {
    const Names typed{"Line", "Measure Distance", "2pt. Circle", "2pt. Arc", "Ellipse",
                      "Polygon", "Multiple Lines", "Ortho Dimension", "Copy", "Move", "Stretch"};
    for (const CommandRecord& r : kCommands) {
        if (r.textEnter || r.mouse == MousePath::Blank) continue;
        // Functions whose entry box reads another value at step 1 (angles, factors).
        bool otherValue = false;
        for (const TypedEntry& e : r.entries)
            otherValue = otherValue || StepHolds(e.rule, e.step, 1);
        if (otherValue) continue;
        test::Program p;
        Vary& v = *p.v;
        v.frm.Command8.Caption = "Ortho/Off";
        v.CurFunction = v.ReturnFunction = v.LastReturnFunction = std::string(r.name);
        v.CurStep = 1;
        v.LastX = 100, v.LastY = 100, v.CurX = 200, v.CurY = 100;
        v.frm.entry.Set("5");
        EntryEnter(v);
        const bool takesPoint = typed.count(r.name) != 0;
        if (r.id == F::Fillet) {
            EXPECT_EQ(v.FilletRadius, 60.0f);  // a length typed in Fillet is its radius
            continue;
        }
        if (r.id == F::ConcentricCopy) continue;  // its length is the offset of the copies
        // The point goes 5 inches (60 drawing units) from the anchor towards the cursor; the
        // function's own click may move on from there, but the point stays where it went.
        EXPECT_FLOAT_EQ(v.CurX, takesPoint ? 160.0f : 200.0f) << r.name;
        if (!takesPoint) {
            EXPECT_EQ(v.CurStep, 1) << r.name;
        }
    }
}

// Whether each function turns its points onto the ortho axis: a click from step 2 on, and the
// cursor of a mouse move from step 1 on. The table is the function table's own columns; each
// row is checked through the rule the engine applies, with Ortho on and off, at steps 1 to 4.
TEST(CommandRecords, EachFunctionTurnsItsPointsOntoTheOrthoAxisAsItsRowSays) {
    enum Rule { No, Yes, Always, YesExceptStep3, FromStep3 };
    const struct {
        std::string_view name;
        Rule click, move;
    } kRows[] = {
        {"Tangent Line", No, Yes},
        {"Intersection", No, No},
        {"Insert Text", No, No},
        {"Line", Yes, Yes},
        {"Measure Distance", Yes, Yes},
        {"2pt. Circle", Yes, Yes},
        {"3pt. Circle", No, No},
        {"2pt. Arc", Yes, Yes},
        {"3pt. Arc", No, No},
        {"Ellipse", Yes, Yes},
        {"Curve", No, No},
        {"Point", No, Yes},
        {"Ortho Angle Match", No, No},
        {"Text Rotation Match", No, No},
        {"Associate Rotation Match", No, No},
        {"Polygon", Yes, Yes},
        {"Multiple Lines", Yes, Yes},
        {"Create Multiple Lines", No, Yes},
        {"Ortho Dimension", Always, Always},
        {"Place Text", No, No},
        {"Radial Dimension", No, No},
        {"Leader", No, No},
        {"Angular Dimension", No, No},
        {"Text Edit", No, Yes},
        {"Create Hatch", No, Yes},
        {"Place Hatch", Yes, Yes},
        {"Place Associate", No, No},
        {"Create Associate", No, Yes},
        {"Copy", Yes, Yes},
        {"Move", Yes, Yes},
        {"Break", No, Yes},
        {"Trim", No, Yes},
        {"Stretch", YesExceptStep3, FromStep3},
        {"Mirror Copy", Yes, Yes},
        {"Radial Copy", No, Yes},
        {"Rotate", No, Yes},
        {"Scale", No, Yes},
        {"Fillet", No, Yes},
        {"Measure Area", No, No},
        {"Move Dimension Text", No, No},
        {"3pt. Rotate", No, Yes},
        {"3pt. Radial Copy", No, Yes},
        {"Measure Angle", No, Yes},
        {"Concentric Copy", Yes, Yes},
        {"Change", Yes, Yes},
        {"Object Select", No, Yes},
        {"Window Select", No, No},
        {"Window Select Filtered", No, No},
        {"Blank Line", No, No},
    };
    static_assert(std::size(kRows) == kFunctionCount);
    const auto turned = [](Rule rule, bool orthoOn, int step) {
        switch (rule) {
            case No: return false;
            case Yes: return orthoOn;
            case Always: return true;
            case YesExceptStep3: return orthoOn && step != 3;
            case FromStep3: return orthoOn && step >= 3;
        }
        return false;
    };
    test::Program p;
    Vary& v = *p.v;
    Names seen;
    for (const auto& row : kRows) {
        const CommandRecord* r = FindCommand(row.name);
        ASSERT_NE(r, nullptr) << row.name;
        seen.emplace(row.name);
        for (const bool orthoOn : {true, false}) {
            v.frm.Command8.Caption = orthoOn ? "Ortho/On" : "Ortho/Off";
            for (int step = 1; step <= 4; ++step) {
                SCOPED_TRACE(std::string(row.name) + (orthoOn ? ", Ortho on" : ", Ortho off") +
                             ", step " + std::to_string(step));
                if (step >= 2) {
                    EXPECT_EQ(OrthoApplies(v, r->orthoOnClick, step), turned(row.click, orthoOn, step))
                        << "click";
                }
                EXPECT_EQ(OrthoApplies(v, r->orthoOnMove, step), turned(row.move, orthoOn, step))
                    << "move";
            }
        }
    }
    EXPECT_EQ(seen.size(), static_cast<std::size_t>(kFunctionCount));
}

// The menu items that run something, each through the procedure its row carries.
TEST(MenuItems, EveryActingItemCarriesAProcedureAndTheOthersNone) {
    const Names acting{
        "fil4", "fil5", "fil4a", "fil7", "fil9", "fil9a", "fildxf1", "dxfloset", "fildxf2",
        "setdxftextaspect", "fil14",
        "prtwt2", "prtwt3", "prtwt4", "prtstp", "picset", "papwiz",
        "ly3", "ly5", "ly6", "ly7", "ly9", "ly9a", "ly11", "ly13", "ly15",
        "mla1", "ml3", "ml6", "ml5", "ml9",
        "ass3", "ass5", "ass7", "ass10", "ass9", "ass21", "ass32", "ass36",
        "lw3", "lw4", "lw5", "lw6", "lw7", "lw8", "lw9", "lw10",
        "ls3", "ls4", "ls5", "ls6", "ls7",
        "ut3", "ut4", "ut9", "num1", "num2", "num3", "num4", "num4a", "num4b", "num4c", "incol", "ang1", "ang2",
        "speca3", "speca12", "help1",
        "retrad1", "retrad", "undoit", "redoit", "editschange",
        "dim3", "dim4", "dim5", "dim7", "dim8c", "dim11", "dtol2", "dtol3", "dtol4", "dtol5",
        "dtol6",
        "tk3", "tk5", "tk7", "tk8", "tk9", "tk12", "tk14", "speca23", "tk20",
        "ht3", "ht10", "ht5", "ht8", "ht7", "ht11", "ht22",
        "editsbreak", "editstrim", "editsstretch", "editscopy", "editsradialcopy",
        "edits3ptradialcopy", "editsrotate", "edits3ptrotate", "editsmove", "editsmirrorcopy",
        "editsconcentriccopy", "editsscale", "editsfillet", "editsdelete", "editsdeselect",
        "editsintersectiontrim"};
    Names carrying;
    for (int i = 0; i < kMenuBarSize; ++i) {
        const MenuEntry& e = kMenuBar[i];
        EXPECT_EQ(FindMenuEntry(e.name), &e);
        if (e.handler) carrying.emplace(e.name);
        // Menus of the bar, submenus and separators open or divide; they run nothing.
        const bool hasChildren = i + 1 < kMenuBarSize && kMenuBar[i + 1].level > e.level;
        if (!e.item || hasChildren) {
            EXPECT_EQ(e.handler, nullptr) << e.name;
        }
    }
    EXPECT_EQ(carrying, acting);
    test::Program p;
    EXPECT_FALSE(MenuClick(*p.v, "fil1"));
    EXPECT_FALSE(MenuClick(*p.v, "nosuchitem"));
}

}  // namespace
}  // namespace vantrel
