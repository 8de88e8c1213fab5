// DXF export: the HEADER and TABLES sections.
#include <array>
#include <utility>
#include <vector>
#include <string>
#include <string_view>

#include "dxf/dxfwrite.h"
#include "dxf/dxfwrite_internal.h"

namespace vantrel::dxfout {

namespace {

// One header variable: its name, then its group code and value lines in pairs. A value
// starting with '@' is computed when the file is written.
struct HeaderVariable {
    // Written after group code 9 as the variable's name.
    const char* name;
    // Up to three code and value pairs; entries the initializer leaves out stay null, and
    // WriteHeaderSection stops at the first null code. $ACADVER fills two entries and leaves four
    // null, $INSBASE fills all six.
    std::array<const char*, 6> lines;
};

// A value that does not start with '@', so WriteHeaderSection writes it as a blank value line.
constexpr const char* kEmpty = "";

// Written in this order. Each '@' value used here has a matching branch in WriteHeaderSection; an
// '@' value with no branch there would write neither its code nor its value.
constexpr HeaderVariable kHeader[] = {
    {"$ACADVER", {"  1", "AC1009"}},
    {"$INSBASE", {" 10", "0.0", " 20", "0.0", " 30", "0.0"}},
    {"$EXTMIN", {" 10", "@left", " 20", "@bottom", " 30", "0.0"}},
    {"$EXTMAX", {" 10", "@right", " 20", "@top", " 30", "0.0"}},
    {"$LIMMIN", {" 10", "@left", " 20", "@bottom"}},
    {"$LIMMAX", {" 10", "@right", " 20", "@top"}},
    {"$ORTHOMODE", {" 70", "     1"}},
    {"$REGENMODE", {" 70", "     1"}},
    {"$FILLMODE", {" 70", "     1"}},
    {"$QTEXTMODE", {" 70", "     0"}},
    {"$MIRRTEXT", {" 70", "     1"}},
    {"$DRAGMODE", {" 70", "     2"}},
    {"$LTSCALE", {" 40", "12.0"}},
    {"$OSMODE", {" 70", "     0"}},
    {"$ATTMODE", {" 70", "     1"}},
    {"$TEXTSIZE", {" 40", "@textsize"}},
    {"$TRACEWID", {" 40", "0.05"}},
    {"$TEXTSTYLE", {"  7", "ROMANC"}},
    {"$CLAYER", {"  8", "@clayer"}},
    {"$CELTYPE", {"  6", "CONTINUOUS"}},
    {"$CECOLOR", {" 62", "     3"}},
    {"$DIMSCALE", {" 40", "1.0"}},
    {"$DIMALTU", {" 70", "@units"}},
    {"$DIMASZ", {" 40", "@arrow"}},
    {"$DIMUNIT", {" 70", "@units"}},
    {"$DIMEXO", {" 40", "@arrow"}},
    {"$DIMDLI", {" 40", "0.38"}},
    {"$DIMRND", {" 40", "0.0"}},
    {"$DIMDLE", {" 40", "0.0"}},
    {"$DIMEXE", {" 40", "@dimexe"}},
    {"$DIMTP", {" 40", "0.0"}},
    {"$DIMTM", {" 40", "0.0"}},
    {"$DIMTXT", {" 40", "@arrow"}},
    {"$DIMCEN", {" 40", "0.09"}},
    {"$DIMTSZ", {" 40", "0.0"}},
    {"$DIMTOL", {" 70", "     0"}},
    {"$DIMLIM", {" 70", "     0"}},
    {"$DIMTIH", {" 70", "     0"}},
    {"$DIMTOH", {" 70", "     1"}},
    {"$DIMSE1", {" 70", "     0"}},
    {"$DIMSE2", {" 70", "     0"}},
    {"$DIMTAD", {" 70", "     1"}},
    {"$DIMZIN", {" 70", "     1"}},
    {"$DIMBLK", {"  1", kEmpty}},
    {"$DIMASO", {" 70", "     1"}},
    {"$DIMSHO", {" 70", "     1"}},
    {"$DIMPOST", {"  1", kEmpty}},
    {"$DIMAPOST", {"  1", kEmpty}},
    {"$DIMALT", {" 70", "     0"}},
    {"$DIMALTD", {" 70", "     2"}},
    {"$DIMALTF", {" 40", "25.4"}},
    {"$DIMLFAC", {" 40", "1.0"}},
    {"$DIMTOFL", {" 70", "     0"}},
    {"$DIMTVP", {" 40", "0.0"}},
    {"$DIMTIX", {" 70", "     0"}},
    {"$DIMSOXD", {" 70", "     0"}},
    {"$DIMSAH", {" 70", "     0"}},
    {"$DIMBLK1", {"  1", kEmpty}},
    {"$DIMBLK2", {"  1", kEmpty}},
    {"$DIMSTYLE", {"  2", "*UNNAMED"}},
    {"$DIMCLRD", {" 70", "     0"}},
    {"$DIMCLRE", {" 70", "     0"}},
    {"$DIMCLRT", {" 70", "     0"}},
    {"$DIMTFAC", {" 40", "1.0"}},
    {"$DIMGAP", {" 40", "2.0"}},
    {"$LUNITS", {" 70", "     2"}},
    {"$LUPREC", {" 70", "     3"}},
    {"$SKETCHINC", {" 40", "0.1"}},
    {"$FILLETRAD", {" 40", "@fillet"}},
    {"$AUNITS", {" 70", "     0"}},
    {"$AUPREC", {" 70", "     0"}},
    {"$MENU", {"  1", "acad"}},
    {"$ELEVATION", {" 40", "0.0"}},
    {"$PELEVATION", {" 40", "0.0"}},
    {"$THICKNESS", {" 40", "0.0"}},
    {"$LIMCHECK", {" 70", "     0"}},
    {"$BLIPMODE", {" 70", "     0"}},
    {"$CHAMFERA", {" 40", "0.5"}},
    {"$CHAMFERB", {" 40", "0.5"}},
    {"$SKPOLY", {" 70", "     0"}},
    {"$TDCREATE", {" 40", "0.0"}},
    {"$TDUPDATE", {" 40", "0.0"}},
    {"$TDINDWG", {" 40", "0.0"}},
    {"$TDUSRTIMER", {" 40", "0.0"}},
    {"$USRTIMER", {" 70", "     1"}},
    {"$ANGBASE", {" 50", "0.0"}},
    {"$ANGDIR", {" 70", "     0"}},
    {"$PDMODE", {" 70", "     0"}},
    {"$PDSIZE", {" 40", "0.0"}},
    {"$PLINEWID", {" 40", "0.0"}},
    {"$COORDS", {" 70", "     1"}},
    {"$SPLFRAME", {" 70", "     0"}},
    {"$SPLINETYPE", {" 70", "     6"}},
    {"$SPLINESEGS", {" 70", "     8"}},
    {"$ATTDIA", {" 70", "     0"}},
    {"$ATTREQ", {" 70", "     1"}},
    {"$HANDLING", {" 70", "     0"}},
    {"$HANDSEED", {"  5", "0"}},
    {"$SURFTAB1", {" 70", "     6"}},
    {"$SURFTAB2", {" 70", "     6"}},
    {"$SURFTYPE", {" 70", "     6"}},
    {"$SURFU", {" 70", "     6"}},
    {"$SURFV", {" 70", "     6"}},
    {"$UCSNAME", {"  2", kEmpty}},
    {"$UCSORG", {" 10", "0.0", " 20", "0.0", " 30", "0.0"}},
    {"$UCSXDIR", {" 10", "1.0", " 20", "0.0", " 30", "0.0"}},
    {"$UCSYDIR", {" 10", "0.0", " 20", "1.0", " 30", "0.0"}},
    {"$PUCSNAME", {"  2", kEmpty}},
    {"$PUCSORG", {" 10", "0.0", " 20", "0.0", " 30", "0.0"}},
    {"$PUCSXDIR", {" 10", "1.0", " 20", "0.0", " 30", "0.0"}},
    {"$PUCSYDIR", {" 10", "0.0", " 20", "1.0", " 30", "0.0"}},
    {"$USERI1", {" 70", "     0"}},
    {"$USERI2", {" 70", "     0"}},
    {"$USERI3", {" 70", "     0"}},
    {"$USERI4", {" 70", "     0"}},
    {"$USERI5", {" 70", "     0"}},
    {"$USERR1", {" 40", "0.0"}},
    {"$USERR2", {" 40", "0.0"}},
    {"$USERR3", {" 40", "0.0"}},
    {"$USERR4", {" 40", "0.0"}},
    {"$USERR5", {" 40", "0.0"}},
    {"$WORLDVIEW", {" 70", "     1"}},
    {"$SHADEDGE", {" 70", "     3"}},
    {"$SHADEDIF", {" 70", "    70"}},
    {"$TILEMODE", {" 70", "     1"}},
    {"$MAXACTVP", {" 70", "    16"}},
    {"$PINSBASE", {" 10", "0.0", " 20", "0.0", " 30", "0.0"}},
    {"$PLIMCHECK", {" 70", "     0"}},
    {"$PEXTMIN", {" 10", "1.000000E+20", " 20", "1.000000E+20", " 30", "1.000000E+20"}},
    {"$PEXTMAX", {" 10", "-1.000000E+20", " 20", "-1.000000E+20", " 30", "-1.000000E+20"}},
    // Paper limits around the drawing, so that a program printing by them prints it whole.
    {"$PLIMMIN", {" 10", "@left", " 20", "@bottom"}},
    {"$PLIMMAX", {" 10", "@right", " 20", "@top"}},
    {"$UNITMODE", {" 70", "     0"}},
    {"$VISRETAIN", {" 70", "     0"}},
    {"$PLINEGEN", {" 70", "     0"}},
    {"$PSLTSCALE", {" 70", "     1"}},
    {"$TREEDEPTH", {" 70", "  3020"}},
    {"$DWGCODEPAGE", {"  3", "ANSI_1252"}},
};
// Pins the table at 138 variables, so adding or removing one fails the build until this count is
// changed too.
static_assert(std::size(kHeader) == 138);

// $DIMALTU and $DIMUNIT by the unit code. Metric drawings in centimetres and millimetres are
// given the decimal form, like metres.
const char* UnitsValue(const std::string& unitCode) {
    // The value is a group 70 integer, right-aligned in six characters like the table's fixed
    // values. "us" gives 4, "2f" gives 3, "3i" gives 2, and any other code gives 1.
    if (unitCode == "us") return "     4";
    if (unitCode == "2f") return "     3";
    if (unitCode == "3i") return "     2";
    return "     1";
}

// One LTYPE entry: flags (group 70), description (3), dash count (73), total pattern length (40)
// and up to six dash lengths (49). Dash entries left out of an initializer are null and are
// skipped when written.
struct LineType {
    const char* name;
    const char* flags;
    const char* description;
    const char* count;
    const char* length;
    std::array<const char*, 6> dashes;
};

// Five entries, matching the count "5" that WriteLineTypeTable declares. Each pattern length is
// the sum of the dash sizes, with negative dashes being gaps: CENTER gives 0.6 + 0.2 + 0.0 + 0.2 =
// 1.0, and BORDER gives 3 × 0.25 + 0.5 = 1.25.
constexpr LineType kLineTypes[] = {
    {"CONTINUOUS", "     0", "_______________________________________", "     1", "1.0", {"1.0"}},
    {"DASHED", "    64", "___ ___ ___ ___ ___ ___ ___ ___ ___ ___ ", "     2", "0.75",
     {"0.5", "-0.25"}},
    {"CENTER", "    64", "___ . ___ . ___ . ___ . __ . __ . __ . ", "     4", "1.0",
     {"0.6", "-0.2", "0.0", "-0.2"}},
    {"BORDER", "    64", "___ . . ___ . . ___ . . ___ . . __ . . ", "     6", "1.25",
     {"0.5", "-0.25", "0.0", "-0.25", "0.0", "-0.25"}},
    {"DOT", "    64", ". . . . . . . . . . . . . . . . . . . . ", "     2", "0.25",
     {"0.0", "-0.25"}},
};

// Two names of the file's tables are the same name whatever their letter case.
bool SameName(std::string_view a, std::string_view b) {
    // Names of different lengths never match. Only ASCII a to z are folded, so "Arial" matches
    // "ARIAL", while other bytes must be equal as they stand.
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'a' && x <= 'z') x = static_cast<char>(x - 'a' + 'A');
        if (y >= 'a' && y <= 'z') y = static_cast<char>(y - 'a' + 'A');
        if (x != y) return false;
    }
    return true;
}

