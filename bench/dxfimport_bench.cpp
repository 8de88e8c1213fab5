// Open DXF of a file of 79,000 lines, circles, arcs and texts (about 10 MB) on the drawing
// area the window uses (the Qt surface, offscreen), where every text is measured with its
// font and the finished drawing is repainted, against the baseline: dxflib's parse of the
// same file with callbacks that do nothing, the plainest reading a peer would write. The two
// alternate in each iteration. "x_dxflib" is the whole import's time over dxflib's parse
// alone ("x_dxflib_cpu" the same by processor time, steadier on a busy machine), "ms" and
// "ms_dxflib" the time of each per iteration; "peak_MB" and "dxflib_peak_MB" are how far each
// raised the process's peak memory above what it held before it started.
// Measured (one core, 8 cores at a load of 4 to 7, six runs): x_dxflib 0.37 to 0.40, median
// 0.38, as the build from before the reader held texts of any length gives in the same runs
// (0.36 to 0.39, median 0.38); under callgrind the import runs 1,250 M instructions against
// 1,262 M then and 1,568 M while the reader moved its piece for every text.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QFileDialog>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QKeyEvent>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTimer>

#include "dxf/dxfimport.h"
#include "files/files.h"
#include "fixture.h"
#include "qt/mainwindow.h"
#include "qt/qtdialogs.h"
#include "qt/qtsurface.h"
#include "dxf/dxfwrite.h"
#include "support/fake_dialogs.h"
#include "support/fake_surface.h"
#include "support/scratch.h"

#ifdef VANTREL_HAVE_DXFLIB
#include <dxflib/dl_creationadapter.h>
#include <dxflib/dl_dxf.h>
#endif

namespace {

using namespace vantrel;
using Clock = std::chrono::steady_clock;

constexpr int kEntities = 79000;

void Group(std::string& out, int code, const std::string& value) {
    std::string c = std::to_string(code);
    out.append(c.size() < 3 ? 3 - c.size() : 0, ' ');
    out += c;
    out += "\r\n";
    out += value;
    out += "\r\n";
}

std::string Number(double x) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.6f", x);
    return buf;
}

// A Release 12 file: a layer table of 16 layers and the entities, each with its layer,
// line type and colour.
std::string BigDxf() {
    std::string out;
    out.reserve(10'000'000);
    Group(out, 0, "SECTION");
    Group(out, 2, "HEADER");
    Group(out, 9, "$ACADVER");
    Group(out, 1, "AC1009");
    Group(out, 0, "ENDSEC");
    Group(out, 0, "SECTION");
    Group(out, 2, "TABLES");
    Group(out, 0, "TABLE");
    Group(out, 2, "LAYER");
    Group(out, 70, "16");
    for (int k = 0; k < 16; ++k) {
        Group(out, 0, "LAYER");
        Group(out, 2, "LAYER" + std::to_string(k));
        Group(out, 70, "0");
        Group(out, 62, std::to_string(k % 7 + 1));
        Group(out, 6, "CONTINUOUS");
    }
    Group(out, 0, "ENDTAB");
    Group(out, 0, "ENDSEC");
    Group(out, 0, "SECTION");
    Group(out, 2, "ENTITIES");
    for (int s = 0; s < kEntities; ++s) {
        const double x = (s % 500) * 2.0, y = (s / 500) * 2.0;
        const std::string layer = "LAYER" + std::to_string(s % 16);
        switch (s % 10) {
            case 0:
                Group(out, 0, "TEXT");
                Group(out, 8, layer);
                Group(out, 6, "CONTINUOUS");
                Group(out, 62, "3");
                Group(out, 10, Number(x));
                Group(out, 20, Number(y));
                Group(out, 30, "0.0");
                Group(out, 40, "0.25");
                Group(out, 1, "Room " + std::to_string(s));
                Group(out, 50, "30.0");
                break;
            case 1:
                Group(out, 0, "CIRCLE");
                Group(out, 8, layer);
                Group(out, 6, "DASHED");
                Group(out, 62, "4");
                Group(out, 10, Number(x));
                Group(out, 20, Number(y));
                Group(out, 30, "0.0");
                Group(out, 40, "0.75");
                break;
            case 2:
                Group(out, 0, "ARC");
                Group(out, 8, layer);
                Group(out, 6, "CENTER");
                Group(out, 62, "5");
                Group(out, 10, Number(x));
                Group(out, 20, Number(y));
                Group(out, 30, "0.0");
                Group(out, 40, "0.75");
                Group(out, 50, "15.0");
                Group(out, 51, "200.0");
                break;
            default:
                Group(out, 0, "LINE");
                Group(out, 8, layer);
                Group(out, 6, "CONTINUOUS");
                Group(out, 62, "2");
                Group(out, 10, Number(x));
                Group(out, 20, Number(y));
                Group(out, 30, "0.0");
                Group(out, 11, Number(x + 1.5));
                Group(out, 21, Number(y + 0.5));
                Group(out, 31, "0.0");
                break;
        }
    }
    Group(out, 0, "ENDSEC");
    Group(out, 0, "EOF");
    return out;
}

