#pragma once
// The reading loop of Open DXF, shared by the files that read each part of a DXF file: the
// header's variables, tables and block headers (dxfread_tables.cpp), the entity records
// (dxfread_entities.cpp), multi-line texts (dxfread_text.cpp) and dimensions
// (dxfread_dimension.cpp); the loop itself is in dxfread.cpp.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "dxf/dxfread.h"
#include "files/texts.h"

namespace vantrel::dxfin {

// The extrusion direction of a record (groups 210, 220, 230): the normal of the plane its
// coordinates lie in. A plane seen from below (0, 0, -1), where other programs keep mirrored
// geometry, has its x axis running the other way; a plane tilted out of the drawing's plane
// cannot be drawn.
struct Extrusion {
    double x = 0, y = 0, z = 1;
    enum Plane { Up, Down, Tilted };
    bool Take(const DxfPair& q) {
        switch (q.code) {
            case 210: ParseDxfDouble(q.value, x); return true;
            case 220: ParseDxfDouble(q.value, y); return true;
            case 230: ParseDxfDouble(q.value, z); return true;
            default: return false;
        }
    }
    Plane Kind() const {
        const double length = std::sqrt(x * x + y * y + z * z);
        // No direction at all is the drawing's own plane.
        if (!(length > 0) || !std::isfinite(length)) return Up;
        if (std::fabs(x) > 1e-6 * length || std::fabs(y) > 1e-6 * length) return Tilted;
        return z > 0 ? Up : Down;
    }
};

inline constexpr std::string_view kTilted = " in a tilted plane";

// The reading loop's own state, and the readers of the records.
struct DxfReader {
    using Pairs = std::span<const DxfPair>;

    explicit DxfReader(DxfStage& stage) : st(stage) {}
    DxfStage& st;
    std::string block = filetext::kNoName;  // the current block name
    std::int32_t blockSlot = 0;   // its slot in the block table (0: none)
    std::int32_t onFirstLayer = 0;  // the record being read names a layer past the layer table (its number from 1)
    std::int32_t lastBlockFrom = 0;  // the block table's count when the last block header was read
    int section = 1;              // 2 from the ENTITIES section on
    bool ended = false;           // the EOF record was read
    bool inEntities = false;      // within the ENTITIES section
    bool sectionOpen = false;     // a SECTION was read and its ENDSEC not yet
    bool inBlockDefinition = false;

    float F() const { return st.DxfUnitFactor; }

    bool Unit(std::string_view s, float& out) const;
    bool Drawing(std::string_view s, float k, float& out) const;
    // The key of a name of the file (a layer's, a block's, a style's): the name as the
    // drawing reads it; where a character of the file became another one there (a control
    // character, a byte of no character, a lone half of a UTF-16 pair) or the name was cut
    // at what a stored text holds, that name followed by a NUL and the file's bytes, so that
    // names that differ in the file stay apart (no name the drawing reads holds a NUL). The
    // name itself is given in `name` when asked for, and whether it was cut in `cut`;
    // `rawCut`: the reader held only the start of the value.
    std::string NameKey(std::string_view raw, bool rawCut = false, std::string* name = nullptr,
                        bool* cut = nullptr) const;
    // The layer of a layer name of the file: made when the name is new, in the table of
    // layers (`listed`) or met first in a record. False when it has none: the table of layers
    // is full, or the drawing's text has no room for the name (the record keeps the layer it
    // had, the first one).
    bool Layer(std::string_view raw, std::int16_t& out, bool listed = false, bool rawCut = false);
    static constexpr std::int32_t kPastLayerTable = -2;  // in the layer indexes, less the number past the table
    bool Found(std::int32_t layer, std::int16_t& out);
    std::int32_t Colour(std::string_view s);
    bool Groups(const DxfPair& q, int s);
    void Complete(int s, std::int16_t kind);
    void DimensionBlockRule();
    bool Start(int& s);
    std::size_t ReadHeaderVariable(Pairs p, std::size_t i);
    void ReadDimensionStyle(Pairs body);
    void ReadLayerRecord(Pairs body);
    void ReadBlockHeader(Pairs body);
    void ReadLine(Pairs body);
    static double ArcAngle(double deg);
    bool LeftOutTilted(const Extrusion& ex, std::string_view kind);
    void ReadCircleArc(Pairs body, bool arc);
    void ReadText(Pairs body, bool attribute = false);
    void MirroredText(int s);