// Writes the three lines that open a table with a fixed entry count. The caller must then write
// exactly that many entries and the ENDTAB.
void OpenTable(DxfOut& o, const char* name, const char* count) {
    o.Pair("  0", "TABLE");
    o.Pair("  2", name);
    o.Pair(" 70", count);
}

// The dimension styles the DIMENSION entities name ("DS1", "DS2", ...): one for each arrow
// size (also the text height) and arrow style among them, so that a program that draws a
// dimension from its style draws it at the program's size, with its kind of arrow.
void WriteDimensionStyles(DxfOut& o) {
    o.Pair("  0", "TABLE");
    o.Pair("  2", "DIMSTYLE");
    // The count comes from the styles collected during the export. Entry i is named by
    // DimensionStyleName(i), so the first entry is "DS1".
    o.PairInt(" 70", static_cast<long long>(o.DimensionStyles().size()));
    for (std::size_t i = 0; i < o.DimensionStyles().size(); ++i) {
        // sizeDrawing is in drawing units; DxfX divides it by 12, so 1.5 becomes 0.125.
        const auto& [sizeDrawing, arrowStyle] = o.DimensionStyles()[i];
        const float size = DxfX(sizeDrawing);
        o.Pair("  0", "DIMSTYLE");
        o.Pair("  2", DimensionStyleName(static_cast<int>(i)));
        o.Pair(" 70", "     0");
        o.Pair("  3", "");
        o.Pair("  4", "");
        // Open arrows by their standard name; closed ones are the standard arrow, slashes ticks.
        o.Pair("  5", arrowStyle == 2 ? "_OPEN" : "");
        o.Pair("  6", "");
        o.Pair("  7", "");
        o.Pair(" 40", "1.0");
        // Style 3 writes an arrow size of 0 here and puts the size into DIMTSZ below, so ticks are
        // drawn instead of arrows.
        o.Pair32(" 41", arrowStyle == 3 ? 0.0f : size);  // DIMASZ
        o.Pair32(" 42", size);                            // DIMEXO
        o.Pair(" 43", "0.38");
        // Two thirds of the size, the same factor the header uses for @dimexe, so the styles and
        // $DIMEXE agree.
        o.Pair64(" 44", static_cast<double>(size) * 0.666);  // DIMEXE
        o.Pair(" 45", "0.0");
        o.Pair(" 46", "0.0");
        o.Pair(" 47", "0.0");
        o.Pair(" 48", "0.0");
        o.Pair32("140", size);                            // DIMTXT
        o.Pair("141", "0.09");
        o.Pair32("142", arrowStyle == 3 ? size : 0.0f);   // DIMTSZ: ticks instead of arrows
        o.Pair("143", "25.4");
        o.Pair("144", "1.0");
        o.Pair("145", "0.0");
        o.Pair("146", "1.0");
        // The text's baseline stands three quarters of the size above the dimension line.
        o.Pair32("147", static_cast<float>(static_cast<double>(size) * 0.75));  // DIMGAP
        // The remaining style flags, identical for every style.
        static constexpr const char* kFlags[][2] = {
            {" 71", "     0"}, {" 72", "     0"}, {" 73", "     0"}, {" 74", "     1"}, {" 75", "     0"},
            {" 76", "     0"}, {" 77", "     1"}, {" 78", "     1"}, {"170", "     0"}, {"171", "     2"},
            {"172", "     0"}, {"173", "     0"}, {"174", "     0"}, {"175", "     0"}, {"176", "     0"},
            {"177", "     0"}, {"178", "     0"},
        };
        for (const auto& pair : kFlags) o.Pair(pair[0], pair[1]);
    }
    o.Pair("  0", "ENDTAB");
}

