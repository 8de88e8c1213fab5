// Writes the DXF files that the interoperability test hands to other programs: every entity
// kind, hatches, every dimension kind in both dimension modes beside a text, texts with Windows-1252
// characters, and a thousand layers; and, given a folder of DXF files that other programs
// wrote, each of them opened and saved again instead.
// Usage: dxfout_samples <folder> [<folder of DXF files>]
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "core/vary.h"
#include "dxf/dxfimport.h"
#include "dxf/dxfwrite.h"
#include "files/files.h"
#include "support/fake_dialogs.h"
#include "support/fake_surface.h"
#include "wiring/hooks.h"

namespace vantrel {
namespace {

// Holds one drawing built on a fake surface and fake dialogs. Members are initialised in
// declaration order, so `surface` and `dialogs` must stay declared before `v`, which is
// constructed from them.
struct Drawing {
    test::FakeSurface surface;
    test::FakeDialogs dialogs;
    Vary v{surface, dialogs};

    // Every drawing starts with reset layers, a text aspect of "1.0" and the "No Dimensions" mode.
    // A caller that wants "Dimensions" changes the caption after construction and before saving,
    // as main does for dims_blocks.dxf.
    Drawing() {
        ResetLayers(v);
        v.DxfTextAspect = "1.0";
        v.frm.dxfloset.Caption = "No Dimensions";
    }
    // Takes the slot at EntityCount and then bumps the count, so slots are handed out in order.
    // Each new entity is marked Sel, the same state OpenAndSaveAgain gives opened entities before
    // it saves them, and carries the Garamond font with the tag Regular.
    int Add(std::int16_t type, std::int16_t layer = 0, Colour colour = 0xFFFF00, std::int16_t style = 0) {
        const int s = v.EntityCount++;
        v.ent.ClearSlot(s, "??????", "", "??????");
        v.ent.EntType[s] = type;
        v.ent.EntLayer[s] = layer;
        v.ent.EntColor[s] = colour;
        v.ent.EntStyle[s] = style;
        v.ent.EntState[s] = EntStateCode::Sel;
        v.ent.EntFont[s] = "Garamond";
        v.ent.EntTag[s] = "Regular";
        return s;
    }
    // Sets points 1 to 5 in one call; any point not passed is set to 0, 0.
    void P(int s, float x1, float y1, float x2 = 0, float y2 = 0, float x3 = 0, float y3 = 0,
           float x4 = 0, float y4 = 0, float x5 = 0, float y5 = 0) {
        auto& e = v.ent;
        e.EntX1[s] = x1, e.EntY1[s] = y1, e.EntX2[s] = x2, e.EntY2[s] = y2, e.EntX3[s] = x3;
        e.EntY3[s] = y3, e.EntX4[s] = x4, e.EntY4[s] = y4, e.EntX5[s] = x5, e.EntY5[s] = y5;
    }
    int Line(float x1, float y1, float x2, float y2, std::int16_t layer = 0, Colour c = 0xFFFF00,
             std::int16_t style = 0) {
        const int s = Add(kLine, layer, c, style);
        P(s, x1, y1, x2, y2);
        return s;
    }
    int Circle(float cx, float cy, float r) {
        const int s = Add(kCircle);
        P(s, cx, cy);
        v.ent.EntS3[s] = r;
        return s;
    }
    // Angles are in radians. `m` is the angle halfway along the sweep from a to b, and a turn is
    // added when b is not above a. For a=5.5 and b=0.5: 0.5-5.5+6.2831853 = 1.2831853, so m =
    // 5.5+0.6415927 = 6.1415927. Points 2, 3 and 4 are the start, the end and that midpoint, with
    // y subtracted because drawing y runs downward.
    int Arc(float cx, float cy, float r, double a, double b) {
        const int s = Add(kArc);
        const double m = a + (b > a ? b - a : b - a + 6.2831853) / 2;
        P(s, cx, cy, cx + r * std::cos(a), cy - r * std::sin(a), cx + r * std::cos(b),
          cy - r * std::sin(b), cx + r * std::cos(m), cy - r * std::sin(m));
        v.ent.EntS3[s] = r;
        v.ent.EntD1[s] = a;
        v.ent.EntD2[s] = b;
        return s;
    }
    // Point 1 and point 5 both hold the text's position. X2 holds the height, Y2 the justification
    // code and X3 1 when the text is underlined.
    int Text(const std::string& t, float x, float y, float h, double angle, int justify = 0,
             bool underline = false) {
        const int s = Add(kText);
        P(s, x, y, h, static_cast<float>(justify), underline ? 1.0f : 0.0f, 0, x, y);
        v.ent.EntText[s] = t;
        v.ent.EntD1[s] = angle;
        return s;
    }
    bool Save(const std::string& path) { return SaveDxf(v, path); }
};

// Every kind of entity, colour and line style.
void Kinds(Drawing& d) {
    // Nine colours, one per line; the line style cycles through 0 to 5 with i % 6.
    const Colour palette[] = {0xFF0000, 0xFF00, 0xFFFF00, 0xFF, 0xFF00FF, 0x80FF, 0xFFFF, 0xFFFFFF, 0x123456};
    for (int i = 0; i < 9; ++i) d.Line(0, 24.0f * i, 240, 24.0f * i, 0, palette[i], static_cast<std::int16_t>(i % 6));
    d.Circle(400, 100, 60);
    d.Arc(400, 300, 60, 0.5, 2.5);
    // The start 5.5 is greater than the end 0.5, so this arc takes the wrapped branch of Arc.
    d.Arc(400, 500, 60, 5.5, 0.5);  // through the 0-degree direction
    const int e = d.Add(kEllipse);
    d.P(e, 700, 100, 600, 100, 0.5f);
    const int r = d.Add(kEllipse);
    d.P(r, 660, 260, 600, 300, 0.3f);
    const int pt = d.Add(kPoint);
    d.P(pt, 800, 400);
    d.Text("Plan", 0, 300, 48, 0);
    d.Text("Note", 0, 400, 24, 30, 1, true);
    // Non-ASCII text given as universal character names, to test the Windows-1252 characters.
    d.Text("Gr\u00f6\u00dfe \u20ac5 \u00bd caf\u00e9", 0, 500, 24, 210, 2);
    d.Text("Up", 200, 600, 24, 90);
}

// Hatch runs are marked by tags from Beginhatch through Hatch to Endhatch. The first run is lines
// only; the second mixes a circle, an arc, an ellipse and a point.
void Hatches(Drawing& d) {
    auto tag = [&](int s, const char* t) { d.v.ent.EntTag[s] = t; };
    tag(d.Line(0, 0, 240, 0, 1, 0xFF, 1), "Beginhatch");
    tag(d.Line(0, 12, 240, 12, 1, 0xFF, 1), "Hatch");
    tag(d.Line(0, 24, 240, 24, 1, 0xFF, 1), "Endhatch");
    tag(d.Circle(400, 100, 48), "Beginhatch");
    tag(d.Arc(400, 100, 36, 0, 3.1415927), "Hatch");
    const int e = d.Add(kEllipse);
    d.P(e, 460, 100, 400, 100, 0.5f);
    tag(e, "Hatch");
    const int pt = d.Add(kPoint);
    d.P(pt, 400, 100);
    tag(pt, "Endhatch");
    // A run whose last member is not selected.
    tag(d.Line(0, 200, 240, 200), "Beginhatch");
    const int last = d.Line(0, 212, 240, 212);
    tag(last, "Endhatch");
    // Left On rather than Sel, so this run ends on an unselected member.
    d.v.ent.EntState[last] = EntStateCode::On;
    // An untagged line after the runs, outside any hatch.
    d.Line(0, 300, 100, 300);
}

// EntS1 picks the arrow style (1 to 3) and EntS2 the text height, 24 here.
void Dimensions(Drawing& d) {
    // Linear dimensions: long and short, each arrow style, one slanted.
    for (int style = 1; style <= 3; ++style) {
        const float y = 200.0f * style;
        int s = d.Add(kOrthoDim);
        d.P(s, 0, y, 240, y, 240, y - 48, 0, y - 48, 96, y - 66);
        d.v.ent.EntS1[s] = static_cast<float>(style), d.v.ent.EntS2[s] = 24;
        d.v.ent.EntText[s] = "20'-0\"";
        s = d.Add(kOrthoDim);
        d.P(s, 400, y, 448, y, 448, y - 48, 400, y - 48, 400, y - 66);
        d.v.ent.EntS1[s] = static_cast<float>(style), d.v.ent.EntS2[s] = 24;
        d.v.ent.EntText[s] = "4'-0\"";
    }
    int s = d.Add(kOrthoDim);
    // Points 3 and 4 run diagonally, so the dimension line is slanted; EntD1 sets its text angle
    // to 45.
    d.P(s, 600, 600, 800, 400, 834, 434, 634, 634, 700, 480);
    d.v.ent.EntS1[s] = 1, d.v.ent.EntS2[s] = 24, d.v.ent.EntD1[s] = 45;
    d.v.ent.EntText[s] = "23'-6 3/4\"";
    // Radial dimensions, one with its text turned.
    for (int style = 1; style <= 3; ++style) {
        s = d.Add(kRadialDim);
        const float y = 1000.0f + 200 * style;
        d.P(s, 120, y, 240, y - 60, 288, y - 60, 162.4f, y - 42.4f, 294, y - 84);
        d.v.ent.EntS1[s] = static_cast<float>(style), d.v.ent.EntS2[s] = 24;
        d.v.ent.EntText[s] = "5'-0\" R";
        // EntD2 set to 1 turns the radial text, only for style 2.
        d.v.ent.EntD2[s] = style == 2 ? 1.0 : 0.0;
    }
    // Leaders, one with its text to the left.
    for (int style = 1; style <= 2; ++style) {
        s = d.Add(kLeader);
        const float x = 600.0f + 300 * style;
        // For style 2, X4 is 1 and points 3 and 5 move left of point 2, which puts the leader's
        // text on the left.
        d.P(s, x, 1200, x + 120, 1080, style == 2 ? x + 60 : x + 180, 1080, style == 2 ? 1.0f : 0.0f,
            0, style == 2 ? x + 54 : x + 186, 1068);
        d.v.ent.EntS1[s] = static_cast<float>(style), d.v.ent.EntS2[s] = 24;
        d.v.ent.EntText[s] = "SEE DETAIL";
    }
    // Angular dimensions.
    for (std::int16_t style = 1; style <= 3; ++style) {
        s = d.Add(kAngularDim);
        const float x = 400.0f * style;
        d.P(s, x, 1800, x + 96, 1800, x, 1704, 0, 0, x + 120, 1700);
        // EntS3 is the arc radius and EntD1 to EntD2 the sweep, 0 to a quarter turn in radians.
        // EntD3 is the text angle, and EntStyle carries the arrow style here instead of EntS1.
        d.v.ent.EntS1[s] = 24, d.v.ent.EntS2[s] = 24, d.v.ent.EntS3[s] = 120;
        d.v.ent.EntD1[s] = 0, d.v.ent.EntD2[s] = 1.5707963, d.v.ent.EntD3[s] = 0;
        d.v.ent.EntStyle[s] = style;
        d.v.ent.EntText[s] = "90.000\u00b0";
    }
    // A text in a font of its own, with the signs other programs write as codes.
    const int t = d.Text("\u00d8 12 \u00b1 0.5 100% 50%%d", 0, 2000, 24, 0);
    d.v.ent.EntFont[t] = "Courier New";
}

// Names 1000 layers, every seventh as "Floor n" and the others as their number, and puts one line
// on each layer at x equal to its index.
void Layers(Drawing& d) {
    for (int layer = 0; layer < 1000; ++layer) {
        d.v.LayerName[layer] = layer % 7 == 0 ? "Floor " + std::to_string(layer) : std::to_string(layer);
        d.Line(static_cast<float>(layer), 0, static_cast<float>(layer), 120, static_cast<std::int16_t>(layer));
    }
    // The working layer is the last one, so the header's current layer names layer 999.
    d.v.WorkingLayer = 999;
}

// Opens the DXF file at `path` (in either dimension mode) and saves the whole drawing as DXF
// again at `out`.
bool OpenAndSaveAgain(const std::string& path, bool dimensions, const std::string& out) {
    // The default font is set before opening, so opened texts without a font of their own can take
    // it. Dialog messages are printed with the path even when opening fails. Entities that are On
    // are switched to Sel from slot 1 upward, so the save covers the whole opened drawing.
    Drawing d;
    d.v.frm.settsFont.name = "Garamond";
    d.v.frm.dxfloset.Caption = dimensions ? "Dimensions" : "No Dimensions";
    const bool opened = OpenDxf(d.v, path);
    for (const std::string& m : d.dialogs.messages) std::printf("%s: %s\n", path.c_str(), m.c_str());
    if (!opened) return false;
    for (int s = 1; s < d.v.EntityCount; ++s)
        if (d.v.ent.EntState[s] == EntStateCode::On) d.v.ent.EntState[s] = EntStateCode::Sel;
    return d.Save(out);
}

}  // namespace
}  // namespace vantrel

