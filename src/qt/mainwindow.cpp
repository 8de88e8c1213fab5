/*
 * Qt main window that mirrors the program's MainForm (v_.frm). Controls are built from name tables
 * into controls_, and menus from kMenuBar into actions_. Every widget event calls one core handler
 * and then Sync. Sync copies the form into the widgets (window, boxes, labels, buttons, combo,
 * list, menus, focus), refreshes the filter, setup and help windows, repaints the drawing area and
 * then acts on the core's requests. Geometry comes from v_.Layout in twips, converted at Dpi.
 * RunProgram sizes the drawing surface from the screen, creates the program state, printer and
 * window, and runs Qt's event loop.
 */
#include "qt/mainwindow.h"

#include <algorithm>

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFrame>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QStandardPaths>
#include <QTimer>
#include <clocale>
#include <limits>
#include <cmath>

#include "app/engine.h"
#include "app/events.h"
#include "wiring/events.h"
#include "wiring/menus.h"
#include "core/view.h"
#include "files/files.h"
#include "wiring/selectlist.h"
#include "qt/filter_dialog.h"
#include "qt/qtdialogs.h"
#include "qt/qtprinter.h"
#include "qt/qtsurface.h"
#include "qt/help_window.h"
#include "qt/settup_dialog.h"
#include "qt/widgets.h"
#include "settings/settings.h"
#include "qt/convert.h"