// Writes `text` to `path`, replacing what it held.
void WriteWhole(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
}

double Seconds(Clock::time_point a, Clock::time_point b) { return std::chrono::duration<double>(b - a).count(); }

#ifdef VANTREL_HAVE_DXFLIB
// BM_OpenDxf is built only with dxflib, its baseline.

// A line "Name:   1234 kB" of /proc/self/status, in megabytes; 0 when it cannot be read.
double StatusMB(const char* name) {
    std::ifstream in("/proc/self/status");
    std::string line;
    const std::string key = std::string(name) + ":";
    while (std::getline(in, line))
        if (line.compare(0, key.size(), key) == 0) return std::strtod(line.c_str() + key.size(), nullptr) / 1024.0;
    return 0;
}

// Runs `work` and gives how far it raised the peak resident memory over the memory held
// before it, in megabytes (the kernel's peak is reset first).
template <class Work>
double PeakRise(Work work) {
    { std::ofstream("/proc/self/clear_refs") << "5"; }
    const double before = StatusMB("VmRSS");
    work();
    return StatusMB("VmHWM") - before;
}

void BM_OpenDxf(benchmark::State& state) {
    const std::string path = test::ProcessScratch().In("import.dxf");
    std::string text = BigDxf();
    WriteWhole(path, text);
    bench::OffscreenApp();
    test::FakeDialogs dialogs;
    double importTime = 0, dxflibTime = 0, importPeak = 0, dxflibPeak = 0;
    std::clock_t importCpu = 0, dxflibCpu = 0;
    int entities = 0;
    for (auto _ : state) {
        // Each import opens the file in a window whose drawing area (at the size a maximized
        // window gives it, its picture and copy painted once) has measured none of its texts.
        state.PauseTiming();
        auto surface = std::make_unique<qt::QtSurface>(1600, 1000);
        surface->Clear();
        surface->SaveCopy();
        auto v = std::make_unique<Vary>(*surface, dialogs);
        ResetLayers(*v);
        state.ResumeTiming();
        importPeak = std::max(importPeak, PeakRise([&] {
            auto t0 = Clock::now();
            const std::clock_t cpu = std::clock();
            benchmark::DoNotOptimize(OpenDxf(*v, path));
            surface->Image();  // the repaint reaches the picture
            importCpu += std::clock() - cpu;
            importTime += Seconds(t0, Clock::now());
        }));
        entities = v->EntityCount;
        dxflibPeak = std::max(dxflibPeak, PeakRise([&] {
            auto t0 = Clock::now();
            const std::clock_t cpu = std::clock();
            DL_CreationAdapter nothing;
            DL_Dxf dxf;
            benchmark::DoNotOptimize(dxf.in(path, &nothing));
            dxflibCpu += std::clock() - cpu;
            dxflibTime += Seconds(t0, Clock::now());
        }));
    }
    if (entities != 1 + kEntities + 16) state.SkipWithError("the file did not open whole");
    state.counters["MB"] = static_cast<double>(text.size()) / 1e6;
    state.counters["peak_MB"] = importPeak;
    state.counters["x_dxflib"] = dxflibTime > 0 ? importTime / dxflibTime : 0;
    state.counters["x_dxflib_cpu"] = dxflibCpu > 0 ? static_cast<double>(importCpu) / dxflibCpu : 0;
    const double n = static_cast<double>(state.iterations());
    state.counters["ms"] = n > 0 ? 1000 * importTime / n : 0;
    state.counters["ms_dxflib"] = n > 0 ? 1000 * dxflibTime / n : 0;
    state.counters["dxflib_peak_MB"] = dxflibPeak;
    std::remove(path.c_str());
}
BENCHMARK(BM_OpenDxf)->Unit(benchmark::kMillisecond)->MinTime(3.0);
#endif  // VANTREL_HAVE_DXFLIB

