#pragma once
// Message boxes, input boxes, file, font, colour and print-setup dialogs, the clipboard
// and the busy cursor. The Qt layer implements them with real dialogs; tests answer from
// a script and record what was shown.
#include <optional>
#include <string>

#include "platform/surface.h"

namespace vantrel {

enum class MsgButtons { Ok, OkCancel, YesNo, YesNoCancel };
enum class MsgResult { Ok, Cancel, Yes, No };

struct FileDialogRequest {
    std::string title;
    std::string filter;   // e.g. "Drawing (*.vx9)"
    std::string folder;   // initial folder
    std::string name;     // initial file name
    bool confirmOverwrite = false;
};

// The font dialog of the text commands: a face name and the bold and italic flags. Only
// scalable fonts are offered; the name is kept as chosen even where the machine would draw
// it with a substitute.
struct TextFontChoice {
    std::string name;
    bool bold = false;
    bool italic = false;
};

// What the print setup dialog chooses: the orientation, the paper (its size given upright)
// and the margins of the page as it lies, all in points (1/72 inch). A size of zero leaves
// the printer's own paper, and margins below zero leave the printer's own margins.
struct PageSetupChoice {
    bool landscape = false;
    double paperWidthPt = 0, paperHeightPt = 0;
    double marginLeftPt = -1, marginTopPt = -1, marginRightPt = -1, marginBottomPt = -1;
};

class Dialogs {
public:
    virtual ~Dialogs() = default;
    virtual MsgResult Message(const std::string& text, MsgButtons buttons = MsgButtons::Ok,
                              const std::string& title = "") = 0;
    // One-line input box; nothing on Cancel.
    virtual std::optional<std::string> Input(const std::string& prompt, const std::string& title,
                                             const std::string& value) = 0;
    // Full path chosen, nothing on Cancel.
    virtual std::optional<std::string> OpenFile(const FileDialogRequest& r) = 0;
    virtual std::optional<std::string> SaveFile(const FileDialogRequest& r) = 0;
    virtual std::optional<FontSpec> ChooseFont(const FontSpec& current) = 0;
    // The text font dialog, opened on `preset`; nothing on Cancel.
    virtual std::optional<TextFontChoice> ChooseTextFont(const TextFontChoice& preset) = 0;
    virtual std::optional<Colour> ChooseColour(Colour current) = 0;
    // Print setup, opened on `current`: the orientation and paper chosen, nothing on Cancel.
    virtual std::optional<PageSetupChoice> PrintSetup(const PageSetupChoice& current) = 0;
    virtual void SetClipboardText(const std::string& text) = 0;
    virtual void SetBusy(bool busy) = 0;
};

}  // namespace vantrel
