// The feature procedures the services run (app/handlers.h), bound to them here.
#include "app/handlers.h"

#include <string_view>

#include "app/texts.h"
#include "pick/pick.h"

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

}  // namespace

void RunSnapToPoint(Vary& v) { SnapToPoint(v); }

void RunArmedClickSnap(Vary& v) {
    for (const SnapRow& snap : kClickSnaps)
        if (v.frm.snapbox.Text == snap.code) snap.run(v);
}

void RunArmedBlankSnap(Vary& v) {
    for (const SnapRow& snap : kBlankSnaps) {
        if (v.frm.snapbox.Text == snap.code) {
            snap.run(v);
            break;
        }
    }
}

void RunWindowClick(Vary& v) { WindowClick(v); }
void RunWindowPreview(Vary& v) { WindowPreview(v); }

}  // namespace vantrel
