#pragma once
// The functions of the program by identifier and by the name the caption shows, and the
// value the command state holds a function in (CurFunction, ReturnFunction, ...). What each
// function does is in its command record (app/commands.h); this table only names them.
#include <array>
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string_view>

namespace vantrel {

struct Vary;

// Every function, in the order of the name table below and of the command records.
enum class FunctionId : std::uint8_t {
    TangentLine,
    Intersection,
    InsertText,
    Line,
    MeasureDistance,
    Circle2,
    Circle3,
    Arc2,
    Arc3,
    Ellipse,
    Curve,
    Point,
    OrthoAngleMatch,
    TextRotationMatch,
    AssociateRotationMatch,
    Polygon,
    MultipleLines,
    CreateMultipleLines,
    OrthoDimension,
    PlaceText,
    RadialDimension,
    Leader,
    AngularDimension,
    TextEdit,
    CreateHatch,
    PlaceHatch,
    PlaceAssociate,
    CreateAssociate,
    Copy,
    Move,
    Break,
    Trim,
    Stretch,
    MirrorCopy,
    RadialCopy,
    Rotate,
    Scale,
    Fillet,
    MeasureArea,
    MoveDimensionText,
    ThreePointRotate,
    ThreePointRadialCopy,
    MeasureAngle,
    ConcentricCopy,
    Change,
    ObjectSelect,
    WindowSelect,
    WindowSelectFiltered,
    BlankLine,
};
inline constexpr int kFunctionCount = static_cast<int>(FunctionId::BlankLine) + 1;

// The name each function shows in the caption, in the order of FunctionId.
inline constexpr std::array<std::string_view, kFunctionCount> kFunctionNames = {
    "Tangent Line",      "Intersection",         "Insert Text",
    "Line",              "Measure Distance",     "2pt. Circle",
    "3pt. Circle",       "2pt. Arc",             "3pt. Arc",
    "Ellipse",           "Curve",                "Point",
    "Ortho Angle Match", "Text Rotation Match",  "Associate Rotation Match",
    "Polygon",           "Multiple Lines",       "Create Multiple Lines",
    "Ortho Dimension",   "Place Text",           "Radial Dimension",
    "Leader",            "Angular Dimension",    "Text Edit",
    "Create Hatch",      "Place Hatch",          "Place Associate",
    "Create Associate",  "Copy",                 "Move",
    "Break",             "Trim",                 "Stretch",
    "Mirror Copy",       "Radial Copy",          "Rotate",
    "Scale",             "Fillet",               "Measure Area",
    "Move Dimension Text", "3pt. Rotate",        "3pt. Radial Copy",
    "Measure Angle",     "Concentric Copy",      "Change",
    "Object Select",     "Window Select",        "Window Select Filtered",
    "Blank Line",
};

constexpr std::string_view FunctionName(FunctionId id) {
    return kFunctionNames[static_cast<std::size_t>(id)];
}
// The function of a shown name; nothing when no function has that name.
std::optional<FunctionId> FindFunction(std::string_view name);

// A function as the command state holds it: its identifier, or no function at all (the
// blank-line hand-over before anything was saved). Set from an identifier or, where a name
// is all there is, from the name shown; a name no function has gives no function. It equals
// an identifier, another held function, or a name that denotes the same (so every name that
// is no function's equals "no function").
class HeldFunction {
public:
    constexpr HeldFunction() = default;
    constexpr HeldFunction(FunctionId id) : id_(id) {}  // NOLINT: an identifier is a function

    HeldFunction& operator=(std::string_view name) {
        id_ = FindFunction(name);
        return *this;
    }

    constexpr std::optional<FunctionId> Id() const { return id_; }
    // The name shown in the caption; empty for no function.
    constexpr std::string_view Name() const { return id_ ? FunctionName(*id_) : std::string_view(); }

    friend constexpr bool operator==(const HeldFunction&, const HeldFunction&) = default;
    friend bool operator==(const HeldFunction& f, std::string_view name) { return f.id_ == FindFunction(name); }

private:
    std::optional<FunctionId> id_;
};

// Writes the shown name (for test messages and logs).
std::ostream& operator<<(std::ostream& out, const HeldFunction& f);

// Whether `id` is the current function, and making it the current one.
bool IsCurrent(const Vary& v, FunctionId id);
void SetCurrent(Vary& v, FunctionId id);

}  // namespace vantrel
