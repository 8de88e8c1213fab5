#pragma once
// The dimension and leader commands: the four tools, Move Dimension Text, Update Dimensions,
// the Dimensions menu's settings and the size input box shared with the Text menu.
#include <optional>
#include <string>

#include "core/vary.h"

namespace vantrel {

// Fixed texts of the dimension commands.
namespace dimtext {
inline constexpr const char* kNoDimensionsSelected = "No Dimensions Selected!";
inline constexpr const char* kNoDimensionTextToMove = "No dimension text to move!";
inline constexpr const char* kArrowSizePromptStart = "Current Arrow Size is ";
inline constexpr const char* kArrowSizePromptEnd = "Enter a new Arrow Size.";
inline constexpr const char* kArrowSizeTitle = "Arrow Size";
}  // namespace dimtext

// Ortho Dimension (button DO): two snapped measured points, an offset point, then chained
// dimensions on the same dimension line.
void OrthoDimClick(Vary& v);
void OrthoDimPreview(Vary& v);

// Radial Dimension (button DR): a circle or arc, then the shoulder.
void RadialDimClick(Vary& v);
void RadialDimPreview(Vary& v);

// Leader (button DL): the text typed first, then the arrow point, the shoulder and the side.
void LeaderClick(Vary& v);
void LeaderPreview(Vary& v);

// Angular Dimension (button DA): vertex, first and second leg points, offset point.
void AngularDimClick(Vary& v);
void AngularDimPreview(Vary& v);

// Arc, text point and text angle of an angular dimension from its vertex, leg points,
// radius, the current arrow size and style, the bisector WorkAngle5 and the half text width
// WorkDistance (all as work values): start and end angles into WorkStartAngle and
// WorkEndAngle, the arc start point into WorkX3/WorkY3, the text start into WorkX2/WorkY2
// and the text angle (radians) into WorkAngle1. With an arrow style outside 1 to 3 nothing
// changes and the answer is false.
bool AngularDimGeometry(Vary& v);

// The value text of an angle swept from `startAngle` to `endAngle` (radians, counter-
// clockwise) in the current AngleDisplay, with the sweep and its bisector; nothing when the
// angle reads 0.000 degrees.
struct AngleValue {
    std::string text;
    double sweep = 0;     // radians
    double bisector = 0;  // radians, in [0, 2 pi]
};
std::optional<AngleValue> AngularValueText(const Vary& v, double startAngle, double endAngle);

// Move Dimension Text (Dimensions > Move Dimension Text, dim11).
void MoveDimTextMenuClick(Vary& v);
void MoveDimTextClick(Vary& v);
void MoveDimTextPreview(Vary& v);
void DrawMovedDimText(Vary& v);

// Update Dimensions (dim8c).
void UpdateDimensions(Vary& v);

// The Dimensions menu's settings: arrow styles (dim3 slash, dim4 open, dim5 closed), the
// tolerance of feet and inches (dtol2 to dtol6) and Arrow Size (dim7).
void SlashStyleClick(Vary& v);
void OpenArrowStyleClick(Vary& v);
void ClosedArrowStyleClick(Vary& v);
void ToleranceQuarterClick(Vary& v);
void ToleranceEighthClick(Vary& v);
void ToleranceSixteenthClick(Vary& v);
void ToleranceThirtySecondClick(Vary& v);
void ToleranceSixtyFourthClick(Vary& v);
void ArrowSizeClick(Vary& v);

// Where the keyboard focus goes after a setting of the Dimensions, Text and pen menus: back
// into the entry box, with the caret after its text, while the user is typing there ("Text
// Edit", "Place Text" at step 1, "Leader" at step 0), else to the drawing area. The size
// input boxes (AskSize) hand the focus back by a rule of their own.
void ReturnFocus(Vary& v);

// A size asked for in an input box (Arrow Size, and the Text menu's Size): the prompt shows
// the current value in the current unit; an accepted answer is written into `setting`. The
// text being placed or edited (the hidden Text1) is left as it was.
void AskSize(Vary& v, const std::string& promptStart, const std::string& promptEnd,
             const std::string& title, float& setting);
// A typed size in drawing units, read in feet and inches or in the metric unit of
// `unitCode`; nothing when the answer is refused.
std::optional<float> ParseSizeEntry(const std::string& answer, const std::string& unitCode,
                                    int decimalMode = 1);

}  // namespace vantrel
