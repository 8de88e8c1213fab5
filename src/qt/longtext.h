#pragma once
// Long texts on a Qt device. A text of more than kLongTextUnits UTF-16 units is laid out by the
// advances of its characters one by one (Qt's kerning between them is not counted), measured
// so, and drawn only where it can fall within the device: the characters before and after the
// part over the device cost a table look-up each, and Qt shapes and draws only the part.
// Shorter texts are measured and drawn by Qt whole, as they always were.
#include <QFontMetricsF>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <array>
#include <unordered_map>

namespace vantrel::qt {

// Qt shapes a text at about 0.2 microseconds a character each time it measures or draws it;
// a drawing of 79,000 texts of 400 characters (within the readers' bound of text) took 12 to
// 16 s to open when every text was shaped whole. Laid out by its characters from 64 units
// on, no drawing of texts takes a second and a half to open.
constexpr qsizetype kLongTextUnits = 64;

// The advances of single characters in one font, measured once each.
class CharAdvances {
public:
    CharAdvances() { latin_.fill(-1); }
    // The advance in `metrics` (always those of the one font) of the character at `i` (a
    // surrogate pair counts as one); `units` is set to the UTF-16 units it takes.
    double At(const QFontMetricsF& metrics, const QString& s, qsizetype i, qsizetype& units);
    // The width of a whole text laid out so.
    double Width(const QFontMetricsF& metrics, const QString& s);

private:
    std::array<double, 256> latin_;
    std::unordered_map<char32_t, double> others_;
};

// The part of a long text to draw: units [first, first + count), whose pen starts `offset`
// pixels along the baseline from the text's own start. A part that begins the text begins at
// its start; one that ends it ends where the text's width ends (Qt's kerning within the part
// then shifts none of it away from that end); any other begins where its first character
// falls in the layout.
struct TextPart {
    qsizetype first = 0, count = 0;
    double offset = 0;
};

// The part of `s` that can fall within `area`, for a text whose first cell's top-left corner
// is at `origin`, turned by angleDegrees counter-clockwise on screen. A margin of two font
// heights on each side keeps glyphs that reach beyond their advance. All of `s` for a text
// with a right-to-left character (its order on screen is not its order in memory); none of it
// when its line of cells passes by the area; its first character alone in a font too small to
// draw a pixel, which is all Qt then draws (an underline's dot).
TextPart VisiblePart(const QString& s, const QFontMetricsF& metrics, CharAdvances& advances, QPointF origin,
                     double angleDegrees, const QRectF& area);

// What a device hands Qt of the text `s` (placed as for VisiblePart): all of a text of up to
// kLongTextUnits units, else `s` cut to its visible part, with `along` set to where that
// part's pen starts along the baseline from the text's start. False when none of it can fall
// within `area`: then nothing is drawn.
bool TakeVisiblePart(QString& s, double& along, const QFontMetricsF& metrics, CharAdvances& advances, QPointF origin,
                     double angleDegrees, const QRectF& area);

}  // namespace vantrel::qt
