#pragma once
// The help window: a modeless tool window over the program's HelpForm, with the topic box,
// the text box and the Print Vantrel Help menu.
#include <QDialog>
#include <functional>

#include "core/vary.h"

class QComboBox;
class QPlainTextEdit;
class QAction;
class QMenuBar;

namespace vantrel::qt {

class HelpWindow : public QDialog {
public:
    // `changed` runs after every event that changed the program's state.
    HelpWindow(Vary& v, QWidget* owner, std::function<void()> changed);
    ~HelpWindow() override;

    // Mirrors the window state (texts, list, colours, shown or hidden) into the widgets.
    void Refresh();

    QComboBox* Topics() const { return combo1_; }
    QPlainTextEdit* Text() const { return text1_; }
    QAction* PrintAction() const { return print_; }

protected:
    void reject() override;                    // Esc on the window itself
    void closeEvent(QCloseEvent* e) override;  // the close box destroys the window
    bool eventFilter(QObject* watched, QEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;  // the boxes follow the window's size

private:
    void After();
    void PlaceControls();

    Vary& v_;
    std::function<void()> changed_;
    QComboBox* combo1_;
    QPlainTextEdit* text1_;
    QAction* print_;
    QMenuBar* bar_ = nullptr;
    int shownRevision_ = -1;
    bool refreshing_ = false;
};

}  // namespace vantrel::qt
