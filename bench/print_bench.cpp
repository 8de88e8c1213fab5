// Printing 79,900 mixed entities into a PDF file, against plain QPainter drawing the same
// primitives (the lines, dots and texts the print sends) on a QPdfWriter in the same run.
#include <benchmark/benchmark.h>

#include <QFont>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <chrono>
#include <memory>
#include <random>

#include "core/numeric.h"
#include "fixture.h"
#include "print/print.h"
#include "qt/qtprinter.h"
#include "support/fake_dialogs.h"
#include "support/fake_printer.h"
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

// What the print sends, recorded on a page the size of the PDF printer's.
test::FakePrinter Record(const qt::QtPrinter& pdf) {
    test::FakePrinter rec;
    rec.pageWidth = pdf.PageWidthTwips();
    rec.pageHeight = pdf.PageHeightTwips();
    rec.paperWidth = pdf.PaperWidthTwips();
    rec.pixelsPerTwip = pdf.PixelsPerTwip();
    Program p(rec);
    PrintSelection(*p.v);
    return rec;
}

// The same primitives straight onto a QPdfWriter with QPainter, as the printer draws them.
void DrawPlain(const std::string& path, const test::FakePrinter& rec) {
    QPdfWriter writer(QString::fromStdString(path));
    writer.setResolution(600);
    writer.setPageSize(QPageSize(QPageSize::Letter));
    QPainter painter(&writer);
    const double ppt = rec.pixelsPerTwip;
    painter.scale(ppt, ppt);
    painter.setRenderHint(QPainter::Antialiasing, true);
    for (const auto& t : rec.texts) {
        QFont font(QString::fromStdString(t.font.name));
        font.setPixelSize(std::max(1, static_cast<int>(std::lround(t.font.pixelHeight))));
        painter.save();
        painter.resetTransform();
        painter.translate(t.x * ppt, t.y * ppt);
        painter.rotate(-t.angle);
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(QPointF(0, QFontMetricsF(font, &writer).ascent()), QString::fromStdString(t.text));
        painter.restore();
    }
    int pen = -1;
    auto setPen = [&](int w) {
        if (w == pen) return;
        pen = w;
        QPen p(Qt::black);
        p.setWidthF(w / ppt);
        p.setCapStyle(Qt::RoundCap);
        painter.setPen(p);
    };
    for (const auto& s : rec.lines) {
        setPen(s.pen);
        painter.drawLine(QPointF(s.x1, s.y1), QPointF(s.x2, s.y2));
    }
    for (const auto& d : rec.dots) {
        setPen(d.pen);
        painter.drawPoint(QPointF(d.x, d.y));
    }
}

double Seconds(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Seconds per plain drawing of the print's primitives, measured once per process.
double PlainSeconds() {
    static const double seconds = [] {
        bench::OffscreenApp();
        QTemporaryDir dir;
        qt::QtPrinter pdf(false);
        const auto rec = Record(pdf);
        const std::string path = dir.filePath("plain.pdf").toStdString();
        DrawPlain(path, rec);
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < 3; ++i) DrawPlain(path, rec);
        return Seconds(start) / 3;
    }();
    return seconds;
}

void BM_PlainQPainterPdf(benchmark::State& state) {
    bench::OffscreenApp();
    QTemporaryDir dir;
    qt::QtPrinter pdf(false);
    const auto rec = Record(pdf);
    const std::string path = dir.filePath("plain.pdf").toStdString();
    for (auto _ : state) DrawPlain(path, rec);
    state.counters["lines"] = static_cast<double>(rec.lines.size());
    state.counters["texts"] = static_cast<double>(rec.texts.size());
}
BENCHMARK(BM_PlainQPainterPdf)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_PrintToPdf(benchmark::State& state) {
    bench::OffscreenApp();
    QTemporaryDir dir;
    qt::QtPrinter pdf(false);
    pdf.SetOutputFile(dir.filePath("print.pdf").toStdString());
    Program p(pdf);
    std::int64_t n = 0;
    double seconds = 0;
    for (auto _ : state) {
        state.PauseTiming();
        p.Reselect();
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        PrintSelection(*p.v);
        seconds += Seconds(start);
        ++n;
    }
    state.counters["x_plain_qpainter"] = seconds / n / PlainSeconds();
}
BENCHMARK(BM_PrintToPdf)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace vantrel