// The window's own dialogs, the Open DXF dialog among them; message boxes answer OK unseen.
class QuietDialogs : public qt::QtDialogs {
public:
    MsgResult Message(const std::string&, MsgButtons, const std::string&) override { return MsgResult::Ok; }
};

// Presses Return in the Open DXF dialog once it is up with the file chosen, as the user does,
// and stamps the moment.
struct ReturnInTheDialog {
    Clock::time_point pressed;
    std::clock_t cpu0 = 0;
    bool done = false;
    void Arm() {
        QTimer::singleShot(20, [this] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!dialog || !dialog->isVisible()) return Arm();
            QWidget* to = dialog->focusWidget() ? dialog->focusWidget() : dialog;
            QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r");
            QKeyEvent release(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier, "\r");
            pressed = Clock::now();
            cpu0 = std::clock();
            done = true;
            QApplication::sendEvent(to, &press);
            QApplication::sendEvent(to, &release);
        });
    }
};

// Counts the paints of a widget and stamps the end of the last one.
class PaintWatch : public QObject {
public:
    int paints = 0;
    Clock::time_point last;
    std::clock_t cpu1 = 0;
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (e->type() != QEvent::Paint) return false;
        // Let the widget paint first, then stamp.
        static_cast<QWidget*>(watched)->removeEventFilter(this);
        QApplication::sendEvent(watched, e);
        static_cast<QWidget*>(watched)->installEventFilter(this);
        ++paints;
        last = Clock::now();
        cpu1 = std::clock();
        return true;
    }
};

// The Qt platform the benchmark program's application runs on, with the X display for xcb.
std::string PlatformLabel() {
    bench::OffscreenApp();
    std::string name = QGuiApplication::platformName().toStdString();
    if (name == "xcb") name += " on display " + qEnvironmentVariable("DISPLAY").toStdString();
    return name;
}

