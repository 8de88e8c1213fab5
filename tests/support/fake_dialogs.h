#pragma once
// Dialogs that answer from a script and record everything shown.
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/dialogs.h"

namespace vantrel::test {

class FakeDialogs : public Dialogs {
public:
    // Scripted answers, taken front first. An empty queue answers Ok / Cancel / nothing.
    std::deque<MsgResult> messageAnswers;
    std::deque<std::optional<std::string>> inputAnswers;
    std::deque<std::optional<std::string>> openAnswers;
    std::deque<std::optional<std::string>> saveAnswers;
    std::deque<std::optional<FontSpec>> fontAnswers;
    std::deque<std::optional<TextFontChoice>> textFontAnswers;
    std::deque<std::optional<Colour>> colourAnswers;
    std::deque<std::optional<PageSetupChoice>> printSetupAnswers;
    std::vector<PageSetupChoice> printSetupPresets;  // what each setup dialog opened on

    // What was shown.
    std::vector<std::string> messages;
    std::vector<MsgButtons> buttons;  // the buttons of each message, beside it
    std::vector<std::string> inputPrompts;
    std::vector<FileDialogRequest> openRequests, saveRequests;
    std::vector<TextFontChoice> textFontPresets;  // what each text font dialog opened on
    std::string clipboard;
    int clipboardWrites = 0;
    int busyDepth = 0;

    // Run as each message box comes up, before it is answered (to look at the screen then).
    std::function<void(const std::string&)> onMessage;

    bool Shown(const std::string& text) const;

    MsgResult Message(const std::string& text, MsgButtons buttons, const std::string& title) override;
    std::optional<std::string> Input(const std::string& prompt, const std::string& title,
                                     const std::string& value) override;
    std::optional<std::string> OpenFile(const FileDialogRequest& r) override;
    std::optional<std::string> SaveFile(const FileDialogRequest& r) override;
    std::optional<FontSpec> ChooseFont(const FontSpec& current) override;
    std::optional<TextFontChoice> ChooseTextFont(const TextFontChoice& preset) override;
    std::optional<Colour> ChooseColour(Colour current) override;
    std::optional<PageSetupChoice> PrintSetup(const PageSetupChoice& current) override;
    void SetClipboardText(const std::string& text) override;
    void SetBusy(bool busy) override { busyDepth += busy ? 1 : -1; }
};

}  // namespace vantrel::test
