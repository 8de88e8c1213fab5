// Printing 79,900 selected entities into a PDF file, against the baseline: the same entities
// drawn by a peer's plain QPainter code on a QPdfWriter of the same page, placed by the same
// page transform: lines with drawLine (patterned ones with Qt's own dash pens), circles with
// drawEllipse, arcs with drawArc, ellipses with a turned drawEllipse, points with drawPoint
// and texts with a turned drawText, each with the pen width its colour prints with. The two
// alternate in each iteration. "x_plain_qpainter" is the print's time over the baseline's
// ("x_plain_qpainter_cpu" the same by processor time, steadier on a busy machine);
// "print_pdf_MB" and "plain_pdf_MB" are the sizes of the two files.
#include <benchmark/benchmark.h>

#include <QFileInfo>
#include <QFont>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <chrono>
#include <cmath>
#include <ctime>
#include <memory>
#include <random>

#include "core/numeric.h"
#include "fixture.h"
#include "print/print.h"
#include "qt/qtprinter.h"
#include "support/fake_dialogs.h"
#include "support/fake_surface.h"

namespace vantrel {
namespace {

constexpr int kEntities = kEntityReserveLimit;  // 79,900

// Lines (a fifth of them dashed), circles, arcs, ellipses, points and texts in turn, in the
// eight pen colours, all selected.
void FillDrawing(Vary& v) {
    std::mt19937 rng(2026);
    std::uniform_real_distribution<float> inX(0, 16000), inY(0, 10000), size(20, 400);
    std::uniform_real_distribution<double> angle(0, kTwoPi);
    const Colour palette[] = {0xFF0000, 0xFF00, 0xFFFF00, 0xFF, 0xFF00FF, 0x80FF, 0xFFFF, kWhite};
    auto& t = v.ent;
    for (int i = 1; i <= kEntities; ++i) {
        const float x = inX(rng), y = inY(rng), s = size(rng);
        t.EntState[i] = EntStateCode::Sel;
        t.EntColor[i] = palette[i % 8];
        t.EntStyle[i] = static_cast<std::int16_t>(i % 5 == 0 ? 1 + i % 4 : 0);
        t.EntX1[i] = x;
        t.EntY1[i] = y;
        switch (i % 6) {
        case 0:
            t.EntType[i] = kLine;
            t.EntX2[i] = x + s;
            t.EntY2[i] = y + s / 2;
            break;
        case 1:
            t.EntType[i] = kCircle;
            t.EntS3[i] = s / 4;
            break;
        case 2: {
            t.EntType[i] = kArc;
            t.EntS3[i] = s / 4;
            t.EntD1[i] = angle(rng);
            t.EntD2[i] = angle(rng);
            t.EntX2[i] = x + t.EntS3[i] * static_cast<float>(std::cos(t.EntD1[i]));
            t.EntY2[i] = y - t.EntS3[i] * static_cast<float>(std::sin(t.EntD1[i]));
            t.EntX3[i] = x + t.EntS3[i] * static_cast<float>(std::cos(t.EntD2[i]));
            t.EntY3[i] = y - t.EntS3[i] * static_cast<float>(std::sin(t.EntD2[i]));
            break;
        }
        case 3:
            t.EntType[i] = kEllipse;
            t.EntX1[i] = x + s / 3;
            t.EntX2[i] = x;
            t.EntY2[i] = y;
            t.EntX3[i] = 0.5f;
            break;
        case 4:
            t.EntType[i] = kPoint;
            break;
        default:
            t.EntType[i] = kText;
            t.EntX2[i] = 48;
            t.EntS3[i] = 200;
            t.EntD1[i] = static_cast<double>(i % 360);
            t.EntText[i] = "Room 101";
            t.EntFont[i] = "DejaVu Sans";
            t.EntTag[i] = "Regular";
            break;
        }
    }
    v.EntityCount = kEntities + 1;
}

struct Program {
    test::FakeSurface surface;
    test::FakeDialogs dialogs;
    std::unique_ptr<Vary> v = std::make_unique<Vary>(surface, dialogs);
    explicit Program(PrinterDevice& printer) {
        surface.record = false;
        FillDrawing(*v);
        v->printer = &printer;
        v->PageWidth = static_cast<float>(printer.PageWidthTwips());
        v->PageHeight = static_cast<float>(printer.PageHeightTwips());
        v->PrintRatio = 1.0f;
    }
    void Reselect() {
        for (int i = 1; i < v->EntityCount; ++i) v->ent.EntState[i] = EntStateCode::Sel;
    }
};

Qt::PenStyle DashOf(int style) {
    switch (style) {
    case 1: return Qt::DashLine;
    case 2: return Qt::DotLine;
    case 3: return Qt::DashDotLine;
    case 4: return Qt::DashDotDotLine;
    default: return Qt::SolidLine;
    }
}

// The baseline: the entities of `v`, as the print leaves them (its page transform set), drawn
// into a PDF file the way a peer would draw them with QPainter.
void DrawPlain(const std::string& path, const Vary& v, const qt::QtPrinter& pdf) {
    QPdfWriter writer(QString::fromStdString(path));
    writer.setResolution(600);
    writer.setPageSize(QPageSize(QPageSize::Letter));
    const double left = pdf.PrintableLeftTwips() / 1440, top = pdf.PrintableTopTwips() / 1440;
    writer.setPageMargins(QMarginsF(left, top, left, top), QPageLayout::Inch);
    QPainter painter(&writer);
    painter.setRenderHint(QPainter::Antialiasing, true);
    const double ppt = pdf.PixelsPerTwip();
    // Drawing units to device pixels.
    const double scale = v.PageScale * ppt;
    const QTransform page(scale, 0, 0, scale, -v.PageOffsetX * ppt, -v.PageOffsetY * ppt);
    const auto& t = v.ent;
    for (int i = 1; i < v.EntityCount; ++i) {
        if (t.EntType[i] != kText) continue;
        QFont font(QString::fromStdString(t.EntFont[i]));
        font.setPixelSize(std::max(1, static_cast<int>(std::lround(t.EntX2[i] * scale * 1.17 * 1.16))));
        painter.setTransform(page);
        painter.translate(t.EntX1[i], t.EntY1[i]);
        painter.scale(1 / scale, 1 / scale);
        painter.rotate(-t.EntD1[i]);
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(QPointF(0, QFontMetricsF(font, &writer).ascent()), QString::fromStdString(t.EntText[i]));
    }
    painter.setTransform(page);
    for (int i = 1; i < v.EntityCount; ++i) {
        const int kind = t.EntType[i];
        if (kind == kText) continue;
        QPen pen(Qt::black);
        pen.setWidthF(std::max(1, PrintPenWidth(t.EntColor[i], v.frm.prtwt3.Checked, v.frm.prtwt4.Checked)) / scale);
        pen.setCapStyle(Qt::RoundCap);
        pen.setStyle(kind == kPoint ? Qt::SolidLine : DashOf(t.EntStyle[i]));
        painter.setPen(pen);
        const QPointF p1(t.EntX1[i], t.EntY1[i]);
        const double r = t.EntS3[i];
        switch (kind) {
        case kLine: painter.drawLine(p1, QPointF(t.EntX2[i], t.EntY2[i])); break;
        case kCircle: painter.drawEllipse(p1, r, r); break;
        case kArc: {
            double sweep = t.EntD2[i] - t.EntD1[i];
            if (sweep < 0) sweep += kTwoPi;
            painter.drawArc(QRectF(p1.x() - r, p1.y() - r, 2 * r, 2 * r),
                            static_cast<int>(std::lround(t.EntD1[i] / kRadPerDeg * 16)),
                            static_cast<int>(std::lround(sweep / kRadPerDeg * 16)));
            break;
        }
        case kEllipse: {
            const QPointF c(t.EntX2[i], t.EntY2[i]);
            const QPointF d = p1 - c;
            const double a = std::hypot(d.x(), d.y());
            painter.translate(c);
            painter.rotate(std::atan2(d.y(), d.x()) / kRadPerDeg);
            painter.drawEllipse(QPointF(0, 0), a, a * t.EntX3[i]);
            painter.setTransform(page);
            break;
        }
        case kPoint: painter.drawPoint(p1); break;
        default: break;
        }
    }
}

double Seconds(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double FileMB(const std::string& path) {
    return static_cast<double>(QFileInfo(QString::fromStdString(path)).size()) / 1e6;
}

void BM_PrintToPdf(benchmark::State& state) {
    bench::OffscreenApp();
    QTemporaryDir dir;
    const std::string printed = dir.filePath("print.pdf").toStdString();
    const std::string plain = dir.filePath("plain.pdf").toStdString();
    qt::QtPrinter pdf(false);
    pdf.SetOutputFile(printed);
    Program p(pdf);
    double printSeconds = 0, plainSeconds = 0;
    std::clock_t printCpu = 0, plainCpu = 0;
    for (auto _ : state) {
        p.Reselect();
        auto start = std::chrono::steady_clock::now();
        std::clock_t cpu = std::clock();
        PrintSelection(*p.v);
        printCpu += std::clock() - cpu;
        printSeconds += Seconds(start);
        start = std::chrono::steady_clock::now();
        cpu = std::clock();
        DrawPlain(plain, *p.v, pdf);
        plainCpu += std::clock() - cpu;
        plainSeconds += Seconds(start);
    }
    state.counters["x_plain_qpainter"] = plainSeconds > 0 ? printSeconds / plainSeconds : 0;
    state.counters["x_plain_qpainter_cpu"] = plainCpu > 0 ? static_cast<double>(printCpu) / plainCpu : 0;
    state.counters["print_s"] = printSeconds / static_cast<double>(state.iterations());
    state.counters["plain_s"] = plainSeconds / static_cast<double>(state.iterations());
    state.counters["print_pdf_MB"] = FileMB(printed);
    state.counters["plain_pdf_MB"] = FileMB(plain);
}
BENCHMARK(BM_PrintToPdf)->Unit(benchmark::kMillisecond)->Iterations(4);

}  // namespace
}  // namespace vantrel
