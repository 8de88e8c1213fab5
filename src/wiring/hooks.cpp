// The command records and the feature procedures the services run (app/handlers.h), bound
// to them here.
#include "wiring/hooks.h"

#include <string_view>

#include "app/handlers.h"
#include "app/texts.h"
#include "pick/pick.h"
#include "text/textentry.h"
#include "wiring/commands.h"

namespace vantrel {

namespace {

struct SnapRow {
    std::string_view code;
    void (*run)(Vary&);
};

// The armed snaps, in the order a click tests them.
constexpr SnapRow kClickSnaps[] = {
    {snapcode::kPoint, SnapToPoint},           {snapcode::kObject, SnapToObject},
    {snapcode::kIntersection, SnapIntersection}, {snapcode::kPercent, SnapPercent},
    {snapcode::kPerpendicular, SnapPerpendicular}, {snapcode::kTangent, SnapTangent},
    {snapcode::kMidpoint, SnapMidpoint},
};

// The snaps that apply to blank points, in the order they are tested.
constexpr SnapRow kBlankSnaps[] = {
    {"sp", SnapToPoint},      {"so", SnapToObject}, {"si", SnapIntersection},
    {"sf", SnapPercent},      {"sm", SnapMidpoint},
};

void ArmedClickSnap(Vary& v) {
    for (const SnapRow& snap : kClickSnaps)
        if (v.frm.snapbox.Text == snap.code) snap.run(v);
}

void ArmedBlankSnap(Vary& v) {
    for (const SnapRow& snap : kBlankSnaps) {
        if (v.frm.snapbox.Text == snap.code) {
            snap.run(v);
            break;
        }
    }
}

}  // namespace

void InstallHooks() {
    ServiceHooks& h = Hooks();
    h.commands = &kCommands;
    h.snapToPoint = SnapToPoint;
    h.armedClickSnap = ArmedClickSnap;
    h.armedBlankSnap = ArmedBlankSnap;
    h.windowClick = WindowClick;
    h.windowPreview = WindowPreview;
    h.drawCurrentText = DrawCurrentText;
    h.drawPickedText = DrawPickedText;
}

}  // namespace vantrel