// File > Open DXF of the same 79,000-entity file in the real main window, from the dialog's
// answer to the drawing painted in the window's drawing area, against the import alone with
// its repaint on the Qt surface (as BM_OpenDxf times it). The two alternate in each iteration,
// each on a window or surface of the same size that has drawn nothing yet. "x_import" is the
// window's time over the import's; "window_cpu_ms" is the processor time the program (all its
// threads) spent over the window's span, as near its time as the window never waits for the
// display server. The label names the Qt platform the window ran on:
// offscreen, the benchmark program's own, or xcb on an X server with its display.
// BM_OpenDxfInTheWindowOnXServer runs the same on the X server of $DISPLAY (under
// xvfb-run -a, a virtual one), where each repaint reaches the server as well.
void BM_OpenDxfInTheWindow(benchmark::State& state) {
    state.SetLabel(PlatformLabel());
    const std::string path = test::ProcessScratch().In("window.dxf");
    {
        const std::string text = BigDxf();
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(text.data(), static_cast<std::streamsize>(text.size()));
    }
    bench::OffscreenApp();
    test::FakeDialogs quiet;
    double windowTime = 0, importTime = 0, windowCpu = 0;
    int windowEntities = 0, importEntities = 0;
    for (auto _ : state) {
        state.PauseTiming();
        {
            QuietDialogs dialogs;
            qt::QtSurface surface(800, 600);
            auto v = std::make_unique<Vary>(surface, dialogs);
            qt::MainWindow w(*v, surface);
            dialogs.SetParent(&w);
            w.Start("");
            w.resize(1600, 1000);
            w.show();
            QApplication::processEvents();
            // The dialog opens in the file's folder with the file chosen.
            v->DxfFolder = std::filesystem::path(path).parent_path().string();
            v->LastDxfName = std::filesystem::path(path).filename().string();
            PaintWatch watch;
            w.Control("pic1")->installEventFilter(&watch);
            ReturnInTheDialog user;
            user.Arm();
            state.ResumeTiming();
            w.ClickMenu("fildxf1");
            while (watch.paints == 0) QApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
            QApplication::processEvents();
            state.PauseTiming();
            if (!user.done) state.SkipWithError("the dialog never came up");
            windowTime += Seconds(user.pressed, watch.last);
            windowCpu += static_cast<double>(watch.cpu1 - user.cpu0) / CLOCKS_PER_SEC;
            windowEntities = v->EntityCount;
            w.Control("pic1")->removeEventFilter(&watch);
        }
        {
            auto surface = std::make_unique<qt::QtSurface>(1600, 1000);
            surface->Clear();
            surface->SaveCopy();
            auto v = std::make_unique<Vary>(*surface, quiet);
            ResetLayers(*v);
            state.ResumeTiming();
            const auto t0 = Clock::now();
            benchmark::DoNotOptimize(OpenDxf(*v, path));
            surface->Image();
            importTime += Seconds(t0, Clock::now());
            state.PauseTiming();
            importEntities = v->EntityCount;
        }
        state.ResumeTiming();
    }
    if (windowEntities != 1 + kEntities + 16 || importEntities != windowEntities)
        state.SkipWithError("the file did not open whole");
    const double n = static_cast<double>(state.iterations());
    state.counters["window_ms"] = n > 0 ? windowTime / n * 1e3 : 0;
    state.counters["import_ms"] = n > 0 ? importTime / n * 1e3 : 0;
    state.counters["x_import"] = importTime > 0 ? windowTime / importTime : 0;
    state.counters["window_cpu_ms"] = n > 0 ? windowCpu / n * 1e3 : 0;
    std::remove(path.c_str());
}
BENCHMARK(BM_OpenDxfInTheWindow)->Unit(benchmark::kMillisecond)->MinTime(3.0);

// BM_OpenDxfInTheWindow on the X server of $DISPLAY. The benchmark program's one Qt
// application is on the offscreen platform unless VANTREL_BENCH_QPA names another, and a
// process chooses its platform once: the window is opened in a child run of this program on
// xcb, whose figures this one reports (its time is the child's time per iteration). With no
// display, or where the child cannot reach one, it says so and measures nothing.
void BM_OpenDxfInTheWindowOnXServer(benchmark::State& state) {
    const QByteArray display = qgetenv("DISPLAY");
    if (display.isEmpty()) {
        state.SkipWithError("no X server: DISPLAY is not set (run under xvfb-run -a to measure the window on one)");
        return;
    }
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("VANTREL_BENCH_QPA", "xcb");
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QString::fromStdString(std::filesystem::read_symlink("/proc/self/exe").string()),
                {"--benchmark_filter=^BM_OpenDxfInTheWindow(/|$)", "--benchmark_format=json"});
    const bool started = child.waitForStarted(-1);
    const bool finished = started && child.waitForFinished(-1) && child.exitStatus() == QProcess::NormalExit;
    const QJsonArray runs = QJsonDocument::fromJson(child.readAllStandardOutput()).object().value("benchmarks").toArray();
    QJsonObject run;
    for (const QJsonValue& r : runs) {
        const QString name = r.toObject().value("run_name").toString();
        if (name == "BM_OpenDxfInTheWindow" || name.startsWith("BM_OpenDxfInTheWindow/")) run = r.toObject();
    }
    if (!finished || child.exitCode() != 0 || run.isEmpty()) {
        const std::string how = !started    ? "could not be started"
                                : !finished ? "stopped before it finished (is an X server answering there?)"
                                : child.exitCode() != 0 ? "ended with status " + std::to_string(child.exitCode())
                                                        : "gave no figures";
        state.SkipWithError(("the window could not be run on the X server of display " + display.toStdString() +
                             ": the child run on xcb " + how).c_str());
        return;
    }
    if (run.value("error_occurred").toBool()) {
        state.SkipWithError(run.value("error_message").toString().toStdString().c_str());
        return;
    }
    const double perIteration = run.value("real_time").toDouble() / 1e3;  // milliseconds
    for (auto _ : state) state.SetIterationTime(perIteration);
    state.SetLabel(run.value("label").toString().toStdString() + ", in a child run of " +
                   std::to_string(run.value("iterations").toInt()) + " iterations");
    for (const char* counter : {"window_ms", "window_cpu_ms", "import_ms", "x_import"})
        state.counters[counter] = run.value(counter).toDouble();
}
BENCHMARK(BM_OpenDxfInTheWindowOnXServer)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);


