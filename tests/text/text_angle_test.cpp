// A text stored at an angle below 0 or of a turn or more (as a damaged or older file, or an
// older DXF import, may hold it) is turned, mirrored, edited, printed and picked exactly as
// the text at the same direction within [0, 360): each command gives the same result for
// both.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>

#include "app/events.h"
#include "core/geometry.h"
#include "edit/edit_fixture.h"
#include "pick/pick.h"
#include "print/print.h"
#include "support/fake_printer.h"
#include "wiring/events.h"

namespace vantrel::test {
namespace {

// A right-justified, underlined text "Plan" of height 24 ending at (460, 280), started at
// (400, 300), at the stored angle.
int PlanText(EditDrawing& d, double angle) {
    const int t = d.Text(400, 300, 24, "Plan", angle);
    auto& e = d.V().ent;
    e.EntX4[t] = 460;
    e.EntY4[t] = 280;
    e.EntY2[t] = 1;
    e.EntX3[t] = 1;
    e.EntS3[t] = 57.6f;
    return t;
}

std::string Num(double x) {
    char b[40];
    std::snprintf(b, sizeof b, "%.17g", x);
    return b;
}

// The columns a command gives a text; its angle as the direction within a turn when the
// command keeps the stored angle as it was (an edited text keeps its angle).
std::string TextColumns(const Vary& v, int s, bool angleKept) {
    const auto& e = v.ent;
    const double a = angleKept ? TextAngleInTurn(e.EntD1[s]) : e.EntD1[s];
    return "start " + Num(e.EntX1[s]) + " " + Num(e.EntY1[s]) + ", insertion " + Num(e.EntX4[s]) + " " +
           Num(e.EntY4[s]) + ", width " + Num(e.EntS3[s]) + ", justified " + Num(e.EntY2[s]) +
           ", angle " + Num(a) + ", text " + e.EntText[s] + ", font " + e.EntFont[s];
}

// Keys typed into the entry box, each shown as it is typed.
void Type(EditDrawing& d, const std::string& keys) {
    Vary& v = d.V();
    if (!v.frm.entry.OnChange) v.frm.entry.OnChange = [&v] { EntryChange(v); };
    for (unsigned char c : keys) {
        const int k = EntryKeyPress(v, c);
        if (k != kNoKey) v.frm.entry.Set(v.frm.entry.Text + static_cast<char>(k));
    }
}

std::string Rotated(double angle) {
    EditDrawing d;
    const int t = PlanText(d, angle);
    d.Select({t});
    d.Menu("editsrotate");
    d.LeftClick(100, 100);
    // The turned angle lies a hair from a rounding step: -30 taken as 360 × 0.0174533
    // radians less than 330 would round to 354.99 where 330 turned rounds to 355.00.
    d.TypeEnter("24.9949");
    if (d.Count() != 3) return "no copy";
    return TextColumns(d.V(), 2, false);
}

std::string Mirrored(double angle) {
    EditDrawing d;
    const int t = PlanText(d, angle);
    d.Select({t});
    d.Menu("editsmirrorcopy");
    d.LeftClick(0, 0);
    d.LeftClick(100, 50);
    if (d.Count() != 3) return "no copy";
    return TextColumns(d.V(), 2, false);
}

// Text Edit: the text as it shows while it is edited, and the edited copy.
std::string Edited(double angle) {
    EditDrawing d;
    Vary& v = d.V();
    PlanText(d, angle);
    if (!ButtonClick(v, "funkte")) return "no Text Edit";
    d.LeftClick(402, 302);
    if (v.PickedEntity != 1) return "not picked";
    Type(d, "s");
    const auto shown = d.SinceRestore(SurfaceCall::Text);
    if (shown.empty()) return "not shown";
    const SurfaceCall& c = shown.back();
    const std::string live = "shown " + c.text + " at " + Num(c.a) + " " + Num(c.b) + " turned " + Num(c.c);
    EntryKeyPress(v, kKeyEnter);
    if (d.Count() != 3) return live + "; no copy";
    return live + "; " + TextColumns(v, 2, true);
}

std::string FontChanged(double angle) {
    EditDrawing d;
    Vary& v = d.V();
    const int t = PlanText(d, angle);
    d.Select({t});
    d.dialogs.textFontAnswers.push_back(TextFontChoice{"Courier", false, false});
    d.dialogs.messageAnswers.push_back(MsgResult::No);
    if (!MenuClick(v, "tk14") || d.Count() != 3) return "no copy";
    return TextColumns(v, 2, true);
}

std::string GloballyEdited(double angle) {
    EditDrawing d;
    Vary& v = d.V();
    PlanText(d, angle);
    d.dialogs.inputAnswers = {"Plan", "Plans"};
    if (!MenuClick(v, "tk20") || d.Count() != 3) return "no copy";
    return TextColumns(v, 2, true);
}

std::string Printed(double angle) {
    EditDrawing d;
    Vary& v = d.V();
    FakePrinter printer;
    v.printer = &printer;
    printer.pageWidth = 12000;
    printer.pageHeight = 15000;
    v.PageWidth = 12000;
    v.PageHeight = 15000;
    const int t = PlanText(d, angle);
    d.Line(0, 0, 100, 100);
    v.ent.EntState[t] = v.ent.EntState[2] = EntStateCode::Sel;
    if (!PrintSelection(v) || printer.texts.size() != 1) return "not printed";
    const auto& l = printer.texts[0];
    return "page scale " + Num(v.PageScale) + " offset " + Num(v.PageOffsetX) + " " + Num(v.PageOffsetY) +
           ", text at " + Num(l.x) + " " + Num(l.y) + " turned " + std::to_string(l.angle);
}

// A click beside the text's baseline: the text is found, at the distance of its baseline.
std::string Picked(double angle) {
    EditDrawing d;
    Vary& v = d.V();
    const int t = PlanText(d, angle);
    v.CurStep = 1;
    d.Click(440, 318);
    PickObject(v);
    if (v.PickedEntity != t) return "not picked";
    return "picked at " + Num(v.PickDistance);
}

TEST(TextAtAnyStoredAngle, EachCommandTreatsItAsTheSameDirectionWithinATurn) {
    struct Command {
        const char* name;
        std::function<std::string(double)> run;
    } commands[] = {
        {"Rotate", Rotated},       {"Mirror", Mirrored},          {"Text Edit", Edited},
        {"Change Select Font", FontChanged}, {"Global Edit", GloballyEdited},
        {"Print", Printed},        {"pick", Picked},
    };
    struct Same {
        double stored, within;
    } pairs[] = {{-30, 330}, {-390, 330}, {390, 30}, {720, 0}, {-90, 270}, {-0.5, 359.5}};
    for (const Command& c : commands) {
        SCOPED_TRACE(c.name);
        const std::string level = c.run(0), at330 = c.run(330);
        ASSERT_NE(level.rfind("no", 0), 0u) << level;  // the command did its work
        EXPECT_NE(at330, level) << "the angle shows in the result";
        for (const Same& p : pairs) EXPECT_EQ(c.run(p.stored), c.run(p.within)) << p.stored;
    }
}

}  // namespace
}  // namespace vantrel::test
