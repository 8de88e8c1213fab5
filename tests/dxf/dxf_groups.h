#pragma once
// DXF texts written group by group for the reader's tests.
#include <string>
#include <utility>
#include <vector>

namespace vantrel::test {

using Groups = std::vector<std::pair<int, std::string>>;

// A DXF text of the groups, each code right-aligned in three places, lines ending CR LF.
inline std::string Dxf(const Groups& groups) {
    std::string out;
    for (const auto& [code, value] : groups) {
        std::string c = std::to_string(code);
        out += std::string(c.size() < 3 ? 3 - c.size() : 0, ' ') + c + "\r\n" + value + "\r\n";
    }
    return out;
}

}  // namespace vantrel::test