// The HEADER section: the fixed variables, with the extents (DXF units: left, top the largest
// y, right, bottom the smallest y) and the settings where they stand.
void WriteHeaderSection(Vary& v, DxfOut& o) {
    // Written with Pair32 and no DxfX conversion, so WorkX/WorkY slots 11 and 12 must already hold
    // the extents in DXF units before this runs.
    const float left = v.WorkX[11], top = v.WorkY[11], right = v.WorkX[12], bottom = v.WorkY[12];
    // Converted once and shared by @arrow and @dimexe, so $DIMASZ, $DIMEXO and $DIMTXT get the
    // same value.
    const float arrow = DxfX(v.ArrowSize);
    o.Pair("  0", "SECTION");
    o.Pair("  2", "HEADER");
    for (const HeaderVariable& h : kHeader) {
        o.Pair("  9", h.name);
        // The i + 1 bound keeps the value index inside the array. The null check ends a variable
        // that has fewer than three pairs.
        for (std::size_t i = 0; i + 1 < h.lines.size() && h.lines[i]; i += 2) {
            const std::string_view code = h.lines[i], value = h.lines[i + 1];
            // Values without '@', empty ones included, are written literally.
            if (value.empty() || value[0] != '@') {
                o.Pair(code, value);
            } else if (value == "@left") {
                o.Pair32(code, left);
            } else if (value == "@right") {
                o.Pair32(code, right);
            } else if (value == "@top") {
                o.Pair32(code, top);
            } else if (value == "@bottom") {
                o.Pair32(code, bottom);
            } else if (value == "@textsize") {
                o.Pair32(code, DxfX(v.TextSize));
            } else if (value == "@arrow") {
                o.Pair32(code, arrow);
            } else if (value == "@dimexe") {
                // The same 0.666 factor as group 44 in each dimension style.
                o.Pair64(code, static_cast<double>(arrow) * 0.666);
            } else if (value == "@fillet") {
                o.Pair32(code, DxfX(v.FilletRadius));
            } else if (value == "@clayer") {
                // A working layer outside 0 to kLayerSlots - 1 falls back to the name of layer 0,
                // so the index into LayerName stays in range.
                o.PairText(code, v.LayerName[v.WorkingLayer >= 0 && v.WorkingLayer < kLayerSlots
                                                 ? v.WorkingLayer
                                                 : 0]);
            } else if (value == "@units") {
                o.Pair(code, UnitsValue(v.UnitCode));
            }
        }
    }
    o.Pair("  0", "ENDSEC");
}