namespace vantrel::qt {
namespace {

// Shows the program's selection (or caret) of a box on its widget, leaving the widget alone
// when it already shows it.
void ApplySelection(QLineEdit* w, const TextBox& b) {
    // Positions are clamped to the shown text. Example: text of 5 characters, SelStart 7,
    // SelLength 3 gives start 5 and length 0, so only the caret is placed, at the end.
    const int size = static_cast<int>(w->text().size());
    const int start = std::clamp(b.SelStart, 0, size);
    const int length = std::clamp(b.SelLength, 0, size - start);
    if (length > 0) {
        // Sync runs after every event, mouse moves included, so an unchanged selection or caret is
        // not set again.
        if (w->selectionStart() != start || w->selectionLength() != length)
            w->setSelection(start, length);
        return;
    }
    if (w->cursorPosition() != start) w->setCursorPosition(start);
}

// Turns 0x00BBGGRR into a CSS "#rrggbb". Example: 0x00FF8000 has red 0x00, green 0x80 and blue
// 0xFF, giving "#0080ff".
QString Css(Colour c) {
    return QString("#%1%2%3")
        .arg(c & 0xFF, 2, 16, QChar('0'))
        .arg((c >> 8) & 0xFF, 2, 16, QChar('0'))
        .arg((c >> 16) & 0xFF, 2, 16, QChar('0'));
}

// The member pointer lets one table both create a button and later read its state from the form in
// SyncBoxesLabelsButtons.
struct ButtonDef {
    const char* name;
    Button MainForm::*state;
    const char* tip;
};

// The buttons of the main window with their tool tips.
const ButtonDef kButtons[] = {
    {"funkli", &MainForm::funkli, "Draw a line."},
    {"funkc2", &MainForm::funkc2, "Draw a circle defined by 2 points."},
    {"funkc3", &MainForm::funkc3, "Draw a circle defined by 3 points."},
    {"funka2", &MainForm::funka2, "Draw an arc defined by the center and each end."},
    {"funka3", &MainForm::funka3, "Draw an arc defined by 3 points on the arc."},
    {"funkcv", &MainForm::funkcv, "Draw a series of tangent arcs."},
    {"funkel", &MainForm::funkel, "Draw an ellipse."},
    {"funkpt", &MainForm::funkpt, "Draw a point."},
    {"funkpo", &MainForm::funkpo, "Draw a polygon."},
    {"funkta", &MainForm::funkta, "Draw a line tangent to 2 arcs or circles."},
    {"funktp", &MainForm::funktp, "Place a line of text."},
    {"funkte", &MainForm::funkte, "Edit a line of text."},
    {"funkdo", &MainForm::funkdo, "Place a linear dimension."},
    {"funkdr", &MainForm::funkdr, "Place a radial dimension."},
    {"funkda", &MainForm::funkda, "Place an angular dimension."},
    {"funkdl", &MainForm::funkdl, "Place a leader(arrow)."},
    {"funkos", &MainForm::funkos, "Select an object by clicking near it."},
    {"funkws", &MainForm::funkws, "Select an object(s) by placing a window around it."},
    {"funkwf", &MainForm::funkwf, "Select with a window filtered by properties."},
    {"funksl", &MainForm::funksl, "Select the last object(s) created."},
    {"Command1", &MainForm::Command1, "Snap to a percentage of an object."},
    {"Command2", &MainForm::Command2, "Snap tangent to an arc, circle or ellipse."},
    {"Command3", &MainForm::Command3, "Snap perpendicular to an object."},
    {"Command4", &MainForm::Command4, "Snap to the intersection of (2) objects."},
    {"Command5", &MainForm::Command5, "Snap to the midpoint of an object."},
    {"Command6", &MainForm::Command6, "Snap to an object."},
    {"Command7", &MainForm::Command7, "Snap to a point."},
    {"Command8", &MainForm::Command8, "Turn Cursor Free On/Off."},
    {"Command9", &MainForm::Command9, "Turn Blank Line On/Off."},
    {"Command22", &MainForm::Command22, ""},
    {"Command42", &MainForm::Command42, ""},
    {"Command43", &MainForm::Command43, ""},
    {"Command44", &MainForm::Command44, ""},
};

struct BoxDef {
    const char* name;
    TextBox MainForm::*state;
    const char* tip;
};

// Status boxes, built as ProgramBox of kind Status and synced from the same member pointers.
const BoxDef kStatusBoxes[] = {
    {"angle", &MainForm::angle,
     "Click to change ortho angle. Enter \"m\" to match an existing angle."},
    {"textrot", &MainForm::textrot, ""},
    {"assrot", &MainForm::assrot,
     "Click to change associate rotation. Enter \"m\" to match an existing angle."},
    {"hatrot", &MainForm::hatrot, "Click to change hatch rotation."},
    {"snapper", &MainForm::snapper, ""},
};

struct LabelDef {
    const char* name;
    Label MainForm::*state;
};

// Clickable labels; snaplab is among them and gets its tool tip after creation.
const LabelDef kLabels[] = {
    {"Label1", &MainForm::Label1},   {"Label2", &MainForm::Label2},
    {"Label3", &MainForm::Label3},   {"Label4", &MainForm::Label4},
    {"Label5", &MainForm::Label5},   {"Label6", &MainForm::Label6},
    {"Label7", &MainForm::Label7},   {"Label13", &MainForm::Label13},
    {"Label17", &MainForm::Label17}, {"snaplab", &MainForm::snaplab},
};

constexpr const char* kSnapIndicatorTip = "Indicates which snap is on.";

// Qt restyles a widget and its children at every style sheet set, even an unchanged one, and
// the window is refreshed after every event (mouse moves included): set only what changed.
void SetSheet(QWidget* w, const QString& sheet) {
    if (w->styleSheet() != sheet) w->setStyleSheet(sheet);
}

}  // namespace

// Rounds to the nearest pixel, halves away from zero. Example: 1440 twips at 96 dpi is 96 pixels,
// and 730 twips is 48.67, giving 49.
int TwipsToPixels(double twips, double dpi) {
    return static_cast<int>(std::lround(twips * dpi / kTwipsPerInch));
}

// Left unrounded; callers truncate when they need whole twips.
double PixelsToTwips(double pixels, double dpi) { return pixels * kTwipsPerInch / dpi; }

MainWindow::MainWindow(Vary& v, QtSurface& surface) : v_(v), surface_(surface) {
    central_ = new QWidget(this);
    setCentralWidget(central_);
    central_->setAutoFillBackground(true);
    BuildControls();
    BuildMenus();
    // The surface calls this whenever its picture changes, so the drawing area repaints without
    // waiting for a Sync.
    surface_.changed = [this] {
        if (pic_) pic_->update();
    };
    // The control that really holds the keyboard: a click in the drawing area takes it there
    // before the program's handler runs, which may send it on (to the entry box, say) even
    // where the program's own record of the focus names the same box as before.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (!now) return;
        // isAncestorOf maps a focused inner widget, such as the combo's line edit, to its
        // control's name.
        for (const auto& [name, w] : controls_)
            if (w == now || w->isAncestorOf(now)) appliedFocus_ = name;
    });
    // Made after the controls; each secondary window calls Sync after its own handlers, so the
    // main window follows their changes.
    filter_ = std::make_unique<FilterDialog>(v_, this, [this] { Sync(); });
    settup_ = std::make_unique<SettupDialog>(v_, this, [this] { Sync(); });
    help_ = std::make_unique<HelpWindow>(v_, this, [this] { Sync(); });
}