int main(int argc, char** argv) {
    using namespace vantrel;
    // Hooks are installed before any Drawing is built. The exit code is 2 on bad arguments, 1 if
    // any save fails and 0 otherwise.
    InstallHooks();
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: %s <folder> [<folder of DXF files to open and save again>]\n", argv[0]);
        return 2;
    }
    const std::string dir = argv[1];
    bool ok = true;
    if (argc == 3) {
        // Every file of the folder, opened in both dimension modes and saved again; no sample.
        std::vector<std::filesystem::path> files;
        // Only regular files whose extension is exactly ".dxf" are taken. They are sorted so their
        // order of processing does not depend on the directory listing.
        for (const auto& entry : std::filesystem::directory_iterator(argv[2]))
            if (entry.is_regular_file() && entry.path().extension() == ".dxf") files.push_back(entry.path());
        std::sort(files.begin(), files.end());
        for (const auto& f : files)
            for (bool dims : {false, true}) {
                // Each input gives two outputs, again_<stem>_plain.dxf and again_<stem>_dims.dxf,
                // in the first folder.
                const std::string out =
                    dir + "/again_" + f.stem().string() + (dims ? "_dims" : "_plain") + ".dxf";
                // `&=` keeps going after a failure, so every file is still tried.
                ok &= OpenAndSaveAgain(f.string(), dims, out);
            }
        return ok ? 0 : 1;
    }
    {
        // Each sample gets a fresh Drawing in its own scope, so no entity count, layer name or
        // mode carries over from one file to the next.
        Drawing d;
        Kinds(d);
        ok &= d.Save(dir + "/kinds.dxf");
    }
    {
        Drawing d;
        Hatches(d);
        ok &= d.Save(dir + "/hatches.dxf");
    }
    {
        Drawing d;
        Dimensions(d);
        ok &= d.Save(dir + "/dims_plain.dxf");
    }
    {
        Drawing d;
        // The same dimensions as dims_plain.dxf, saved in the "Dimensions" mode instead.
        d.v.frm.dxfloset.Caption = "Dimensions";
        Dimensions(d);
        ok &= d.Save(dir + "/dims_blocks.dxf");
    }
    {
        Drawing d;
        Layers(d);
        ok &= d.Save(dir + "/layers1000.dxf");
    }
    return ok ? 0 : 1;
}