// ---- Long texts near the bound, in ASCII, Cyrillic and CJK ----

// Save DXF and Open DXF of a drawing of long texts near the bound of a drawing's text, the
// same drawing in three scripts side by side in each iteration: ASCII (the baseline: a byte of
// the file for each character, the plainest text the writer and the reader take), Cyrillic
// and CJK (seven bytes of the file for each character, the escape a Release 12 file in
// Windows-1252 writes for it). Each drawing holds 480 texts of 65,000 bytes of the file, so
// the three files are of nearly one size; the open reads the program's own file back. The
// open runs on a fake surface that measures and draws nothing, so that the time is the
// writer's and the reader's own, not the text layout of a font. "x_cyrillic" and "x_cjk" are
// each script's time for a byte written or read over ASCII's, for the save ("save_") and the
// open ("open_"); "ns_byte" are ASCII's own.
// Measured (8 cores at a load of 25 to 60, five runs, medians): save_x_cyrillic 1.49,
// save_x_cjk 1.17, open_x_cyrillic 1.29, open_x_cjk 1.55; single runs range from 0.2 to 3.8,
// the machine's paging of the 31 MB file text weighing on ASCII's side as much as on theirs.
constexpr int kLongTexts = 480;

std::string LongText(int script, int k) {
    std::string t;
    if (script == 0) {
        for (int i = 0; i < 65000; ++i) t += static_cast<char>('a' + (i + k) % 26);
        return t;
    }
    // 65,000 / 7 characters, each an escape of seven bytes in the file.
    const char32_t first = script == 1 ? 0x0410 : 0x4E00, span = script == 1 ? 64 : 2000;
    for (int i = 0; i < 65000 / 7; ++i) {
        const char32_t c = first + static_cast<char32_t>((i + k) % span);
        if (c < 0x800) {
            t += static_cast<char>(0xC0 | (c >> 6));
        } else {
            t += static_cast<char>(0xE0 | (c >> 12));
            t += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        }
        t += static_cast<char>(0x80 | (c & 0x3F));
    }
    return t;
}

// A drawing of kLongTexts texts of the script, all selected, as Save DXF writes them.
void FillLongTexts(Vary& v, int script) {
    ResetLayers(v);
    v.DxfTextAspect = "1.0";
    v.frm.dxfloset.Caption = "No Dimensions";
    v.frm.settsFont.name = v.FontName;
    for (int k = 0; k < kLongTexts; ++k) {
        const int s = v.EntityCount++;
        v.ent.ClearSlot(s, LongText(script, k), v.FontStyle, "??????");
        v.ent.EntFont[s] = v.FontName;
        v.ent.EntType[s] = kText;
        v.ent.EntLayer[s] = static_cast<std::int16_t>(k % 16);
        v.ent.EntX1[s] = v.ent.EntX4[s] = 0;
        v.ent.EntY1[s] = v.ent.EntY4[s] = static_cast<float>(20 * k);
        v.ent.EntX2[s] = 8;
        v.ent.EntState[s] = EntStateCode::Sel;
    }
}