// The surface outlives this window in RunProgram, so the callback that captures `this` is cleared
// here.
MainWindow::~MainWindow() { surface_.changed = nullptr; }

// Falls back to 96 dots per inch when the window reports no resolution.
double MainWindow::Dpi() const { return logicalDpiX() > 0 ? logicalDpiX() : 96.0; }

void MainWindow::BuildControls() {
    auto after = [this] { Sync(); };

    pic_ = new PicArea(v_, surface_, after, central_);
    controls_["pic1"] = pic_;

    auto* entry = new ProgramBox(v_, ProgramBox::Kind::Entry, "entry", v_.frm.entry, after, central_);
    controls_["entry"] = entry;
    for (const BoxDef& b : kStatusBoxes) {
        auto* box = new ProgramBox(v_, ProgramBox::Kind::Status, b.name, v_.frm.*b.state, after,
                                   central_);
        box->setToolTip(b.tip);
        controls_[b.name] = box;
    }
    controls_["setts"] =
        new ProgramBox(v_, ProgramBox::Kind::Pen, "setts", v_.frm.setts, after, central_);

    for (const LabelDef& l : kLabels) {
        const std::string name = l.name;
        auto* label = new ClickLabel(
            [this, name] {
                // StatusLabelClick returns false when it changed nothing, and then no Sync runs.
                if (StatusLabelClick(v_, name)) Sync();
            },
            central_);
        label->setObjectName(l.name);
        controls_[l.name] = label;
    }
    controls_["snaplab"]->setToolTip(kSnapIndicatorTip);

    for (const ButtonDef& b : kButtons) {
        auto* button = new QPushButton(central_);
        button->setObjectName(b.name);
        button->setToolTip(b.tip);
        // Buttons never take the keyboard, so clicking one leaves the focus in the entry box or
        // drawing area.
        button->setFocusPolicy(Qt::NoFocus);
        const std::string name = b.name;
        connect(button, &QPushButton::clicked, this, [this, name] {
            ButtonClick(v_, name);
            Sync();
        });
        controls_[b.name] = button;
    }

    auto* combo = new QComboBox(central_);
    combo->setObjectName("Combo3");
    combo->setEditable(true);
    combo->setInsertPolicy(QComboBox::NoInsert);
    // A layer name may be as long as a text: the program bounds it and says so, never the
    // line edit's own limit of 32,767 characters, which would cut without a word.
    combo->lineEdit()->setMaxLength(std::numeric_limits<int>::max());
    // Index and text are copied into the form before Combo3Click, which reads them.
    connect(combo, &QComboBox::activated, this, [this, combo](int i) {
        v_.frm.Combo3.ListIndex = i;
        v_.frm.Combo3.Text = combo->itemText(i).toStdString();
        Combo3Click(v_);
        Sync();
    });
    // textEdited fires only for the user's typing, not for setEditText in SyncCombo, so syncing
    // never writes back into the form.
    connect(combo->lineEdit(), &QLineEdit::textEdited, this,
            [this](const QString& t) { v_.frm.Combo3.Text = t.toStdString(); });
    // While the box has the focus Qt hands its keys to the line edit directly, past any
    // filter of the line edit: watch both.
    combo->installEventFilter(this);
    combo->lineEdit()->installEventFilter(this);
    controls_["Combo3"] = combo;

    auto* list = new QListWidget(central_);
    list->setObjectName("List1");
    connect(list, &QListWidget::itemClicked, this, [this, list](QListWidgetItem* item) {
        v_.frm.List1.ListIndex = list->row(item);
        FilesListClick(v_);
        Sync();
    });
    controls_["List1"] = list;

    for (const char* name : {"Line1", "Line2"}) {
        auto* line = new QFrame(central_);
        line->setObjectName(name);
        line->setFrameShape(QFrame::HLine);
        controls_[name] = line;
    }
}

