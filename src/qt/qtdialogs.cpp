#include "qt/qtdialogs.h"

#include <limits>

#include <QApplication>
#include <QClipboard>
#include <QColorDialog>
#include <QFileDialog>
#include <QFontDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPageLayout>
#include <QPageSetupDialog>
#include <QPrinter>

namespace vantrel::qt {
namespace {

constexpr const char* kProgramTitle = "Vantrel";

QString Title(const std::string& title) {
    return title.empty() ? QString(kProgramTitle) : QString::fromStdString(title);
}

std::optional<std::string> RunFileDialog(QWidget* parent, const FileDialogRequest& r, bool save) {
    QFileDialog d(parent, QString::fromStdString(r.title), QString::fromStdString(r.folder),
                  QString::fromStdString(QtFilter(r.filter)));
    d.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    d.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    if (save && !r.confirmOverwrite) d.setOption(QFileDialog::DontConfirmOverwrite, true);
    // A name typed without an extension gets the filter's, as "plan1" becomes "plan1.vx9".
    if (save) {
        const auto star = r.filter.find("*.");
        if (star != std::string::npos) {
            const auto end = r.filter.find_first_of(";|) ", star + 2);
            const std::string ext = r.filter.substr(star + 2, end == std::string::npos ? end : end - star - 2);
            if (!ext.empty() && ext.find('*') == std::string::npos) d.setDefaultSuffix(QString::fromStdString(ext));
        }
    }
    if (!r.name.empty()) d.selectFile(QString::fromStdString(r.name));
    if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty()) return std::nullopt;
    return d.selectedFiles().first().toStdString();
}

// The window as it is once a dialog has closed over it: painted again where the dialog was,
// before the work the answer starts (an import, a save) keeps the event loop waiting.
void PaintOverClosedDialog(QWidget* parent) {
    if (QWidget* window = parent ? parent->window() : nullptr; window && window->isVisible())
        window->repaint();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

}  // namespace

std::string QtFilter(const std::string& filter) {
    std::string out;
    std::size_t pos = 0;
    while (pos < filter.size()) {
        const auto bar = filter.find('|', pos);
        const std::string name = filter.substr(pos, bar == std::string::npos ? bar : bar - pos);
        std::string pattern;
        if (bar == std::string::npos) {
            pos = filter.size();
        } else {
            const auto next = filter.find('|', bar + 1);
            pattern = filter.substr(bar + 1, next == std::string::npos ? next : next - bar - 1);
            pos = next == std::string::npos ? filter.size() : next + 1;
        }
        if (!out.empty()) out += ";;";
        out += name;
        if (!pattern.empty() && name.find(pattern) == std::string::npos)
            out += " (" + pattern + ")";
    }
    return out;
}

MsgResult QtDialogs::Message(const std::string& text, MsgButtons buttons, const std::string& title) {
    QMessageBox box(QMessageBox::NoIcon, Title(title), QString::fromStdString(text),
                    QMessageBox::NoButton, parent_);
    switch (buttons) {
        case MsgButtons::Ok: box.setStandardButtons(QMessageBox::Ok); break;
        case MsgButtons::OkCancel: box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel); break;
        case MsgButtons::YesNo: box.setStandardButtons(QMessageBox::Yes | QMessageBox::No); break;
        case MsgButtons::YesNoCancel:
            box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
            break;
    }
    switch (box.exec()) {
        case QMessageBox::Yes: return MsgResult::Yes;
        case QMessageBox::No: return MsgResult::No;
        case QMessageBox::Cancel: return MsgResult::Cancel;
        case QMessageBox::Ok: return MsgResult::Ok;
        default:
            // Closed with Escape or the close box: Cancel where offered, else the only answer.
            if (buttons == MsgButtons::YesNo) return MsgResult::No;
            return buttons == MsgButtons::Ok ? MsgResult::Ok : MsgResult::Cancel;
    }
}

std::optional<std::string> QtDialogs::Input(const std::string& prompt, const std::string& title,
                                            const std::string& value) {
    QInputDialog d(parent_);
    d.setWindowTitle(Title(title));
    d.setLabelText(QString::fromStdString(prompt));
    d.setInputMode(QInputDialog::TextInput);
    d.setTextEchoMode(QLineEdit::Normal);
    d.setTextValue(QString::fromStdString(value));
    // The box takes what a text holds: the commands bound what they keep (and say when they
    // cut it), never the line edit's own limit of 32,767 characters, which cuts without a word.
    if (auto* line = d.findChild<QLineEdit*>()) line->setMaxLength(std::numeric_limits<int>::max());
    if (d.exec() != QDialog::Accepted) return std::nullopt;
    return d.textValue().toStdString();
}

