#pragma once
// Message boxes, input boxes, file, font, colour and page dialogs, the clipboard and the busy
// cursor, with Qt's standard dialogs.
#include "platform/dialogs.h"

class QWidget;

namespace vantrel::qt {

class QtDialogs : public Dialogs {
public:
    void SetParent(QWidget* parent) { parent_ = parent; }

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
    void SetBusy(bool busy) override;

private:
    QWidget* parent_ = nullptr;
};

// "Name (*.ext)|*.ext|Other|*.o" as Qt's "Name (*.ext);;Other (*.o)".
std::string QtFilter(const std::string& filter);

}  // namespace vantrel::qt