void MainWindow::BuildMenus() {
    QMenu* top = nullptr;
    QMenu* sub = nullptr;
    // kMenuBar is a flat list with a level on each entry; an entry has children exactly when the
    // next entry's level is deeper.
    for (int i = 0; i < kMenuBarSize; ++i) {
        const MenuEntry& e = kMenuBar[i];
        const std::string name(e.name);
        const bool hasChildren = i + 1 < kMenuBarSize && kMenuBar[i + 1].level > e.level;
        const QString caption = QString::fromUtf8(e.caption.data(), e.caption.size());
        if (e.level == 0) {
            sub = nullptr;
            // The Edits popup is kept off the bar; its level-1 entries go into it, and RunRequests
            // shows it at the mouse.
            if (name == kEditsPopup) {
                editsPopup_ = new QMenu(caption, this);
                top = editsPopup_;
                continue;
            }
            // A top-level entry without children becomes an action directly on the bar.
            if (!hasChildren) {
                QAction* a = menuBar()->addAction(caption);
                connect(a, &QAction::triggered, this, [this, h = e.handler] { RunMenuItem(h); });
                actions_[name] = a;
                top = nullptr;
                continue;
            }
            top = menuBar()->addMenu(caption);
            actions_[name] = top->menuAction();
            continue;
        }
        QMenu* parent = e.level == 1 ? top : sub;
        // Entries whose parent menu was not made, such as a level-2 entry with no submenu open,
        // are skipped.
        if (!parent) continue;
        // An entry without a form item is a separator, and SyncMenus skips it too.
        if (!e.item) {
            parent->addSeparator();
            continue;
        }
        if (hasChildren) {
            sub = parent->addMenu(caption);
            actions_[name] = sub->menuAction();
            continue;
        }
        // An item shows a check mark only while it carries one; the others show nothing
        // beside their caption (see SyncOnce).
        QAction* a = parent->addAction(caption);
        connect(a, &QAction::triggered, this, [this, h = e.handler] { RunMenuItem(h); });
        actions_[name] = a;
    }
}

void MainWindow::ClickMenu(const std::string& name) {
    // Triggering runs the same connected lambda as a user's click; an unknown name does nothing.
    if (QAction* a = MenuAction(name)) a->trigger();
}

void MainWindow::RunMenuItem(void (*handler)(Vary&)) {
    // Sync runs even for an entry without a handler.
    if (handler) handler(v_);
    Sync();
}

QWidget* MainWindow::Control(const std::string& name) const {
    auto it = controls_.find(name);
    return it == controls_.end() ? nullptr : it->second;
}

QAction* MainWindow::MenuAction(const std::string& name) const {
    auto it = actions_.find(name);
    return it == actions_.end() ? nullptr : it->second;
}

void MainWindow::Start(const std::string& commandLine) {
    setWindowTitle("Vantrel 10.0");
    // The third argument is twips per pixel, 15 at 96 dpi.
    FormLoad(v_, commandLine, kTwipsPerInch / Dpi());
    Sync();
}

void MainWindow::resizeEvent(QResizeEvent* e) {
    QMainWindow::resizeEvent(e);
    RunResize();
}

void MainWindow::changeEvent(QEvent* e) {
    QMainWindow::changeEvent(e);
    // Minimising or restoring the window keeps its size, so no resize event comes; the
    // program still takes it as one (it hides the help and the other secondary windows).
    if (e->type() == QEvent::WindowStateChange) RunResize();
}

void MainWindow::RunResize() {
    const double dpi = Dpi();
    // The screen's width is sent to the core; without a screen the window's own width stands in.
    const QScreen* screen = this->screen();
    const int screenWidth = screen ? screen->geometry().width() : width();
    // The frame size, title bar and border included, is sent in whole twips, truncated.
    FormResize(v_, static_cast<int>(PixelsToTwips(frameGeometry().width(), dpi)),
               static_cast<int>(PixelsToTwips(frameGeometry().height(), dpi)),
               static_cast<int>(PixelsToTwips(screenWidth, dpi)));
    ApplyLayout();
    Sync();
}

void MainWindow::ApplyLayout() {
    const double dpi = Dpi();
    for (const auto& [name, box] : v_.Layout) {
        QWidget* w = Control(name);
        // Layout names that have no control are skipped, and every control is at least 1 pixel
        // wide and high.
        if (!w) continue;
        w->setGeometry(TwipsToPixels(box.left, dpi), TwipsToPixels(box.top, dpi),
                       std::max(1, TwipsToPixels(box.width, dpi)),
                       std::max(1, TwipsToPixels(box.height, dpi)));
    }
    auto pic = v_.Layout.find("pic1");
    if (pic != v_.Layout.end()) {
        // The world window follows the area's new size at the same scale; the view rectangle
        // is then taken from it again.
        surface_.Resize(TwipsToPixels(pic->second.width, dpi), TwipsToPixels(pic->second.height, dpi));
        SetViewFromWorld(v_);
    }
}

