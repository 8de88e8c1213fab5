#pragma once
// Pieces shared by the stages of the DXF writer.
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/vary.h"
#include "dxf/dxfout_number.h"

namespace vantrel::dxfout {

// The file being written: one line per item, each ended by CR LF, text in Windows-1252.
class DxfOut {
public:
    explicit DxfOut(const Vary& v);

    std::string& Text() { return buf_; }

    // A line holding exactly `s` (fixed ASCII text).
    void Line(std::string_view s) {
        buf_.append(s);
        buf_.append("\r\n");
    }
    // A group code line and a fixed value line.
    void Pair(std::string_view code, std::string_view value) {
        Line(code);
        Line(value);
    }
    // A group code line and a text of the drawing, converted to Windows-1252.
    void PairText(std::string_view code, const std::string& utf8);
    // A group code line and a computed real value of 32 or 64 bits.
    void Pair32(std::string_view code, float x) {
        Line(code);
        AppendDxfReal32(buf_, x);
        buf_.append("\r\n");
    }
    void Pair64(std::string_view code, double x) {
        Line(code);
        AppendDxfReal64(buf_, x);
        buf_.append("\r\n");
    }
    // A group code line and an integer right-aligned in six characters.
    void PairInt(std::string_view code, long long n) {
        Line(code);
        AppendDxfInt(buf_, n, 6);
        buf_.append("\r\n");
    }

    // The eight lines that open an entity, a block head or a block end.
    void Head(std::string_view name, int layer, std::string_view lineType, std::string_view colour);

    // The name of layer i as it goes into the file (Windows-1252).
    const std::string& LayerName(int layer);

    // The text aspect setting with a point as its separator.
    const std::string& Aspect() const { return aspect_; }
    // The DXF dimension mode of this export.
    bool dimensionBlocks = false;

    // The dimension styles of the linear dimensions written as DIMENSION entities: their
    // (arrow size, arrow style) pairs in the order met, and the style of each.
    using DimensionStyle = std::pair<float, float>;
    void TakeDimensionStyle(float size, float arrowStyle);
    const std::vector<DimensionStyle>& DimensionStyles() const { return dimStyles_; }
    int DimensionStyleOf(float size, float arrowStyle) const;

    // The text styles the texts of this export name: one for each font, by the name the
    // texts write (letter case aside, as the file's names go), in the order met.
    void TakeFont(const std::string& font);
    const std::vector<std::string>& Fonts() const { return fonts_; }

private:
    const Vary& v_;
    std::string buf_;
    std::vector<std::string> layers_;
    std::vector<bool> layerDone_;
    std::string aspect_;
    std::vector<DimensionStyle> dimStyles_;
    std::map<DimensionStyle, int> dimStyleIndex_;
    std::vector<std::string> fonts_;
    std::map<std::string, int> fontIndex_;  // by the name in upper case
};

// The text style a text of the drawing names in the file: its font, "STANDARD" for none.
std::string TextStyleName(const std::string& font);
// A text of the drawing as the value of a TEXT: every "%" that would begin a special
// character code ("%%" and what follows) written as the code of a percent sign, so that the
// text reads back as it stands.
std::string DxfTextValue(const std::string& text);

// The name of dimension style i (from 0): "DS1", "DS2", ...
std::string DimensionStyleName(int i);

// Colour number of a palette colour ("1" .. "8"; "2" for any other value).
const char* ColourNumber(Colour c);
// Line-type name of a line style ("CONTINUOUS" for a style outside 0 to 4).
const char* LineTypeName(int style);

// x / 12 and y / -12 as the file holds them, rounded to 32-bit floats.
inline float DxfX(double x) { return static_cast<float>(x / 12.0); }
inline float DxfY(double y) { return static_cast<float>(y / -12.0); }

// A text's width in drawing units in `font` at `height` (drawing units), measured on the
// drawing area at its present scale; the area's scale is given back afterwards.
float MeasureDxfWidth(Vary& v, const std::string& text, const std::string& font, float height);

// Writes the lines and the text of a dimension or leader (kinds 7 to 10); a linear dimension
// under the dimension-block mode is framed by its own BLOCK and ENDBLK.
void WriteDxfDimensionGraphics(Vary& v, DxfOut& out, int slot);

}  // namespace vantrel::dxfout