void BM_DxfLongTexts(benchmark::State& state) {
    struct Script {
        test::FakeSurface surface{1600, 1000};
        test::FakeDialogs dialogs;
        std::unique_ptr<Vary> drawing = std::make_unique<Vary>(surface, dialogs), opened;
        double save = 0, open = 0, savedBytes = 0, readBytes = 0;
        int kept = 0;
    } scripts[3];
    for (int k = 0; k < 3; ++k) {
        scripts[k].surface.record = false;
        FillLongTexts(*scripts[k].drawing, k);
        scripts[k].opened = std::make_unique<Vary>(scripts[k].surface, scripts[k].dialogs);
        ResetLayers(*scripts[k].opened);
        scripts[k].opened->frm.settsFont.name = scripts[k].opened->FontName;
    }
    for (auto _ : state) {
        for (Script& sc : scripts) {
            auto t0 = Clock::now();
            std::string file = DxfExportText(*sc.drawing);
            auto t1 = Clock::now();
            benchmark::DoNotOptimize(OpenDxfData(*sc.opened, file.data(), file.size(), "long.dxf"));
            auto t2 = Clock::now();
            sc.save += Seconds(t0, t1);
            sc.open += Seconds(t1, t2);
            sc.savedBytes += static_cast<double>(file.size());
            sc.readBytes += static_cast<double>(file.size());
            sc.kept = 0;
            for (int s = 1; s < sc.opened->EntityCount; ++s)
                sc.kept += sc.opened->ent.EntType[s] == kText && sc.opened->ent.EntState[s] == EntStateCode::On;
        }
    }
    for (const Script& sc : scripts)
        if (sc.kept != kLongTexts) state.SkipWithError("a drawing did not come back whole");
    auto perByte = [](double t, double bytes) { return bytes > 0 ? t / bytes : 0; };
    const double saveAscii = perByte(scripts[0].save, scripts[0].savedBytes);
    const double openAscii = perByte(scripts[0].open, scripts[0].readBytes);
    state.counters["save_ns_byte"] = 1e9 * saveAscii;
    state.counters["open_ns_byte"] = 1e9 * openAscii;
    state.counters["save_x_cyrillic"] = saveAscii > 0 ? perByte(scripts[1].save, scripts[1].savedBytes) / saveAscii : 0;
    state.counters["save_x_cjk"] = saveAscii > 0 ? perByte(scripts[2].save, scripts[2].savedBytes) / saveAscii : 0;
    state.counters["open_x_cyrillic"] = openAscii > 0 ? perByte(scripts[1].open, scripts[1].readBytes) / openAscii : 0;
    state.counters["open_x_cjk"] = openAscii > 0 ? perByte(scripts[2].open, scripts[2].readBytes) / openAscii : 0;
    state.counters["MB"] = scripts[1].savedBytes / static_cast<double>(state.iterations()) / 1e6;
}
BENCHMARK(BM_DxfLongTexts)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

