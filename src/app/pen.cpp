// The pen box (setts): the current colour and line style in words.
#include "app/pen.h"

namespace vantrel {

namespace {

// Pen status words by colour and by line style.
struct ColourWord {
    Colour colour;
    const char* word;
};
constexpr ColourWord kColourWords[] = {
    {0xFF0000, "Blue: "},   {0x00FF00, "Green: "}, {0xFFFF00, "Aqua: "},  {0x0000FF, "Red: "},
    {0xFF00FF, "Purple: "}, {0x0080FF, "Brown: "}, {0x00FFFF, "Yellow: "}, {0xFFFFFF, "White: "},
};
constexpr const char* kOtherColourWord = "3:";
constexpr const char* kStyleWords[] = {"Solid", "Dash", "Dot", "Dash-Dot", "Dash-Dot-Dot"};


}  // namespace

void ShowPenSettings(Vary& v) {
    v.LineColorName = kOtherColourWord;
    for (const ColourWord& c : kColourWords)
        if (v.CurColor == c.colour) v.LineColorName = c.word;
    v.LineStyleName = kStyleWords[0];
    if (v.CurLineStyle >= 0 && v.CurLineStyle <= 4) v.LineStyleName = kStyleWords[v.CurLineStyle];
    v.frm.setts.Set(v.LineColorName + v.LineStyleName);
}

}  // namespace vantrel