    // Groups 8, 6, 62 of a polyline head or vertex into a small set of attributes.
    struct Attrs {
        std::int16_t layer = 0, style = 0;
        std::int32_t colour = 0xFF00;
        std::uint8_t has = 0;
        std::int32_t past = 0;  // a layer past the layer table (its number from 1)
    };
    void TakeAttrs(const DxfPair& q, Attrs& a);
    static void Over(Attrs& a, const Attrs& b);

    // A polyline: its head, its VERTEX records and SEQEND. Each segment takes the head's
    // layer, line type and colour, overridden by those of its vertices. The head opens the
    // polyline; its vertices come as the records that follow it, and the first record that is
    // no vertex ends it (and is taken with it when it is the SEQEND).
    bool polyline = false;          // a polyline is open
    Attrs polyHead;
    std::int32_t polyFlag = 0;
    std::vector<float> vx, vy, vb;  // polyline vertices and their bulges
    std::vector<Attrs> va;

    Extrusion polyPlane;

    void ReadPolyline(Pairs body);
    void ReadVertex(Pairs body);
    void EndPolyline();
    bool PolylinePlane(const Extrusion& ex, std::string_view kind);
    void Segments(bool closed);
    void ReadLwPolyline(Pairs body);
    void ReadPoint(Pairs body);

    // Wraps each paragraph at word boundaries (blanks) so that every line is at most `width`
    // wide (drawing units) in the current font at `height`: a line exactly `width` long stays
    // whole, and a word begins the next line only where it would make its line longer than
    // that; a word wider than that stands on a line of its own. Lines replace their paragraphs
    // in order. A line's width is the sum of its first word's width and those of the words
    // after it, each measured with the blank before it, so that a paragraph's characters are
    // measured once over, not its line again for each word.
    std::vector<std::string> wrapped;  // kept from one record to the next
    void Wrap(std::vector<std::string>& lines, double width, float height);

    // A multi-line text: its plain text, each paragraph a text of its own, placed line
    // under line from the attachment point at the height and angle of the record.
    std::vector<std::string> paragraphs;  // kept from one record to the next
    std::string mtext;
    bool mtextCut = false;  // the MTEXT's text was cut where the room for its bytes ran out
    void ReadMText(Pairs body);
    void MTextPiece(std::string_view piece);
    void ReadInsert(Pairs body);
    void ReadEllipse(Pairs body);
    void EllipticalArc(int s, double sweep);
    // What a DIMENSION record gives beyond its slot, while it is read.
    struct DimensionRecord {
        std::string group;  // the name of its block
        std::int32_t type = 0;
        bool keep = true, hasText = false, hasMeasure = false;
        bool textCut = false;  // the reader held only the start of its text
        float mx = 0, my = 0, measured = 0;
        std::string_view text, styleName;
        DxfDimensionStyle own;  // sizes the record gives itself
    };
    void ReadDimension(Pairs body);
    void ReadDimensionGroups(Pairs body, int s, DimensionRecord& d);
    void DimensionSizes(const DimensionRecord& d, DxfDimensionInfo& info) const;
    void DimensionText(const DimensionRecord& d, DxfDimensionInfo& info) const;
    bool middleX = false, middleY = false;  // the DIMENSION being read gives its text's middle
    void TakeMiddle(std::string_view v, float k, float& out);
    void Record(Pairs r);
    bool LeftOutKind(std::string_view kw) const;
    void Finish();
};

}  // namespace vantrel::dxfin
