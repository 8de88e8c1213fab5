// The pace of the file form of texts (core/cp1252.h), by script: writing it (Utf8ToCp1252),
// counting it (Cp1252Bytes, the stored size every count of the drawing's text uses) and
// reading it back (Cp1252ToUtf8). Each benchmark works through 64 texts of 60,000 stored
// bytes in one script and, alternated with it in every iteration, through its baseline: the
// same function on ASCII texts of the same stored size (64 texts of 60,000 letters). The
// counters give the cost per stored byte written, counted or read ("ns_per_byte", and
// "ns_per_byte_ascii" for the baseline) and their ratio "x_ascii": how many times ASCII's cost
// a byte of the script takes. Each is the fastest pass of the run, so that the figures hold on
// a machine that other work shares.
//
// BM_HeldText: the count of the text a full drawing holds (HeldText, which each step that
// adds text makes when it closes), over 80,000 entities holding 32 MB of stored text in one
// script; "ms" is the fastest count.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "core/cp1252.h"
#include "core/textroom.h"
#include "core/vary.h"
#include "support/fake_dialogs.h"
#include "support/fake_surface.h"

namespace vantrel {
namespace {

constexpr int kTexts = 64;
constexpr std::size_t kStoredPerText = 60000;

struct Script {
    const char* name;
    std::vector<std::string> letters;  // characters of the script, UTF-8, in turn
};

const Script& ScriptOf(int which) {
    static const Script scripts[] = {
        {"ascii", {"a", "b", "c", "d", "e", " "}},
        {"cyrillic", {"\u0421", "\u043B", "\u043E", "\u0439", " "}},
        {"cjk", {"\u4E2D", "\u6587", "\u5B57", "\u7B26"}},
        {"beyond_ffff", {"\U0001F600", "\U00020000", "\U0001D400"}},
    };
    return scripts[which];
}

// A text of the script whose file form takes `stored` bytes, or a little less where a letter
// does not fit whole: the letters in turn, a blank among the Cyrillic ones.
std::string TextOf(const Script& s, std::size_t stored) {
    std::string t;
    std::size_t n = 0;
    for (std::size_t k = 0;; ++k) {
        const std::string& letter = s.letters[k % s.letters.size()];
        const std::size_t b = Cp1252Bytes(letter);
        if (n + b > stored) break;
        t += letter;
        n += b;
    }
    return t;
}

struct Texts {
    std::vector<std::string> utf8, form;
    std::size_t storedBytes = 0;
};

Texts TextsOf(const Script& s, std::size_t storedPerText) {
    Texts t;
    for (int k = 0; k < kTexts; ++k) {
        t.utf8.push_back(TextOf(s, storedPerText));
        t.form.push_back(Utf8ToCp1252(t.utf8.back()));
        t.storedBytes += t.form.back().size();
    }
    return t;
}

// The script's texts and the ASCII baseline of the same stored size.
struct Pair {
    Texts script, ascii;
    explicit Pair(int which) : script(TextsOf(ScriptOf(which), kStoredPerText)) {
        // The ASCII texts hold exactly as many stored bytes as the script's.
        for (const std::string& f : script.form) {
            ascii.utf8.push_back(TextOf(ScriptOf(0), f.size()));
            ascii.form.push_back(Utf8ToCp1252(ascii.utf8.back()));
            ascii.storedBytes += ascii.form.back().size();
        }
    }
};

enum class Work { Encode, Count, Decode };

double Run(Work w, const Texts& t) {
    const auto start = std::chrono::steady_clock::now();
    for (int k = 0; k < kTexts; ++k) {
        switch (w) {
            case Work::Encode: benchmark::DoNotOptimize(Utf8ToCp1252(t.utf8[k])); break;
            case Work::Count: benchmark::DoNotOptimize(Cp1252Bytes(t.utf8[k])); break;
            case Work::Decode: benchmark::DoNotOptimize(Cp1252ToUtf8(t.form[k])); break;
        }
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void Measure(benchmark::State& state, Work w) {
    const Pair p(static_cast<int>(state.range(0)));
    // The fastest pass of each: on a shared machine the other passes wait for the processor.
    double fastest = 1e9, asciiFastest = 1e9;
    for (auto _ : state) {
        fastest = std::min(fastest, Run(w, p.script));
        asciiFastest = std::min(asciiFastest, Run(w, p.ascii));
    }
    const double perByte = 1e9 * fastest / static_cast<double>(p.script.storedBytes);
    const double perAsciiByte = 1e9 * asciiFastest / static_cast<double>(p.ascii.storedBytes);
    state.SetLabel(std::string(ScriptOf(static_cast<int>(state.range(0))).name) +
                   "; baseline: the same function on ASCII texts of the same stored size");
    state.counters["ns_per_byte"] = perByte;
    state.counters["ns_per_byte_ascii"] = perAsciiByte;
    state.counters["x_ascii"] = perAsciiByte > 0 ? perByte / perAsciiByte : 0;
    state.counters["stored_MB"] = static_cast<double>(p.script.storedBytes) / 1e6;
}

void BM_WriteFileForm(benchmark::State& state) { Measure(state, Work::Encode); }
void BM_CountFileForm(benchmark::State& state) { Measure(state, Work::Count); }
void BM_ReadFileForm(benchmark::State& state) { Measure(state, Work::Decode); }
BENCHMARK(BM_WriteFileForm)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CountFileForm)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadFileForm)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

// A full drawing: 80,000 texts whose stored sizes, with their font names, make the bound
// less a little.
void BM_HeldText(benchmark::State& state) {
    const Script& s = ScriptOf(static_cast<int>(state.range(0)));
    test::FakeSurface surface{100, 100};
    test::FakeDialogs dialogs;
    auto v = std::make_unique<Vary>(surface, dialogs);
    constexpr int kSlots = 80000;
    const std::string font = "Arial";
    const std::size_t per = kMostDrawingTextBytes / kSlots - font.size();
    const std::string text = TextOf(s, per);
    for (int slot = 1; slot <= kSlots; ++slot) {
        v->ent.EntState[slot] = EntStateCode::On;
        v->ent.EntText[slot] = text;
        v->ent.EntFont[slot] = font;
    }
    v->EntityCount = kSlots + 1;
    StoredBytes held;
    double fastest = 1e9;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        held = HeldText(*v);
        benchmark::DoNotOptimize(held);
        fastest = std::min(fastest, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    state.SetLabel(s.name);
    state.counters["ms"] = 1000 * fastest;
    state.counters["held_MB"] = static_cast<double>(held.Bytes()) / (1 << 20);
}
BENCHMARK(BM_HeldText)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vantrel
