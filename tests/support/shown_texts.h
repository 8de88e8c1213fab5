#pragma once
// What the drawing area and its off-screen copy show of texts after the calls a fake surface
// recorded: each text drawn since the last Clear, with its ink; RestoreCopy puts the copy back
// on the area and SaveCopy keeps the area in the copy, as the real surface does. Both start
// empty at the first call given.
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "support/fake_surface.h"

namespace vantrel::test {

struct ShownTexts {
    std::vector<std::pair<std::string, Colour>> area, copy;

    explicit ShownTexts(const std::vector<SurfaceCall>& calls) {
        for (const SurfaceCall& c : calls) {
            switch (c.kind) {
                case SurfaceCall::Clear: area.clear(); break;
                case SurfaceCall::Text: area.emplace_back(c.text, c.ink); break;
                case SurfaceCall::SaveCopy: copy = area; break;
                case SurfaceCall::RestoreCopy: area = copy; break;
                default: break;
            }
        }
    }
    // Whether `text` shows in an ink other than the rubber band's white.
    static bool Inked(const std::vector<std::pair<std::string, Colour>>& shown, const std::string& text) {
        return std::any_of(shown.begin(), shown.end(),
                           [&](const auto& s) { return s.first == text && s.second != kWhite; });
    }
    static bool Any(const std::vector<std::pair<std::string, Colour>>& shown, const std::string& text) {
        return std::any_of(shown.begin(), shown.end(), [&](const auto& s) { return s.first == text; });
    }
};

}  // namespace vantrel::test
