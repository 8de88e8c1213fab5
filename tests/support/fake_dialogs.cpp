/*
 * Answers each dialog from the front of its own scripted queue and records what was asked, so a
 * test queues answers before driving the program and reads the messages, prompts and file requests
 * afterwards.
 */
#include "support/fake_dialogs.h"

#include <algorithm>

namespace vantrel::test {

namespace {
// Pops and returns the front answer; an empty queue yields the fallback, so an unscripted dialog
// acts as if cancelled instead of failing.
template <class T>
T Take(std::deque<T>& q, T fallback) {
    if (q.empty()) return fallback;
    T v = q.front();
    q.pop_front();
    return v;
}
}  // namespace

bool FakeDialogs::Shown(const std::string& text) const {
    return std::find(messages.begin(), messages.end(), text) != messages.end();
}

// The message and its buttons are stored before onMessage runs, so a handler already finds this
// message in messages.
MsgResult FakeDialogs::Message(const std::string& text, MsgButtons buttons, const std::string&) {
    messages.push_back(text);
    this->buttons.push_back(buttons);
    if (onMessage) onMessage(text);
    // An unscripted Yes/No or Yes/No/Cancel box answers No; any other box answers Ok.
    MsgResult fallback = (buttons == MsgButtons::YesNo || buttons == MsgButtons::YesNoCancel)
                             ? MsgResult::No
                             : MsgResult::Ok;
    return Take(messageAnswers, fallback);
}

std::optional<std::string> FakeDialogs::Input(const std::string& prompt, const std::string&,
                                              const std::string&) {
    inputPrompts.push_back(prompt);
    return Take(inputAnswers, std::optional<std::string>{});
}

std::optional<std::string> FakeDialogs::OpenFile(const FileDialogRequest& r) {
    openRequests.push_back(r);
    return Take(openAnswers, std::optional<std::string>{});
}

std::optional<std::string> FakeDialogs::SaveFile(const FileDialogRequest& r) {
    saveRequests.push_back(r);
    return Take(saveAnswers, std::optional<std::string>{});
}

std::optional<FontSpec> FakeDialogs::ChooseFont(const FontSpec&) {
    return Take(fontAnswers, std::optional<FontSpec>{});
}

std::optional<TextFontChoice> FakeDialogs::ChooseTextFont(const TextFontChoice& preset) {
    textFontPresets.push_back(preset);
    return Take(textFontAnswers, std::optional<TextFontChoice>{});
}

std::optional<Colour> FakeDialogs::ChooseColour(Colour) {
    return Take(colourAnswers, std::optional<Colour>{});
}

std::optional<PageSetupChoice> FakeDialogs::PrintSetup(const PageSetupChoice& current) {
    printSetupPresets.push_back(current);
    return Take(printSetupAnswers, std::optional<PageSetupChoice>{});
}

void FakeDialogs::SetClipboardText(const std::string& text) {
    // The count tells a test that the same text was written twice apart from it being written
    // once.
    clipboard = text;
    ++clipboardWrites;
}

}  // namespace vantrel::test