void MainWindow::closeEvent(QCloseEvent* e) {
    // Set by RunRequests or an earlier accepted close, so a second close does not run FormUnload
    // again.
    if (ending_) {
        e->accept();
        return;
    }
    // A true result keeps the program open: the close is refused and the window refreshed to show
    // what FormUnload changed.
    if (FormUnload(v_)) {
        e->ignore();
        Sync();
        return;
    }
    ending_ = true;
    if (filter_) filter_->hide();
    if (settup_) settup_->hide();
    if (help_) help_->hide();
    e->accept();
}

bool MainWindow::eventFilter(QObject* watched, QEvent* e) {
    auto* combo = static_cast<QComboBox*>(Control("Combo3"));
    if (combo && (watched == combo || watched == combo->lineEdit())) {
        if (e->type() == QEvent::KeyPress) {
            auto* k = static_cast<QKeyEvent*>(e);
            // CharCode gives 0 for keys without a character code, and those go on to the box
            // untouched.
            if (const int ch = CharCode(k)) {
                // The key is not yet applied, so the core sees the text as it was before this key.
                v_.frm.Combo3.Text = combo->currentText().toStdString();
                Combo3KeyPress(v_, ch);
                if (ch == key::kEnter || ch == key::kEscape) {
                    Sync();
                    return true;
                }
                // Runs after the line edit has handled the key, so the form gets the text as it
                // stands with the key applied.
                QTimer::singleShot(0, this, [this, combo] {
                    v_.frm.Combo3.Text = combo->currentText().toStdString();
                });
            }
        } else if (e->type() == QEvent::FocusIn) {
            v_.Focus = "Combo3";
            // Both are set, so SyncFocus does not move the focus again to where it already is.
            appliedFocus_ = v_.Focus;
        } else if (e->type() == QEvent::FocusOut) {
            auto* f = static_cast<QFocusEvent*>(e);
            // Switching windows or opening the combo's own list is not leaving the box, so
            // Combo3LostFocus is not called for them.
            if (f->reason() != Qt::ActiveWindowFocusReason && f->reason() != Qt::PopupFocusReason) {
                Combo3LostFocus(v_);
                Sync();
            }
        }
    }
    return QMainWindow::eventFilter(watched, e);
}

void MainWindow::keyPressEvent(QKeyEvent* e) {
    // The window sees a key only while none of its controls has the focus; keys a control
    // leaves unhandled are not the window's.
    QWidget* focus = QApplication::focusWidget();
    if (focus && focus != this && focus != central_) {
        QMainWindow::keyPressEvent(e);
        return;
    }
    // Keys without a character code reach no handler, but the window still syncs.
    if (const int ch = CharCode(e)) FormKeyPress(v_, ch);
    Sync();
}

void MainWindow::SyncFocus() {
    // The focus moves only when the program names a new control, so Sync does not pull it back
    // after every event.
    if (v_.Focus == appliedFocus_) return;
    appliedFocus_ = v_.Focus;
    if (QWidget* w = Control(v_.Focus)) {
        w->setFocus(Qt::OtherFocusReason);
        if (auto* box = qobject_cast<QLineEdit*>(w)) {
            // The entry box's selection is applied after it takes the focus.
            if (v_.Focus == "entry") ApplySelection(box, v_.frm.entry);
        }
    }
}

void MainWindow::Sync() {
    // A handler run while the widgets are being refreshed (a focus change made here) asks for
    // one more round instead of refreshing inside this one.
    if (syncing_) {
        pending_ = true;
        return;
    }
    // At most three rounds; a request still pending after the third waits for the next Sync.
    for (int round = 0; round < 3; ++round) {
        pending_ = false;
        SyncOnce();
        if (!pending_) break;
    }
}

void MainWindow::SyncOnce() {
    // Only the form widgets are synced under the guard; the secondary windows and the requests run
    // outside it.
    syncing_ = true;
    SyncWindow();
    SyncBoxesLabelsButtons();
    SyncCombo();
    SyncList();
    SyncMenus();
    SyncFocus();
    syncing_ = false;

    if (filter_) filter_->Refresh();
    if (settup_) settup_->Refresh();
    if (help_) help_->Refresh();
    pic_->update();
    RunRequests();
}

