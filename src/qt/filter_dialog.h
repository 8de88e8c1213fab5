#pragma once
// The filter / Change Properties window: a modeless dialog over the program's FilterForm.
// Every user action goes to one handler of the core; afterwards the dialog mirrors the form
// (caption, layer list, setting boxes, shown or hidden) and tells its owner, which refreshes
// the main window (the function, the caption and the drawing may have changed).
#include <QDialog>
#include <array>
#include <cstdint>
#include <functional>

#include "core/vary.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QMenuBar;
class QPushButton;

namespace vantrel::qt {

class FilterDialog : public QDialog {
public:
    // `changed` runs after every handler the dialog has called.
    FilterDialog(Vary& v, QWidget* owner, std::function<void()> changed);

    // Mirrors v.frmfilter into the widgets and shows or hides the window as its Visible says.
    // The main window calls it after each of its own events (the WF button and Edits > Change
    // open the window through the core).
    void Refresh();

protected:
    void reject() override;                    // Esc outside the layer list does nothing
    void closeEvent(QCloseEvent* e) override;  // the close box cancels, as Cancel does
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void After();

    Vary& v_;
    std::function<void()> changed_;
    QMenuBar* menu_;
    QListWidget* list_;
    QLabel* heading_;
    std::array<QLabel*, 4> labels_{};
    std::array<QLineEdit*, 4> boxes_{};
    QPushButton* accept_;
    QPushButton* cancel_;
    std::uint32_t shownRevision_ = 0;
    bool placed_ = false;
};

}  // namespace vantrel::qt