// The one viewport, its view at the top-left corner of the extents.
void WriteViewportTable(const Vary& v, DxfOut& o) {
    // The view centre (groups 12 and 22) is placed at the extents' left and top values.
    const float left = v.WorkX[11], top = v.WorkY[11];
    OpenTable(o, "VPORT", "     1");
    o.Pair("  0", "VPORT");
    o.Pair("  2", "*ACTIVE");
    o.Pair(" 70", "     0");
    o.Pair(" 10", "0.0");
    o.Pair(" 20", "0.0");
    o.Pair(" 11", "1.0");
    o.Pair(" 21", "1.0");
    o.Pair32(" 12", left);
    o.Pair32(" 22", top);
    // Fixed viewport settings, the same for every export.
    static constexpr const char* kVport[][2] = {
        {" 13", "0.0"}, {" 23", "0.0"}, {" 14", "12.0"}, {" 24", "12.0"}, {" 15", "0.0"},
        {" 25", "0.0"}, {" 16", "0.0"}, {" 26", "0.0"}, {" 36", "1.0"}, {" 17", "0.0"},
        {" 27", "0.0"}, {" 37", "0.0"}, {" 40", "97.407901"}, {" 41", "0.494615"},
        {" 42", "50.0"}, {" 43", "0.0"}, {" 44", "0.0"}, {" 50", "0.0"}, {" 51", "0.0"},
        {" 71", "     0"}, {" 72", "   100"}, {" 73", "     1"}, {" 74", "     1"},
        {" 75", "     0"}, {" 76", "     0"}, {" 77", "     0"}, {" 78", "     0"},
    };
    for (const auto& pair : kVport) o.Pair(pair[0], pair[1]);
    o.Pair("  0", "ENDTAB");
}

