/*
 * Stands in for the drawing surface: each drawing call raises its counter and, while record is
 * set, appends a SurfaceCall stamped with the current ink and dash. Of filters that list by kind.
 */
#include "support/fake_surface.h"

#include <fstream>

namespace vantrel::test {

FakeSurface::FakeSurface(int w, int h) : pw_(w), ph_(h) {}

// Only the calls and counters are cleared; ink, dash, font and world window stay as set.
void FakeSurface::Reset() {
    calls.clear();
    lineCount = circleCount = arcCount = pointCount = textCount = 0;
}

std::vector<SurfaceCall> FakeSurface::Of(SurfaceCall::Kind k) const {
    std::vector<SurfaceCall> out;
    for (const auto& c : calls)
        if (c.kind == k) out.push_back(c);
    return out;
}

// Callers raise their counters before this, so counting goes on while record is off; only the list
// stops growing.
void FakeSurface::Add(SurfaceCall c) {
    if (!record) return;
    c.ink = ink_;
    c.dash = dash_;
    calls.push_back(std::move(c));
}

void FakeSurface::Clear() { Add({SurfaceCall::Clear}); }
void FakeSurface::Line(double x1, double y1, double x2, double y2) {
    ++lineCount;
    Add({SurfaceCall::Line, x1, y1, x2, y2});
}
void FakeSurface::Circle(double cx, double cy, double r) {
    ++circleCount;
    Add({SurfaceCall::Circle, cx, cy, r});
}
void FakeSurface::Arc(double cx, double cy, double r, double s, double e) {
    ++arcCount;
    Add({SurfaceCall::Arc, cx, cy, r, s, e});
}
void FakeSurface::Point(double x, double y) {
    ++pointCount;
    Add({SurfaceCall::Point, x, y});
}
void FakeSurface::Text(const std::string& s, double x, double y, double angle, Colour c) {
    ++textCount;
    if (!record) return;  // no copy of a text that is not kept
    SurfaceCall call{SurfaceCall::Text, x, y, angle};
    call.text = s;
    Add(std::move(call));
    // A text keeps the colour passed to it, replacing the surface ink Add stamped.
    calls.back().ink = c;
}
double FakeSurface::TextWidthPixels(const std::string& s) const {
    // E.g. 10 characters at font size 12 measure 0.6 * 12 * 10 = 72 pixels.
    return 0.6 * font_.size * static_cast<double>(s.size());
}
double FakeSurface::TextHeightPixels(const std::string&) const { return font_.size; }
void FakeSurface::SaveCopy() { Add({SurfaceCall::SaveCopy}); }
void FakeSurface::RestoreCopy() { Add({SurfaceCall::RestoreCopy}); }
std::string FakeSurface::SaveBitmap(const std::string& path) {
    // On failure nothing is written or noted and the fixed message is returned. Success returns an
    // empty string and leaves a small file at path.
    if (failBitmap) return kBitmapFailure;
    savedBitmaps.push_back(path);
    std::ofstream(path, std::ios::binary) << "BM";
    return {};
}

}  // namespace vantrel::test
