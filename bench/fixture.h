#pragma once
// What the benchmarks share: the one offscreen Qt application of the benchmark program.
#include <QByteArray>
#include <QGuiApplication>

#include <memory>

namespace vantrel::bench {

// The benchmark program's Qt application on the offscreen platform, made on first use and
// shared by every benchmark that draws on the Qt surface.
inline QGuiApplication& OffscreenApp() {
    static int argc = 1;
    static char name[] = "vantrel_bench";
    static char* argv[] = {name, nullptr};
    static std::unique_ptr<QGuiApplication> app = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        return std::make_unique<QGuiApplication>(argc, argv);
    }();
    return *app;
}

}  // namespace vantrel::bench
