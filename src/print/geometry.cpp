// The geometry pass of a print: lines, circles, arcs, ellipses and points as black runs of
// solid segments and chords with pen widths by colour; dimension and leader figures drawn by
// the dimension module onto the page.
#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "app/repaint.h"
#include "core/dimdraw.h"
#include "core/geometry.h"
#include "core/numeric.h"
#include "core/view.h"
#include "platform/printer.h"
#include "print/print.h"
#include "core/kinds.h"

namespace vantrel {

namespace {

constexpr int kMostPieces = 32767;  // segment and chord counts are 16-bit

// The strokes of one entity on their way to the printer, so that they reach it in few calls:
// an unbroken chain of chords as one polyline, and the pieces of a patterned run or of a
// dimension figure as one batch. The strokes and their order are those drawn one by one.
class PageStrokes {
public:
    // The buffer grows to the longest entity's strokes and is kept for the rest of the pass.
    explicit PageStrokes(PrinterDevice& printer) : printer_(printer) {}

    // One stroke from a to b. A chain's next stroke starts where the last one ended; a
    // stroke left out breaks the chain.
    void Add(PagePoint a, PagePoint b) {
        if (!ends_.empty() && !(ends_.back().x == a.x && ends_.back().y == a.y)) broken_ = true;
        ends_.push_back({a.x, a.y});
        ends_.push_back({b.x, b.y});
    }
    void Skip() {
        if (!ends_.empty()) broken_ = true;
    }
    // Sends what was added: one polyline when every stroke joins the one before, else one
    // batch of separate strokes.
    void Send() {
        const int count = static_cast<int>(ends_.size() / 2);
        if (count == 1) {
            printer_.Line(ends_[0].x, ends_[0].y, ends_[1].x, ends_[1].y);
        } else if (count > 1 && !broken_) {
            // The chain's points: the first start, then every end.
            for (int i = 1; i <= count; ++i) ends_[i] = ends_[2 * i - 1];
            printer_.Polyline(ends_.data(), count + 1);
        } else if (count > 1) {
            printer_.Lines(ends_.data(), count);
        }
        ends_.clear();
        broken_ = false;
    }

private:
    PrinterDevice& printer_;
    std::vector<PrintPoint> ends_;
    bool broken_ = false;
};

// The dimension module draws its figures onto a Surface in drawing units; this one puts
// every line onto the printer's page instead, through the page transform. Only lines are
// drawn by the figures; the rest of the surface is inert.
class PageSurface final : public Surface {
public:
    PageSurface(const Vary& v, PageStrokes& strokes) : v_(v), strokes_(strokes) {}
    void SetWorldWindow(const WorldWindow&) override {}
    // A window so tall that the figures' lines are never cut into pieces.
    WorldWindow GetWorldWindow() const override {
        return {0, 0, std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
    }
    int PixelWidth() const override { return 1; }
    int PixelHeight() const override { return 1; }
    void SetPixelScale(bool) override {}
    bool PixelScale() const override { return false; }
    void SetInk(Colour) override {}
    Colour Ink() const override { return kBlack; }
    void SetBackground(Colour) override {}
    Colour Background() const override { return kWhite; }
    void SetDash(DashStyle) override {}
    DashStyle Dash() const override { return DashStyle::Solid; }
    void SetPenWidth(int) override {}
    void Clear() override {}
    void Line(double x1, double y1, double x2, double y2) override {
        strokes_.Add(ToPage(v_, x1, y1), ToPage(v_, x2, y2));
    }
    void Circle(double, double, double) override {}
    void Arc(double, double, double, double, double) override {}
    void Point(double, double) override {}
    void SetFont(const FontSpec&) override {}
    FontSpec Font() const override { return {}; }
    void Text(const std::string&, double, double, double, Colour) override {}
    double TextWidthPixels(const std::string&) const override { return 0; }
    double TextHeightPixels(const std::string&) const override { return 0; }
    void SaveCopy() override {}
    void RestoreCopy() override {}
    std::string SaveBitmap(const std::string&) override { return "no bitmap"; }

private:
    const Vary& v_;
    PageStrokes& strokes_;
};

int PieceCount(double exact) {
    if (!std::isfinite(exact)) return 16;
    const std::int64_t n = RoundHalfEven(std::min(exact, double{kMostPieces}));
    return static_cast<int>(std::clamp<std::int64_t>(n, 16, kMostPieces));
}

void SetPrintPenWidth(Vary& v, int slot) {
    const int w = PrintPenWidth(v.ent.EntColor[slot], v.frm.prtwt3.Checked, v.frm.prtwt4.Checked);
    if (w > 0) v.printer->SetPenWidth(w);
}

void PrintPatternedLine(Vary& v, PageStrokes& out, int slot) {
    const PagePoint p = ToPage(v, v.ent.EntX1[slot], v.ent.EntY1[slot]);
    const PagePoint q = ToPage(v, v.ent.EntX2[slot], v.ent.EntY2[slot]);
    const int style = v.ent.EntStyle[slot];
    if (style == 0) {
        v.printer->Line(p.x, p.y, q.x, q.y);
        return;
    }
    const double dx = q.x - p.x, dy = p.y - q.y;
    const double len = std::sqrt(dx * dx + dy * dy);
    const double c = len > 0 ? dx / len : 0, s = len > 0 ? dy / len : 0;
    const float nominal = static_cast<float>(std::round(v.printer->PaperWidthTwips())) / 600.0f;
    const int n = PieceCount(nominal > 0 ? len / nominal : 0);
    const double u = len / n;
    double x = p.x, y = p.y;
    int position = 0;
    for (int k = 1; k <= n; ++k) {
        ++position;
        const double nx = x + u * c, ny = y - u * s;
        if (k == n || !PatternBlank(style, position))
            out.Add({x, y}, {nx, ny});
        else
            out.Skip();
        x = nx;
        y = ny;
        if (position == 8) position = 0;
    }
    out.Send();
}

void PrintEllipse(Vary& v, PageStrokes& out, int slot) {
    const PagePoint p1 = ToPage(v, v.ent.EntX1[slot], v.ent.EntY1[slot]);
    const PagePoint c = ToPage(v, v.ent.EntX2[slot], v.ent.EntY2[slot]);
    const double q = v.ent.EntX3[slot];
    const int style = v.ent.EntStyle[slot];
    const double dx = p1.x - c.x, dy = c.y - p1.y;
    const double a = std::sqrt(dx * dx + dy * dy);
    const double cs = a > 0 ? dx / a : 0, sn = a > 0 ? dy / a : 0;
    // e1 from the centre towards P1 on the page, e2 a quarter turn counter-clockwise.
    const double e1x = cs, e1y = -sn, e2x = -sn, e2y = -cs;
    PagePoint prev = p1;
    int position = 0;
    for (int half = 0; half < 2; ++half) {
        const double sign = half == 0 ? 1.0 : -1.0;
        for (int deg = 2; deg <= 180; deg += 2) {
            const double t = deg * kRadPerDeg;
            const double ca = a * std::cos(t), sa = q * a * std::sin(t);
            const PagePoint next{c.x + sign * (ca * e1x + sa * e2x), c.y + sign * (ca * e1y + sa * e2y)};
            ++position;
            if (!PatternBlank(style, position))
                out.Add(prev, next);
            else
                out.Skip();
            if (position == 8) position = 0;
            prev = next;
        }
        if (half == 0) {
            ++position;
            if (position == 8) position = 0;
        }
    }
    out.Send();
}

// Draws a dimension or leader figure onto the page through the dimension module.
template <typename Draw>
void PrintFigure(Vary& v, PageStrokes& out, Draw draw) {
    PageSurface page(v, out);
    Surface* screen = v.surface;
    const float l = v.ViewLeft, t = v.ViewTop, r = v.ViewRight, b = v.ViewBottom;
    // Nothing of a printed figure is culled.
    const float big = std::numeric_limits<float>::max();
    v.ViewLeft = v.ViewTop = -big;
    v.ViewRight = v.ViewBottom = big;
    v.surface = &page;
    draw();
    out.Send();
    v.surface = screen;
    v.ViewLeft = l;
    v.ViewTop = t;
    v.ViewRight = r;
    v.ViewBottom = b;
}

void PrintDimension(Vary& v, PageStrokes& out, int slot) {
    const auto& t = v.ent;
    auto pt = [&](int n) { return kinds::SlotPoint(t, slot, n); };
    PrintFigure(v, out, [&] {
        switch (t.EntType[slot]) {
        case kOrthoDim: DrawOrthoDimLines(v, slot, pt(1), pt(2), pt(3), pt(4)); break;
        case kRadialDim: {
            const float dx = t.EntX4[slot] - t.EntX1[slot], dy = t.EntY4[slot] - t.EntY1[slot];
            DrawRadialDimLines(v, slot, pt(1), pt(2), pt(3), std::sqrt(dx * dx + dy * dy));
            break;
        }
        case kLeader: DrawLeaderLines(v, slot, pt(1), pt(2), pt(3)); break;
        case kAngularDim: DrawAngularDimLines(v, slot, pt(1), pt(2), pt(3)); break;
        default: break;
        }
    });
}

}  // namespace

int PrintPenWidth(Colour c, bool medium, bool large) {
    struct Row {
        Colour colour;
        int normal, medium, large;
    };
    static constexpr Row kRows[] = {
        {0xFF0000, 1, 2, 2},   {0xFF00, 2, 4, 6},      {0xFFFF00, 4, 6, 10},
        {0xFF, 6, 8, 12},      {0xFF00FF, 8, 10, 14},  {0x80FF, 10, 12, 16},
        {0xFFFF, 12, 14, 18},  {0xFFFFFF, 14, 16, 20},
    };
    for (const Row& r : kRows)
        if (r.colour == c) return medium ? r.medium : large ? r.large : r.normal;
    return 0;
}

bool PatternBlank(int style, int position) {
    switch (style) {
    case 1: return position == 7 || position == 8;
    case 2: return position % 2 == 0;
    case 3: return position == 6 || position == 8;
    case 4: return position == 4 || position == 6 || position == 8;
    default: return false;
    }
}

PagePoint PagePointOnCircle(PagePoint c, double r, double a) {
    if (a == 0) return {c.x + r, c.y};
    if (a == kHalfPi) return {c.x, c.y - r};
    if (a == kPi) return {c.x - r, c.y};
    if (a == kThreeHalfPi) return {c.x, c.y + r};
    return {c.x + r * std::cos(a), c.y - r * std::sin(a)};
}

namespace {

void ArcChords(Vary& v, PageStrokes& out, int slot, PagePoint centre, double r, double a0, double a1) {
    a0 = BoundedAngle(a0);
    a1 = BoundedAngle(a1);
    double w = a1 - a0;
    if (w < 0) w += kTwoPi;
    if (!std::isfinite(w) || !std::isfinite(r)) return;
    const double arcLength = (r + r) * kPi * w / kTwoPi;
    const float chord = static_cast<float>(v.printer->PageWidthTwips()) / 200.0f;
    const int n = PieceCount(chord > 0 ? arcLength / chord : 0);
    int m = 16;
    if (w > 0) {
        // Whole steps of the sweep; a zero sweep keeps 16 chords of no length.
        const double h = w / n;
        m = static_cast<int>(std::clamp<std::int64_t>(RoundHalfEven(w / h), 0, kMostPieces));
        if (m * h > w) --m;
        if (m < 16) m = 16;
    }
    const double step = w / m;
    const bool solid = v.ent.EntType[slot] == kAngularDim;
    const int style = v.ent.EntStyle[slot];
    PagePoint prev = PagePointOnCircle(centre, r, a0);
    double angle = a0;
    int position = 0;
    for (int k = 1; k <= m; ++k) {
        ++position;
        angle += step;
        if (angle > kTwoPi) angle -= kTwoPi;
        const PagePoint next = PagePointOnCircle(centre, r, angle);
        if (k == m || solid || !PatternBlank(style, position))
            out.Add(prev, next);
        else
            out.Skip();
        if (position == 8) position = 0;
        prev = next;
    }
    out.Send();
}

}  // namespace

void PrintArcChords(Vary& v, int slot, PagePoint centre, double r, double a0, double a1) {
    PageStrokes out(*v.printer);
    ArcChords(v, out, slot, centre, r, a0, a1);
}

bool PrintSelectedGeometry(Vary& v) {
    PrinterDevice& pr = *v.printer;
    pr.SetOrientation(v.PageOrientation);
    PageStrokes out(pr);
    const auto& t = v.ent;
    for (int i = 1; i < v.EntityCount; ++i) {
        if (t.EntState[i] != EntStateCode::Sel) continue;
        const int kind = t.EntType[i];
        if (kind < kLine || kind > kAngularDim || kind == kText) continue;
        SetPrintPenWidth(v, i);
        const PagePoint p1 = ToPage(v, t.EntX1[i], t.EntY1[i]);
        switch (kind) {
        case kLine: PrintPatternedLine(v, out, i); break;
        case kCircle: ArcChords(v, out, i, p1, t.EntS3[i] * v.PageScale, 0, kTwoPi); break;
        case kArc: ArcChords(v, out, i, p1, t.EntS3[i] * v.PageScale, t.EntD1[i], t.EntD2[i]); break;
        case kEllipse: PrintEllipse(v, out, i); break;
        case kPoint: pr.Dot(p1.x, p1.y); break;
        case kAngularDim:
            PrintDimension(v, out, i);
            ArcChords(v, out, i, p1, t.EntS3[i] * v.PageScale, t.EntD1[i], t.EntD2[i]);
            break;
        default: PrintDimension(v, out, i); break;
        }
    }
    const bool sent = pr.EndDocument();
    for (int i = 0; i < v.EntityCount; ++i)
        if (v.ent.EntState[i] == EntStateCode::Sel) v.ent.EntState[i] = EntStateCode::On;
    SetViewFromWorld(v);
    RedrawAll(v);
    v.dialogs->SetBusy(false);
    return sent;
}

}  // namespace vantrel