void MainWindow::SyncWindow() {
    const MainForm& f = v_.frm;
    setWindowTitle(QString::fromStdString(f.Caption));
    SetSheet(central_, QString("QWidget#central { background: %1; }").arg(Css(f.BackColor)));
    central_->setObjectName("central");
    // The palette is compared first because setting it repaints; autoFillBackground paints with
    // it.
    if (central_->palette().color(QPalette::Window) != QColor(Css(f.BackColor))) {
        QPalette pal = central_->palette();
        pal.setColor(QPalette::Window, QColor(Css(f.BackColor)));
        central_->setPalette(pal);
    }
}

void MainWindow::SyncBoxesLabelsButtons() {
    const MainForm& f = v_.frm;
    auto syncBox = [this](const char* name, const TextBox& b) {
        // Every name comes from the tables that BuildControls used, so each lookup finds a widget.
        auto* w = static_cast<QLineEdit*>(Control(name));
        const QString t = QString::fromStdString(b.Text);
        if (w->text() != t) w->setText(t);
        ApplySelection(w, b);
        w->setVisible(b.Visible);
        w->setEnabled(b.Enabled);
        SetSheet(w, QString("background: %1; color: %2;").arg(Css(b.BackColor), Css(b.ForeColor)));
    };
    syncBox("entry", f.entry);
    for (const BoxDef& b : kStatusBoxes) syncBox(b.name, f.*b.state);
    syncBox("setts", f.setts);

    for (const LabelDef& l : kLabels) {
        auto* w = static_cast<QLabel*>(Control(l.name));
        const Label& s = f.*l.state;
        const QString caption = QString::fromStdString(s.Caption);
        if (w->text() != caption) w->setText(caption);
        w->setVisible(s.Visible);
        SetSheet(w, QString("color: %1; background: transparent;").arg(Css(s.ForeColor)));
    }
    for (const ButtonDef& b : kButtons) {
        auto* w = static_cast<QPushButton*>(Control(b.name));
        const Button& s = f.*b.state;
        const QString caption = QString::fromStdString(s.Caption);
        if (w->text() != caption) w->setText(caption);
        w->setVisible(s.Visible);
        w->setEnabled(s.Enabled);
        SetSheet(w, QString("background: %1; color: black;").arg(Css(s.BackColor)));
    }
}

void MainWindow::SyncCombo() {
    const MainForm& f = v_.frm;
    auto* combo = static_cast<QComboBox*>(Control("Combo3"));
    QStringList items;
    for (const auto& s : f.Combo3.Items) items << QString::fromStdString(s);
    QStringList current;
    for (int i = 0; i < combo->count(); ++i) current << combo->itemText(i);
    if (items != current) {
        combo->clear();
        combo->addItems(items);
    }
    SetSheet(combo, QString("QComboBox, QComboBox QLineEdit { background: %1; color: %2; }")
                             .arg(Css(f.Combo3.BackColor), Css(f.Combo3.ForeColor)));
    const QString comboText = QString::fromStdString(f.Combo3.Text);
    // The text is set only when it differs, so the caret is not moved while the user types.
    if (combo->currentText() != comboText) combo->setEditText(comboText);
}

void MainWindow::SyncList() {
    const MainForm& f = v_.frm;
    auto* list = static_cast<QListWidget*>(Control("List1"));
    QStringList lines;
    for (const auto& s : f.List1.Items) lines << QString::fromStdString(s);
    QStringList shown;
    for (int i = 0; i < list->count(); ++i) shown << list->item(i)->text();
    if (lines != shown) {
        list->clear();
        list->addItems(lines);
    }
    SetSheet(list, QString("background: %1; color: %2;")
                            .arg(Css(f.List1.BackColor), Css(f.List1.ForeColor)));
    // An index of -1 or past the end leaves the current row as it is.
    if (f.List1.ListIndex >= 0 && f.List1.ListIndex < list->count())
        list->setCurrentRow(f.List1.ListIndex);
}

