#pragma once
// What the benchmarks share: the one offscreen Qt application of the benchmark program, the
// program the edit benchmarks start from, and the drawings they fill the entity table with.
#include <QApplication>
#include <QByteArray>
#include <QGuiApplication>

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>

#include "core/entity.h"
#include "app/repaint.h"
#include "core/undo.h"
#include "core/vary.h"
#include "core/view.h"
#include "support/fake_dialogs.h"
#include "support/fake_surface.h"

namespace vantrel::bench {

// The benchmark program's Qt application, made on first use and shared by every benchmark
// that draws on the Qt surface or opens the main window: on the offscreen platform, unless
// VANTREL_BENCH_QPA names another (xcb, under a virtual display).
inline QGuiApplication& OffscreenApp() {
    static int argc = 1;
    static char name[] = "vantrel_bench";
    static char* argv[] = {name, nullptr};
    // Kept to the end of the process: a display connection closed by the static destructors,
    // after the windows' resources are gone, can crash.
    static QGuiApplication* app = [] {
        const QByteArray platform = qgetenv("VANTREL_BENCH_QPA");
        qputenv("QT_QPA_PLATFORM", platform.isEmpty() ? QByteArray("offscreen") : platform);
        return new QApplication(argc, argv);
    }();
    return *app;
}

// A program over a fake surface that records nothing, 1600 by 1000 pixels showing 20,000 by
// 12,500 units, with Ortho off: the start of the edit benchmarks.
struct EditProgram {
    test::FakeSurface surface{1600, 1000};
    test::FakeDialogs dialogs;
    std::unique_ptr<Vary> v = std::make_unique<Vary>(surface, dialogs);

    EditProgram() {
        surface.record = false;
        surface.SetWorldWindow({0, 0, 20000, 12500});
        SetViewFromWorld(*v);
        v->frm.Command8.Caption = "Ortho/Off";
    }

    // An empty journal with no step to undo or redo (as after Close), and Object Select
    // waiting for its first click, the drawing repainted.
    void StartOver() {
        Vary& w = *v;
        w.UndoCount = 1;
        w.NextUndoGroup = 0;
        w.UndoPoint = 0;
        w.RedoPoint = 0;
        ForgetUndoHistory(w);
        w.CurFunction = w.ReturnFunction = w.LastReturnFunction = "Object Select";
        w.CurStep = 0;
        w.EditActive = 0;
        RedrawAll(w);
    }
};

// Where FillMixed puts slot s: at (x0 + (37 s mod xSpan), y0 + (53 s mod ySpan)), its texts
// turned by textAngle degrees.
struct MixedSpread {
    int x0, xSpan, y0, ySpan;
    double textAngle = 0;
};

// Slots 1 .. count, on: lines, circles, arcs, texts and linear dimensions in turn, spread as
// `at` says. The entity count is left to the caller.
inline void FillMixed(Vary& v, int count, const MixedSpread& at) {
    auto& e = v.ent;
    for (int s = 1; s <= count; ++s) {
        const float x = static_cast<float>(at.x0 + (s * 37) % at.xSpan);
        const float y = static_cast<float>(at.y0 + (s * 53) % at.ySpan);
        e.EntState[s] = EntStateCode::On;
        e.EntColor[s] = 0xFFFF00;
        e.EntLayer[s] = 1;
        e.EntTag[s] = "Regular";
        e.EntText[s] = "??????";
        e.EntFont[s] = "Garamond";
        switch (s % 5) {
            case 0:
                e.EntType[s] = kLine;
                e.EntX1[s] = x; e.EntY1[s] = y; e.EntX2[s] = x + 300; e.EntY2[s] = y + 100;
                break;
            case 1:
                e.EntType[s] = kCircle;
                e.EntX1[s] = x; e.EntY1[s] = y; e.EntS3[s] = 60;
                break;
            case 2:
                e.EntType[s] = kArc;
                e.EntX1[s] = x; e.EntY1[s] = y; e.EntS3[s] = 80;
                e.EntD1[s] = 0.5; e.EntD2[s] = 2.5;
                e.EntX2[s] = x + 80 * static_cast<float>(std::cos(0.5));
                e.EntY2[s] = y - 80 * static_cast<float>(std::sin(0.5));
                e.EntX3[s] = x + 80 * static_cast<float>(std::cos(2.5));
                e.EntY3[s] = y - 80 * static_cast<float>(std::sin(2.5));
                e.EntX4[s] = x + 80 * static_cast<float>(std::cos(1.5));
                e.EntY4[s] = y - 80 * static_cast<float>(std::sin(1.5));
                break;
            case 3:
                e.EntType[s] = kText;
                e.EntX1[s] = x; e.EntY1[s] = y; e.EntX4[s] = x; e.EntY4[s] = y;
                e.EntX2[s] = 48; e.EntD1[s] = at.textAngle; e.EntText[s] = "Room 101";
                break;
            default:
                e.EntType[s] = kOrthoDim;
                e.EntX1[s] = x; e.EntY1[s] = y; e.EntX2[s] = x + 400; e.EntY2[s] = y;
                e.EntX3[s] = x; e.EntY3[s] = y - 100; e.EntX4[s] = x + 400; e.EntY4[s] = y - 100;
                e.EntX5[s] = x + 150; e.EntY5[s] = y - 160;
                e.EntS1[s] = 1; e.EntS2[s] = 48; e.EntText[s] = "2'-9 3/8\"";
                break;
        }
    }
}

// Slots 1 .. last - 1 on a grid of 500 columns a foot apart, on 16 layers in the five line
// styles, each in `state`: of every ten, a text, a circle, an arc, a point and six lines. The
// entity count becomes `last`.
inline void FillGrid(Vary& v, int last, EntStateCode state) {
    auto& e = v.ent;
    for (int s = 1; s < last; ++s) {
        const float x = static_cast<float>(s % 500) * 12, y = static_cast<float>(s / 500) * 12;
        e.ClearSlot(s, "", "", "??????");
        e.EntX1[s] = x;
        e.EntY1[s] = y;
        e.EntX2[s] = x + 48;
        e.EntY2[s] = y + 24;
        e.EntColor[s] = 0xFFFF00;
        e.EntLayer[s] = static_cast<std::int16_t>(s % 16);
        e.EntStyle[s] = static_cast<std::int16_t>(s % 5);
        e.EntState[s] = state;
        switch (s % 10) {
            case 0:
                e.EntType[s] = kText;
                e.EntText[s] = "Room " + std::to_string(s);
                e.EntFont[s] = "Garamond";
                e.EntTag[s] = "Regular";
                e.EntX2[s] = 48;
                e.EntY2[s] = 0;
                e.EntX4[s] = x;
                e.EntY4[s] = y;
                e.EntD1[s] = 30;
                break;
            case 1: e.EntType[s] = kCircle; e.EntS3[s] = 20; break;
            case 2:
                e.EntType[s] = kArc;
                e.EntS3[s] = 20;
                e.EntD1[s] = 0.5;
                e.EntD2[s] = 2.5;
                e.EntX3[s] = x + 10;
                e.EntY3[s] = y;
                e.EntX4[s] = x;
                e.EntY4[s] = y + 10;
                break;
            case 3: e.EntType[s] = kPoint; break;
            default: e.EntType[s] = kLine; break;
        }
    }
    v.EntityCount = last;
}

}  // namespace vantrel::bench