std::optional<std::string> QtDialogs::OpenFile(const FileDialogRequest& r) {
    auto chosen = RunFileDialog(parent_, r, false);  // the dialog is gone on return
    if (chosen) PaintOverClosedDialog(parent_);
    return chosen;
}

std::optional<std::string> QtDialogs::SaveFile(const FileDialogRequest& r) {
    auto chosen = RunFileDialog(parent_, r, true);
    if (chosen) PaintOverClosedDialog(parent_);
    return chosen;
}

std::optional<FontSpec> QtDialogs::ChooseFont(const FontSpec& current) {
    QFont start(QString::fromStdString(current.name));
    start.setPointSizeF(current.size > 0 ? current.size : 8.25);
    start.setItalic(current.italic);
    start.setUnderline(current.underline);
    bool ok = false;
    const QFont f = QFontDialog::getFont(&ok, start, parent_);
    if (!ok) return std::nullopt;
    FontSpec chosen;
    // The name the user chose, never a substitute the machine would draw with.
    chosen.name = f.family().toStdString();
    chosen.size = f.pointSizeF();
    chosen.italic = f.italic();
    chosen.underline = f.underline();
    return chosen;
}

std::optional<TextFontChoice> QtDialogs::ChooseTextFont(const TextFontChoice& preset) {
    QFont start(QString::fromStdString(preset.name));
    start.setBold(preset.bold);
    start.setItalic(preset.italic);
    bool ok = false;
    // Scalable fonts only: texts are drawn at any size the zoom asks for.
    const QFont f = QFontDialog::getFont(&ok, start, parent_, QString(),
                                         QFontDialog::ScalableFonts);
    if (!ok) return std::nullopt;
    TextFontChoice chosen;
    // The family the user picked in the list, never the substitute the machine draws with.
    chosen.name = f.family().toStdString();
    chosen.bold = f.bold();
    chosen.italic = f.italic();
    return chosen;
}

std::optional<Colour> QtDialogs::ChooseColour(Colour current) {
    const QColor c = QColorDialog::getColor(
        QColor(current & 0xFF, (current >> 8) & 0xFF, (current >> 16) & 0xFF), parent_);
    if (!c.isValid()) return std::nullopt;
    return static_cast<Colour>(c.red() | (c.green() << 8) | (c.blue() << 16));
}

std::optional<PageSetupChoice> QtDialogs::PrintSetup(const PageSetupChoice& current) {
    QPrinter printer;
    if (current.paperWidthPt > 0 && current.paperHeightPt > 0)
        printer.setPageSize(
            QPageSize(QSizeF(current.paperWidthPt, current.paperHeightPt), QPageSize::Point));
    printer.setPageOrientation(current.landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    if (current.marginLeftPt >= 0 && current.marginTopPt >= 0 && current.marginRightPt >= 0 &&
        current.marginBottomPt >= 0)
        printer.setPageMargins(QMarginsF(current.marginLeftPt, current.marginTopPt,
                                         current.marginRightPt, current.marginBottomPt),
                               QPageLayout::Point);
    QPageSetupDialog d(&printer, parent_);
    if (d.exec() != QDialog::Accepted) return std::nullopt;
    PageSetupChoice chosen;
    chosen.landscape = printer.pageLayout().orientation() == QPageLayout::Landscape;
    const QSizeF paper = printer.pageLayout().pageSize().size(QPageSize::Point);
    chosen.paperWidthPt = paper.width();
    chosen.paperHeightPt = paper.height();
    const QMarginsF margins = printer.pageLayout().margins(QPageLayout::Point);
    chosen.marginLeftPt = margins.left();
    chosen.marginTopPt = margins.top();
    chosen.marginRightPt = margins.right();
    chosen.marginBottomPt = margins.bottom();
    return chosen;
}

void QtDialogs::SetClipboardText(const std::string& text) {
    if (auto* cb = QApplication::clipboard()) cb->setText(QString::fromStdString(text));
}

void QtDialogs::SetBusy(bool busy) {
    if (!busy) {
        QApplication::restoreOverrideCursor();
        return;
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The window system shows the cursor only once the request reaches it: send it now, not
    // when the long work is over. No input is handled meanwhile.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

}  // namespace vantrel::qt