void MainWindow::SyncMenus() {
    for (int i = 0; i < kMenuBarSize; ++i) {
        const MenuEntry& e = kMenuBar[i];
        if (!e.item) continue;
        QAction* a = MenuAction(std::string(e.name));
        if (!a) continue;
        const MenuItem& m = v_.frm.*e.item;
        // An empty caption in the form falls back to the table's caption.
        const std::string caption = m.Caption.empty() ? std::string(e.caption) : m.Caption;
        a->setText(QString::fromStdString(caption));
        // Submenu entries never get a check mark; an item is checkable only while it is checked.
        if (!a->menu()) {
            a->setCheckable(m.Checked);
            a->setChecked(m.Checked);
        }
        a->setEnabled(m.Enabled);
        a->setVisible(m.Visible);
    }
}

void MainWindow::RunRequests() {
    if (v_.PopupEditsMenu) {
        // Cleared first, so the popup opens once per request.
        v_.PopupEditsMenu = false;
        const double dpi = Dpi();
        const QPoint corner(TwipsToPixels(v_.MouseX, dpi), TwipsToPixels(v_.MouseY, dpi));
        editsPopup_->adjustSize();
        // The popup's right edge lands at the mouse. Example: MouseX 1500 twips at 96 dpi is 100
        // pixels, so a popup 150 pixels wide starts 50 pixels left of the area's edge.
        const QPoint at = central_->mapToGlobal(corner) - QPoint(editsPopup_->sizeHint().width(), 0);
        editsPopup_->popup(at);
    }
    if (v_.EndProgram && !ending_) {
        // Set before close() so that closeEvent accepts without asking FormUnload again.
        ending_ = true;
        if (filter_) filter_->hide();
        if (settup_) settup_->hide();
        if (help_) help_->hide();
        close();
        QCoreApplication::exit(0);
    }
}

int RunProgram(int argc, char** argv) {
    QApplication app(argc, argv);
    // Qt sets the C library's numeric locale from the user's; the program's numbers read and
    // print with the point whatever it is (the separator shown comes from QLocale below).
    std::setlocale(LC_NUMERIC, "C");
    QtDialogs dialogs;

    // The designed drawing area fills the screen right of the side column and below the
    // button rows; the start view is its size in twips.
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Without a screen, 1280 by 800 pixels at 96 dpi is assumed.
    const QRect avail = screen ? screen->availableGeometry() : QRect(0, 0, 1280, 800);
    const double dpi = screen ? screen->logicalDotsPerInchX() : 96.0;
    const double widthTwips = PixelsToTwips(avail.width(), dpi);
    const double heightTwips = PixelsToTwips(avail.height(), dpi);
    // Each size is at least one inch. Example: 1920 by 1040 pixels at 96 dpi gives 28800 − 2775 =
    // 26025 twips (1735 pixels) by 15600 − 1600 = 14000 twips (933 pixels).
    const double picWidth = std::max(1440.0, widthTwips - 2535 - 240);
    const double picHeight = std::max(1440.0, heightTwips - 1600);
    QtSurface surface(TwipsToPixels(picWidth, dpi), TwipsToPixels(picHeight, dpi));
    // The world window starts at the origin with the area's size in twips, so the start view shows
    // one unit per twip.
    surface.SetWorldWindow(
        WorldWindow{0, 0, static_cast<float>(picWidth), static_cast<float>(picHeight)});

    Vary v(surface, dialogs);
    QtPrinter printer;
    v.printer = &printer;
    v.ProgramFolder = ChooseProgramFolder(
        QCoreApplication::applicationDirPath().toStdString(),
        QStandardPaths::writableLocation(QStandardPaths::AppDataLocation).toStdString());
    // A sample such as "2,5" or "2.5" tells the core which decimal separator the user's locale
    // shows.
    v.LocaleDecimalSample = QLocale().toString(2.5).toStdString();

    std::string commandLine;
    // Arguments are joined with single spaces and no quoting.
    for (int i = 1; i < argc; ++i) {
        if (i > 1) commandLine += ' ';
        commandLine += argv[i];
    }

    MainWindow w(v, surface);
    dialogs.SetParent(&w);
    w.Start(commandLine);
    // A load that ends the program returns before the window is shown or the event loop starts.
    if (v.EndProgram) return 0;
    // Without a window manager showMaximized does nothing; start at the screen's size anyway.
    if (QScreen* screen = w.screen()) w.resize(screen->availableGeometry().size());
    w.showMaximized();
    return app.exec();
}

}  // namespace vantrel::qt
