#pragma once
// Shared state owned by the text module.
#include <cstdint>
#include <string>
#include <vector>

namespace vantrel {

inline constexpr int kInsertTextLines = 1000;  // lines Insert Text File reads at most

struct TextState {
    // The lines of the last text file read by Insert Text File, without their line ends.
    std::vector<std::string> InsertTextLine = std::vector<std::string>(kInsertTextLines);
    std::int16_t InsertTextLast = -1;  // index of the last line read; -1 for none
    // The font dialog keeps its style flags from one use to the next.
    bool FontDialogBold = false;
    bool FontDialogItalic = false;
};

}  // namespace vantrel
