// The whole-drawing repaint of a full drawing on the Qt drawing surface, against the baseline:
// the same drawing painted by a peer's plain QPainter code onto the same kind of image (the
// view as the painter's world transform; each shown entity that meets the view drawn with
// QPainter's own primitives, lines, circles, arcs, a turned ellipse, points and turned texts,
// in its colour and line style), the two alternating in each iteration; "x_plain_qpainter" is
// the ratio. Also Undo of one group of 79,900 records.
#include <benchmark/benchmark.h>

#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "app/repaint.h"
#include "app/undoredo.h"
#include "core/enterdat.h"
#include "core/numeric.h"
#include "core/undo.h"
#include "core/view.h"
#include "fixture.h"
#include "qt/qtsurface.h"
#include "support/fake_dialogs.h"
#include "support/fake_surface.h"

namespace vantrel {
namespace {

constexpr int kPixelWidth = 1600, kPixelHeight = 1000;
constexpr float kViewWidth = 16000, kViewHeight = 10000;
constexpr int kEntities = kEntityReserveLimit;  // 79,900

// A full drawing: lines, circles, arcs, ellipses, points and texts in turn, a third of them
// beyond the right edge of the view.
void FillDrawing(Vary& v) {
    std::mt19937 rng(2026);
    std::uniform_real_distribution<float> inX(0, kViewWidth), inY(0, kViewHeight);
    std::uniform_real_distribution<float> outX(kViewWidth * 1.5f, kViewWidth * 3);
    std::uniform_real_distribution<float> size(20, 400);
    std::uniform_real_distribution<double> angle(0, kTwoPi);
    const Colour palette[] = {0xFF0000, 0xFF00, 0xFFFF00, 0xFF, 0xFF00FF, 0x80FF, 0xFFFF, kWhite};
    v.frm.Text1.Text = "Room 101";
    v.TextSize = 60;
    for (int i = 0; i < kEntities; ++i) {
        const float x = (i % 3 == 2) ? outX(rng) : inX(rng), y = inY(rng);
        v.CurColor = palette[i % 8];
        v.CurLineStyle = static_cast<std::int16_t>(i % 5 == 0 ? 1 : 0);
        const float s = size(rng);
        switch ((i / 3) % 6) {
            case 0:
                v.WorkX[1] = x; v.WorkY[1] = y;
                v.WorkX[2] = x + s; v.WorkY[2] = y + s / 2;
                AppendWorkLine(v);
                break;
            case 1:
                v.WorkX[6] = x; v.WorkY[6] = y; v.WorkRadius = s / 2;
                AppendCircle(v);
                break;
            case 2: {
                const double a = angle(rng), b = a + 1.5;
                v.WorkX[1] = x; v.WorkY[1] = y; v.WorkRadius = s;
                v.WorkX[2] = x + s * static_cast<float>(std::cos(a));
                v.WorkY[2] = y - s * static_cast<float>(std::sin(a));
                v.WorkX[3] = x + s * static_cast<float>(std::cos(b));
                v.WorkY[3] = y - s * static_cast<float>(std::sin(b));
                v.WorkX[4] = v.WorkX[2]; v.WorkY[4] = v.WorkY[2];
                v.WorkStartAngle = a; v.WorkEndAngle = b;
                AppendArc(v);
                break;
            }
            case 3:
                v.WorkX[3] = x; v.WorkY[3] = y;
                v.WorkX[2] = x + s; v.WorkY[2] = y;
                v.WorkX[6] = 0.5f;
                AppendEllipse(v);
                break;
            case 4:
                v.WorkX[1] = x; v.WorkY[1] = y;
                AppendPoint(v);
                break;
            default:
                v.WorkX[1] = x; v.WorkY[1] = y; v.LastX = x; v.LastY = y;
                v.TextLineWidth = 480;
                v.TextRotation = (i % 4) * 30.0;
                AppendText(v);
                break;
        }
        ++v.EntityCount;
    }
}

void PrepareView(Vary& v) {
    v.surface->SetWorldWindow(WorldWindow{0, 0, kViewWidth, kViewHeight});
    FontSpec f;
    f.name = "DejaVu Sans";
    v.surface->SetFont(f);
    v.frm.settsFont.name = "DejaVu Sans";
    SetViewFromWorld(v);
    ResetZoomHistory(v);
}

// The primitives one repaint hands to the surface, in order, as a plain QPainter would draw
// them: pixel coordinates, pen and font changes included.
struct Primitive {
    test::SurfaceCall call;
    FontSpec font;
};

std::vector<Primitive> RecordRepaint() {
    struct Recorder : test::FakeSurface {
        Recorder() : FakeSurface(kPixelWidth, kPixelHeight) {}
        std::vector<Primitive> out;
        void Keep(test::SurfaceCall c) {
            // Drawing units to pixels, as the view maps them.
            if (c.kind != test::SurfaceCall::Text && !PixelScale()) {
                const double sx = kPixelWidth / kViewWidth, sy = kPixelHeight / kViewHeight;
                c.a *= sx;
                c.b *= sy;
                if (c.kind == test::SurfaceCall::Line) {
                    c.c *= sx;
                    c.d *= sy;
                } else if (c.kind != test::SurfaceCall::Point) {
                    c.c *= sx;
                }
            }
            c.ink = Ink();
            c.dash = Dash();
            out.push_back({c, Font()});
        }
        void Line(double a, double b, double c, double d) override {
            Keep({test::SurfaceCall::Line, a, b, c, d});
        }
        void Circle(double a, double b, double r) override {
            Keep({test::SurfaceCall::Circle, a, b, r});
        }
        void Arc(double a, double b, double r, double s, double e) override {
            Keep({test::SurfaceCall::Arc, a, b, r, s, e});
        }
        void Point(double a, double b) override { Keep({test::SurfaceCall::Point, a, b}); }
        void Text(const std::string& s, double x, double y, double angle, Colour c) override {
            test::SurfaceCall call{test::SurfaceCall::Text, x, y, angle};
            call.text = s;
            Keep(call);
            out.back().call.ink = c;
        }
    } rec;
    test::FakeDialogs dialogs;
    auto v = std::make_unique<Vary>(rec, dialogs);
    PrepareView(*v);
    FillDrawing(*v);
    RedrawAll(*v);
    return std::move(rec.out);
}

QColor ToColor(Colour c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

Qt::PenStyle ToStyle(DashStyle d) {
    switch (d) {
        case DashStyle::Dash: return Qt::DashLine;
        case DashStyle::Dot: return Qt::DotLine;
        case DashStyle::DashDot: return Qt::DashDotLine;
        case DashStyle::DashDotDot: return Qt::DashDotDotLine;
        default: return Qt::SolidLine;
    }
}

// The same visible primitives drawn with one QPainter on one QImage.
void DrawPlain(QImage& image, const std::vector<Primitive>& prims) {
    image.fill(Qt::black);
    QPainter p(&image);
    Colour ink = -1;
    DashStyle dash = DashStyle::Solid;
    QPen pen;
    for (const auto& [c, font] : prims) {
        if (c.ink != ink || c.dash != dash) {
            ink = c.ink;
            dash = c.dash;
            pen = QPen(ToColor(ink));
            pen.setStyle(ToStyle(dash));
            p.setPen(pen);
        }
        switch (c.kind) {
            case test::SurfaceCall::Line: p.drawLine(QPointF(c.a, c.b), QPointF(c.c, c.d)); break;
            case test::SurfaceCall::Circle: p.drawEllipse(QPointF(c.a, c.b), c.c, c.c); break;
            case test::SurfaceCall::Arc: {
                const double span = c.e - c.d;
                p.drawArc(QRectF(c.a - c.c, c.b - c.c, 2 * c.c, 2 * c.c),
                          static_cast<int>(std::lround(c.d * 57.29578 * 16)),
                          static_cast<int>(std::lround(span * 57.29578 * 16)));
                break;
            }
            case test::SurfaceCall::Point: p.drawPoint(QPointF(c.a, c.b)); break;
            case test::SurfaceCall::Text: {
                QFont f(QString::fromStdString(font.name));
                f.setPointSizeF(font.size);
                f.setItalic(font.italic);
                f.setUnderline(font.underline);
                p.setFont(f);
                p.save();
                p.translate(c.a, c.b);
                p.rotate(-c.c);
                p.drawText(QPointF(0, QFontMetricsF(f).ascent()), QString::fromStdString(c.text));
                p.restore();
                break;
            }
            default: break;
        }
    }
}

// The baseline: the drawing of `v` painted as a peer would paint it, from the entity table
// straight onto `image` with QPainter.
void PaintPlain(QImage& image, const Vary& v) {
    image.fill(Qt::black);
    QPainter p(&image);
    const WorldWindow w = v.surface->GetWorldWindow();
    const double sx = image.width() / w.width, sy = image.height() / w.height;
    const QTransform view(sx, 0, 0, sy, -w.left * sx, -w.top * sy);
    const QRectF seen(w.left, w.top, w.width, w.height);
    p.setTransform(view);
    const auto& t = v.ent;
    for (int i = 1; i < v.EntityCount; ++i) {
        if (t.EntState[i] != EntStateCode::On) continue;
        const int kind = t.EntType[i];
        const QPointF p1(t.EntX1[i], t.EntY1[i]);
        const double r = t.EntS3[i];
        QPen pen(ToColor(t.EntColor[i]));
        pen.setCosmetic(true);
        pen.setStyle(ToStyle(static_cast<DashStyle>(kind == kText ? 0 : t.EntStyle[i])));
        p.setPen(pen);
        switch (kind) {
            case kLine: {
                const QPointF p2(t.EntX2[i], t.EntY2[i]);
                if (seen.intersects(QRectF(p1, p2).normalized().adjusted(-1, -1, 1, 1))) p.drawLine(p1, p2);
                break;
            }
            case kCircle:
                if (seen.intersects(QRectF(p1.x() - r, p1.y() - r, 2 * r, 2 * r))) p.drawEllipse(p1, r, r);
                break;
            case kArc: {
                const QRectF box(p1.x() - r, p1.y() - r, 2 * r, 2 * r);
                if (!seen.intersects(box)) break;
                double sweep = t.EntD2[i] - t.EntD1[i];
                if (sweep <= 0) sweep += kTwoPi;
                p.drawArc(box, static_cast<int>(std::lround(t.EntD1[i] * 57.29578 * 16)),
                          static_cast<int>(std::lround(sweep * 57.29578 * 16)));
                break;
            }
            case kEllipse: {
                const QPointF c(t.EntX2[i], t.EntY2[i]), d = p1 - c;
                const double a = std::hypot(d.x(), d.y());
                if (!seen.intersects(QRectF(c.x() - a, c.y() - a, 2 * a, 2 * a))) break;
                p.translate(c);
                p.rotate(std::atan2(d.y(), d.x()) * 57.29578);
                p.drawEllipse(QPointF(0, 0), a, a * t.EntX3[i]);
                p.setTransform(view);
                break;
            }
            case kPoint:
                if (seen.contains(p1)) p.drawPoint(p1);
                break;
            case kText: {
                if (!seen.contains(p1)) break;
                QFont f(QString::fromStdString(t.EntFont[i]));
                f.setPointSizeF(t.EntX2[i] * sy);
                f.setItalic(t.EntTag[i] == "Italic");
                p.setFont(f);
                p.resetTransform();
                p.translate(view.map(p1));
                p.rotate(-t.EntD1[i]);
                p.drawText(QPointF(0, QFontMetricsF(f).ascent()), QString::fromStdString(t.EntText[i]));
                p.setTransform(view);
                break;
            }
            default: break;
        }
    }
}

// The repaint's own work: the same drawing on a surface that draws nothing.
void BM_RedrawAll_FakeSurface(benchmark::State& state) {
    test::FakeSurface surface(kPixelWidth, kPixelHeight);
    surface.record = false;
    test::FakeDialogs dialogs;
    auto v = std::make_unique<Vary>(surface, dialogs);
    PrepareView(*v);
    FillDrawing(*v);
    for (auto _ : state) RedrawAll(*v);
}
BENCHMARK(BM_RedrawAll_FakeSurface)->Unit(benchmark::kMillisecond);

// Undo of one command that made 79,900 entities, on a surface that draws nothing
// (each includes two repaints of the whole table, as the program does).
void BM_UndoOfOneGroup(benchmark::State& state) {
    test::FakeSurface surface(kPixelWidth, kPixelHeight);
    surface.record = false;
    test::FakeDialogs dialogs;
    auto v = std::make_unique<Vary>(surface, dialogs);
    PrepareView(*v);
    FillDrawing(*v);
    for (int s = 1; s < v->EntityCount; ++s) LogUndo(*v, s, 0, EntStateCode::On);
    v->NextUndoGroup = 1;
    v->UndoPoint = 1;
    for (auto _ : state) {
        // Journal back to the one group, so every run reverses 79,900 records.
        state.PauseTiming();
        v->UndoCount = kEntities + 1;
        v->NextUndoGroup = 1;
        v->UndoPoint = 1;
        for (int s = 1; s < v->EntityCount; ++s) v->ent.EntState[s] = EntStateCode::On;
        state.ResumeTiming();
        UndoClick(*v);
        benchmark::DoNotOptimize(v->UndoCount);
    }
    state.counters["records"] = kEntities;
}
BENCHMARK(BM_UndoOfOneGroup)->Unit(benchmark::kMillisecond);

// The recorded calls of one repaint drawn straight with QPainter: the baseline of the raw
// surface calls below, which hand the Qt surface the same calls.
void BM_PlainQPainterReplay(benchmark::State& state) {
    bench::OffscreenApp();
    const auto prims = RecordRepaint();
    QImage image(kPixelWidth, kPixelHeight, QImage::Format_RGB32);
    for (auto _ : state) DrawPlain(image, prims);
    state.counters["primitives"] = static_cast<double>(prims.size());
}
BENCHMARK(BM_PlainQPainterReplay)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_RedrawAll_QtSurface(benchmark::State& state) {
    bench::OffscreenApp();
    qt::QtSurface surface(kPixelWidth, kPixelHeight);
    test::FakeDialogs dialogs;
    auto v = std::make_unique<Vary>(surface, dialogs);
    PrepareView(*v);
    FillDrawing(*v);
    QImage image(kPixelWidth, kPixelHeight, QImage::Format_RGB32);
    double seconds = 0, plainSeconds = 0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        RedrawAll(*v);
        surface.Image();  // the batch of drawing reaches the picture
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        start = std::chrono::steady_clock::now();
        PaintPlain(image, *v);
        plainSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    state.counters["x_plain_qpainter"] = plainSeconds > 0 ? seconds / plainSeconds : 0;
}
BENCHMARK(BM_RedrawAll_QtSurface)->Unit(benchmark::kMillisecond)->MinTime(2.0);


}  // namespace
}  // namespace vantrel

namespace vantrel {
namespace {

// The same recorded calls handed straight to the Qt surface, one call each, in pixel scale:
// what the surface adds to QPainter. "x_plain_replay" is the ratio to the same calls drawn
// straight with QPainter (BM_PlainQPainterReplay's work), the two alternating.
void BM_RawQtSurfaceCalls(benchmark::State& state) {
    bench::OffscreenApp();
    const auto prims = RecordRepaint();
    qt::QtSurface surface(kPixelWidth, kPixelHeight);
    surface.SetPixelScale(true);
    QImage image(kPixelWidth, kPixelHeight, QImage::Format_RGB32);
    double seconds = 0, plainSeconds = 0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        surface.Clear();
        for (const auto& [c, font] : prims) {
            if (surface.Ink() != c.ink) surface.SetInk(c.ink);
            if (surface.Dash() != c.dash) surface.SetDash(c.dash);
            switch (c.kind) {
                case test::SurfaceCall::Line: surface.Line(c.a, c.b, c.c, c.d); break;
                case test::SurfaceCall::Circle: surface.Circle(c.a, c.b, c.c); break;
                case test::SurfaceCall::Arc: surface.Arc(c.a, c.b, c.c, c.d, c.e); break;
                case test::SurfaceCall::Point: surface.Point(c.a, c.b); break;
                case test::SurfaceCall::Text:
                    surface.SetFont(font);
                    surface.Text(c.text, c.a, c.b, c.c, c.ink);
                    break;
                default: break;
            }
        }
        surface.SaveCopy();
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        start = std::chrono::steady_clock::now();
        DrawPlain(image, prims);
        plainSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    state.counters["x_plain_replay"] = plainSeconds > 0 ? seconds / plainSeconds : 0;
}
BENCHMARK(BM_RawQtSurfaceCalls)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
}  // namespace vantrel
