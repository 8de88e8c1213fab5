#pragma once
// A small drawing builder for the picking and snap tests: entities are written straight into
// the table, as a drawing read from a file would hold them.
#include <cmath>
#include <string>

#include "core/numeric.h"
#include "support/fixture.h"

namespace vantrel::test {

struct Drawing : Program {
    Vary& V() { return *v; }

    Drawing() {
        // The fake drawing area: 1000 x 800 pixels over a world window 1000 x 800 units.
        v->frm.Command8.Caption = "Ortho/Off";
        Use("Line");
    }

    // Makes `function` the current and persistent function, as its button does.
    void Use(const std::string& function) {
        v->CurFunction = v->ReturnFunction = v->LastReturnFunction = function;
    }

    int Add(EntKind kind, const std::string& tag = "??????") {
        int i = v->EntityCount++;
        v->ent.EntType[i] = kind;
        v->ent.EntState[i] = EntStateCode::On;
        v->ent.EntTag[i] = tag;
        v->ent.EntColor[i] = 0xFFFF00;
        v->ent.EntLayer[i] = 1;
        return i;
    }
    int Line(float x1, float y1, float x2, float y2, const std::string& tag = "??????") {
        int i = Add(kLine, tag);
        v->ent.EntX1[i] = x1; v->ent.EntY1[i] = y1; v->ent.EntX2[i] = x2; v->ent.EntY2[i] = y2;
        return i;
    }
    int Circle(float cx, float cy, float r, const std::string& tag = "??????") {
        int i = Add(kCircle, tag);
        v->ent.EntX1[i] = cx; v->ent.EntY1[i] = cy; v->ent.EntS3[i] = r;
        return i;
    }
    // An arc counter-clockwise on screen from angle s to angle e, with its end and middle points.
    int Arc(float cx, float cy, float r, double s, double e) {
        int i = Add(kArc);
        auto& t = v->ent;
        t.EntX1[i] = cx; t.EntY1[i] = cy; t.EntS3[i] = r; t.EntD1[i] = s; t.EntD2[i] = e;
        double sweep = e - s;
        if (sweep <= 0) sweep += kTwoPi;
        double m = s + sweep / 2;
        t.EntX2[i] = float(cx + r * std::cos(s)); t.EntY2[i] = float(cy - r * std::sin(s));
        t.EntX3[i] = float(cx + r * std::cos(e)); t.EntY3[i] = float(cy - r * std::sin(e));
        t.EntX4[i] = float(cx + r * std::cos(m)); t.EntY4[i] = float(cy - r * std::sin(m));
        return i;
    }
    // An ellipse by its centre, the end of its first axis and the axis ratio.
    int Ellipse(float cx, float cy, float ax, float ay, float ratio) {
        int i = Add(kEllipse);
        auto& t = v->ent;
        t.EntX1[i] = ax; t.EntY1[i] = ay; t.EntX2[i] = cx; t.EntY2[i] = cy; t.EntX3[i] = ratio;
        return i;
    }
    int Point(float x, float y, const std::string& tag = "??????") {
        int i = Add(kPoint, tag);
        v->ent.EntX1[i] = x; v->ent.EntY1[i] = y;
        return i;
    }
    // A text: baseline start, height, angle in degrees, insertion point = start.
    int Text(float x, float y, float height, const std::string& text, double angle = 0) {
        int i = Add(kText, "Regular");
        auto& t = v->ent;
        t.EntX1[i] = x; t.EntY1[i] = y; t.EntX2[i] = height; t.EntD1[i] = angle;
        t.EntX4[i] = x; t.EntY4[i] = y; t.EntText[i] = text; t.EntFont[i] = "Garamond";
        return i;
    }
    // A dimension-like entity of `kind` with its five points.
    int Dim(EntKind kind, float x1, float y1, float x2, float y2, float x3, float y3, float x4,
            float y4, float x5, float y5) {
        int i = Add(kind, "Regular");
        auto& t = v->ent;
        t.EntX1[i] = x1; t.EntY1[i] = y1; t.EntX2[i] = x2; t.EntY2[i] = y2;
        t.EntX3[i] = x3; t.EntY3[i] = y3; t.EntX4[i] = x4; t.EntY4[i] = y4;
        t.EntX5[i] = x5; t.EntY5[i] = y5;
        return i;
    }

    void Click(float x, float y) {
        v->ClickX = x;
        v->ClickY = y;
    }
    EntStateCode State(int i) const { return v->ent.EntState[i]; }
};

}  // namespace vantrel::test