void WriteLineTypeTable(DxfOut& o) {
    // The declared count of 5 has to equal the number of entries in kLineTypes.
    OpenTable(o, "LTYPE", "     5");
    for (const LineType& t : kLineTypes) {
        o.Pair("  0", "LTYPE");
        o.Pair("  2", t.name);
        o.Pair(" 70", t.flags);
        o.Pair("  3", t.description);
        // A fixed alignment code for every line type.
        o.Pair(" 72", "    65");
        o.Pair(" 73", t.count);
        o.Pair(" 40", t.length);
        // Null entries are skipped, so the number of 49 lines matches the dash count: CENTER
        // writes four of them and CONTINUOUS one.
        for (const char* d : t.dashes)
            if (d) o.Pair(" 49", d);
    }
    o.Pair("  0", "ENDTAB");
}

// Layers 0 to the highest one that a selected entity lies on.
void WriteLayerTable(DxfOut& o, int highestLayer) {
    o.Pair("  0", "TABLE");
    o.Pair("  2", "LAYER");
    // One entry for each layer from 0 to highestLayer, so the count is highestLayer + 1; a
    // highestLayer of 3 gives 4.
    o.PairInt(" 70", highestLayer + 1);
    for (int i = 0; i <= highestLayer; ++i) {
        o.Pair("  0", "LAYER");
        // The layer name comes from DxfOut.LayerName, already converted to Windows-1252, and is
        // written as a line of its own.
        o.Line("  2");
        o.Line(o.LayerName(i));
        o.Pair(" 70", "     0");
        o.Pair(" 62", "     3");
        o.Pair("  6", "CONTINUOUS");
    }
    o.Pair("  0", "ENDTAB");
}