#ifdef VANTREL_HAVE_DXFLIB
namespace {

// A file of 1,100 lines and 1,100 rotated linear dimensions in the shape a common Python DXF
// library writes (Release 2000: handles, owners, subclass markers, a BLOCK_RECORD table), each
// dimension drawing its anonymous block: three lines, two arrowheads (SOLID), its text (MTEXT)
// and three definition points.
std::string DimensionsDxf(int lines, int dims) {
    std::string f;
    f.reserve(static_cast<std::size_t>(dims) * 1500 + static_cast<std::size_t>(lines) * 150 + 4096);
    auto g = [&f](int code, const std::string& value) { Group(f, code, value); };
    for (auto [c, val] : {std::pair<int, const char*>{0, "SECTION"}, {2, "HEADER"}, {9, "$ACADVER"}, {1, "AC1015"},
                          {9, "$DWGCODEPAGE"}, {3, "ANSI_1252"}, {0, "ENDSEC"}, {0, "SECTION"}, {2, "TABLES"},
                          {0, "TABLE"}, {2, "LAYER"}, {5, "2"}, {330, "0"}, {100, "AcDbSymbolTable"}, {70, "2"}})
        g(c, val);
    for (const char* layer : {"0", "Defpoints"}) {
        g(0, "LAYER"), g(5, "10"), g(330, "2"), g(100, "AcDbSymbolTableRecord"), g(100, "AcDbLayerTableRecord");
        g(2, layer), g(70, "0"), g(62, "7"), g(6, "Continuous");
    }
    g(0, "ENDTAB"), g(0, "TABLE"), g(2, "BLOCK_RECORD"), g(5, "1"), g(330, "0"), g(100, "AcDbSymbolTable");
    g(70, std::to_string(dims + 2));
    auto name = [](int k) { return k == 0 ? std::string("*Model_Space") : "*D" + std::to_string(k); };
    for (int k = 0; k <= dims; ++k) {
        g(0, "BLOCK_RECORD"), g(5, std::to_string(0x1000 + k)), g(330, "1"), g(100, "AcDbSymbolTableRecord");
        g(100, "AcDbBlockTableRecord"), g(2, name(k));
    }
    g(0, "ENDTAB"), g(0, "ENDSEC"), g(0, "SECTION"), g(2, "BLOCKS");
    auto line = [&g](double x1, double y1, double x2, double y2) {
        g(0, "LINE"), g(5, "A"), g(330, "1F"), g(100, "AcDbEntity"), g(8, "0"), g(100, "AcDbLine");
        g(10, Number(x1)), g(20, Number(y1)), g(30, "0.0"), g(11, Number(x2)), g(21, Number(y2)), g(31, "0.0");
    };
    for (int k = 0; k <= dims; ++k) {
        const double y = k * 20.0;
        g(0, "BLOCK"), g(5, std::to_string(0x2000 + k)), g(330, std::to_string(0x1000 + k)), g(100, "AcDbEntity");
        g(8, "0"), g(100, "AcDbBlockBegin"), g(2, name(k)), g(70, k == 0 ? "0" : "1"), g(10, "0.0"), g(20, "0.0");
        g(30, "0.0"), g(3, name(k)), g(1, "");
        if (k > 0) {
            line(0, y, 10, y);
            line(0, y - 5, 0, y + 1.25);
            line(10, y - 5, 10, y + 1.25);
            for (double x : {0.0, 10.0}) {
                g(0, "SOLID"), g(8, "0"), g(10, Number(x)), g(20, Number(y)), g(11, Number(x)), g(21, Number(y + 0.1));
                g(12, Number(x)), g(22, Number(y - 0.1)), g(13, Number(x)), g(23, Number(y - 0.1));
            }
            g(0, "MTEXT"), g(8, "0"), g(100, "AcDbMText"), g(10, "5.0"), g(20, Number(y + 1.5)), g(40, "2.5");
            g(71, "8"), g(1, "\\A1;" + std::to_string(k));
            for (double x : {0.0, 10.0, 10.0}) g(0, "POINT"), g(8, "Defpoints"), g(10, Number(x)), g(20, Number(y));
        }
        g(0, "ENDBLK"), g(5, "E"), g(330, "0"), g(100, "AcDbEntity"), g(8, "0"), g(100, "AcDbBlockEnd");
    }
    g(0, "ENDSEC"), g(0, "SECTION"), g(2, "ENTITIES");
    for (int k = 0; k < lines; ++k) line(-50, k * 3.0, -20, k * 3.0);
    for (int k = 1; k <= dims; ++k) {
        const double y = k * 20.0;
        g(0, "DIMENSION"), g(5, "B"), g(330, "1F"), g(100, "AcDbEntity"), g(8, "0"), g(100, "AcDbDimension");
        g(2, name(k)), g(10, "10.0"), g(20, Number(y)), g(30, "0.0"), g(11, "5.0"), g(21, Number(y + 1.5));
        g(31, "0.0"), g(70, "32"), g(1, ""), g(3, "EZDXF"), g(100, "AcDbAlignedDimension"), g(13, "0.0");
        g(23, Number(y - 5)), g(33, "0.0"), g(14, "10.0"), g(24, Number(y - 5)), g(34, "0.0"), g(50, "0.0");
        g(100, "AcDbRotatedDimension");
    }
    g(0, "ENDSEC"), g(0, "EOF");
    return f;
}

// Open DXF of a file of 1,100 linear dimensions, each with its anonymous block, and 1,100
// lines, against dxflib's parse of the same file with callbacks that do nothing, alternated
// in each iteration as BM_OpenDxf does. Argument 1: under "Dimensions" (the dimensions rebuilt
// from their blocks); 0: under "No Dimensions" (the blocks' graphics drawn as they are).
// "x_dxflib" is the import's time over dxflib's.
// Measured (8 cores at a load of about 13, three runs of both): x_dxflib 0.25 to 0.26 under
// "Dimensions" and 0.19 to 0.20 under "No Dimensions", where BM_OpenDxf gave 0.30 to 0.35.
void BM_OpenDxfDimensions(benchmark::State& state) {
    const bool dimensions = state.range(0) != 0;
    const std::string path = test::ProcessScratch().In("dimensions.dxf");
    const std::string text = DimensionsDxf(1100, 1100);
    WriteWhole(path, text);
    bench::OffscreenApp();
    test::FakeDialogs dialogs;
    double importTime = 0, dxflibTime = 0;
    std::clock_t importCpu = 0, dxflibCpu = 0;
    std::size_t dims = 0, lines = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto surface = std::make_unique<qt::QtSurface>(1600, 1000);
        surface->Clear();
        surface->SaveCopy();
        auto v = std::make_unique<Vary>(*surface, dialogs);
        ResetLayers(*v);
        v->frm.dxfloset.Caption = dimensions ? "Dimensions" : "No Dimensions";
        state.ResumeTiming();
        {
            auto t0 = Clock::now();
            const std::clock_t cpu = std::clock();
            benchmark::DoNotOptimize(OpenDxf(*v, path));
            surface->Image();  // the repaint reaches the picture
            importCpu += std::clock() - cpu;
            importTime += Seconds(t0, Clock::now());
        }
        dims = lines = 0;
        for (int s = 1; s < v->EntityCount; ++s)
            if (v->ent.EntState[s] == EntStateCode::On) {
                dims += v->ent.EntType[s] == kOrthoDim;
                lines += v->ent.EntType[s] == kLine;
            }
        {
            auto t0 = Clock::now();
            const std::clock_t cpu = std::clock();
            DL_CreationAdapter nothing;
            DL_Dxf dxf;
            benchmark::DoNotOptimize(dxf.in(path, &nothing));
            dxflibCpu += std::clock() - cpu;
            dxflibTime += Seconds(t0, Clock::now());
        }
    }
    if (dims != (dimensions ? 1100u : 0u) || lines != (dimensions ? 1100u : 4400u))
        state.SkipWithError("the file did not open whole");
    state.counters["MB"] = static_cast<double>(text.size()) / 1e6;
    state.counters["x_dxflib"] = dxflibTime > 0 ? importTime / dxflibTime : 0;
    state.counters["x_dxflib_cpu"] = dxflibCpu > 0 ? static_cast<double>(importCpu) / dxflibCpu : 0;
    const double n = static_cast<double>(state.iterations());
    state.counters["ms"] = n > 0 ? 1000 * importTime / n : 0;
    state.counters["ms_dxflib"] = n > 0 ? 1000 * dxflibTime / n : 0;
    std::remove(path.c_str());
}
BENCHMARK(BM_OpenDxfDimensions)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->MinTime(3.0);

}  // namespace
#endif  // VANTREL_HAVE_DXFLIB
