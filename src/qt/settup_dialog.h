#pragma once
// The Interface Color Scheme window: a modeless tool window over the program's SettupForm.
// Its three labels choose the interface colours through the core; after each change the
// owner is told so it can repaint its own widgets in the new colours.
#include <QDialog>
#include <functional>

#include "core/vary.h"

class QLabel;
class QLineEdit;

namespace vantrel::qt {

class SettupDialog : public QDialog {
public:
    // `changed` runs after every change of the interface colours or of the window's visibility.
    SettupDialog(Vary& v, QWidget* owner, std::function<void()> changed);

    // Mirrors the window state (colours, shown or hidden) into the widgets.
    void Refresh();

protected:
    void reject() override;                      // Esc
    void closeEvent(QCloseEvent* e) override;    // the close box
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void LabelClicked(void (*handler)(Vary&));
    void FitFontToLabels();

    Vary& v_;
    std::function<void()> changed_;
    QLineEdit* text1_;
    QLabel* label1_;
    QLabel* label2_;
    QLabel* label3_;
    QLabel* label4_;
};

}  // namespace vantrel::qt