// The two standard styles, and one for each font the texts name (its TrueType file by the
// font's name), so that a reader keeps the font of every text.
void WriteStyleTable(DxfOut& o) {
    // Starts from the two fixed styles. Each collected font is checked against every style already
    // in the list, including fonts just added, so a font whose name differs only in letter case is
    // not repeated. For example, "romanc" is dropped, while "Arial" adds ("Arial", "Arial.ttf").
    std::vector<std::pair<std::string, std::string>> styles{{"STANDARD", "txt"}, {"ROMANC", "ROMANC"}};
    for (const std::string& font : o.Fonts()) {
        bool standard = false;
        for (const auto& s : styles) standard = standard || SameName(s.first, font);
        if (!standard) styles.emplace_back(font, font + ".ttf");
    }
    o.Pair("  0", "TABLE");
    o.Pair("  2", "STYLE");
    // The count is taken after the merge, so it matches the number of entries written below.
    o.PairInt(" 70", static_cast<long long>(styles.size()));
    for (const auto& [name, file] : styles) {
        o.Pair("  0", "STYLE");
        o.Pair("  2", name);
        o.Pair(" 70", "     0");
        o.Pair(" 40", "0.0");
        o.Pair(" 41", "1.0");
        o.Pair(" 50", "0.0");
        o.Pair(" 71", "     0");
        o.Pair(" 42", "0.2");
        // The font file: "txt" for STANDARD, "ROMANC" for ROMANC, and the font name plus ".ttf"
        // for every other style.
        o.Pair("  3", file);
        o.Pair("  4", "");
    }
    o.Pair("  0", "ENDTAB");
}

}  // namespace

// The HEADER and TABLES sections and the opening lines of BLOCKS.
void WriteDxfHeaderTables(Vary& v, DxfOut& o, int highestLayer) {
    // Must come first: the HEADER section opens the file's content, and the TABLES section follows
    // it.
    WriteHeaderSection(v, o);

    o.Pair("  0", "SECTION");
    o.Pair("  2", "TABLES");
    WriteViewportTable(v, o);
    WriteLineTypeTable(o);
    WriteLayerTable(o, highestLayer);
    WriteStyleTable(o);
    // The VIEW and UCS tables are written with no entries.
    OpenTable(o, "VIEW", "     0");
    o.Pair("  0", "ENDTAB");
    OpenTable(o, "UCS", "     0");
    o.Pair("  0", "ENDTAB");
    // One registered application, ACAD, with flag 64.
    OpenTable(o, "APPID", "     1");
    o.Pair("  0", "APPID");
    o.Pair("  2", "ACAD");
    o.Pair(" 70", "    64");
    o.Pair("  0", "ENDTAB");
    // The DIMSTYLE table appears only when some style was taken. The styles must therefore be
    // collected before this call, or the DIMENSION entities would name styles that are missing
    // from the file.
    if (!o.DimensionStyles().empty()) WriteDimensionStyles(o);
    o.Pair("  0", "ENDSEC");

    // The BLOCKS section is left open: the caller writes the blocks and then ends the section.
    o.Pair("  0", "SECTION");
    o.Pair("  2", "BLOCKS");
}

}  // namespace vantrel::dxfout
