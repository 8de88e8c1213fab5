/*
 * Builds a modeless tool window over v.frmfilter and keeps it in step with that form. Menu items,
 * list clicks, clicks on the four read-only setting boxes, Esc in the list, Accept, Cancel and the
 * close box each call one core handler. Each then calls After, which runs Refresh and then the
 * owner's callback. Refresh rebuilds the caption, colours, list and box texts only when the form's
 * Revision differs from the one last shown, but it applies visibility and list focus every time.
 * Widget positions are fixed at construction from the form's twip rectangles, moved down by the
 * menu bar's height.
 */
#include "qt/filter_dialog.h"

#include <QCloseEvent>
#include <QColor>
#include <QFont>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPalette>
#include <QPushButton>

#include "pick/filter.h"
#include "qt/convert.h"

namespace vantrel::qt {

namespace {

// Character code of Escape handed to the core's key handler; Qt's Key_Escape value is different,
// so the key is translated here.
constexpr int kEscapeKey = 27;

// Converts one form rectangle from twips to pixels at the widget's own resolution and moves it
// down by `top`, the menu bar's height, because the form's coordinates start below the bar.
void Place(QWidget* w, const FilterFormRect& r, int top) {
    w->setGeometry(TwipsToPixels(w, r.left), top + TwipsToPixels(w, r.top), TwipsToPixels(w, r.width),
                   TwipsToPixels(w, r.height));
}

// Both role pairs are set so one call colours any widget: list and line edits paint with Base and
// Text, the dialog and labels with Window and WindowText.
void SetColours(QWidget* w, Colour back, Colour fore) {
    QPalette p = w->palette();
    p.setColor(QPalette::Base, ToQColor(back));
    p.setColor(QPalette::Window, ToQColor(back));
    p.setColor(QPalette::Text, ToQColor(fore));
    p.setColor(QPalette::WindowText, ToQColor(fore));
    w->setPalette(p);
}

}  // namespace

FilterDialog::FilterDialog(Vary& v, QWidget* owner, std::function<void()> changed)
    : QDialog(owner, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      v_(v),
      changed_(std::move(changed)) {
    const FilterForm& f = v_.frmfilter;
    // Modeless, so the main window keeps taking input while this dialog is open.
    setModal(false);
    QFont font("MS Sans Serif");
    font.setPointSizeF(8.25);
    font.setBold(true);
    setFont(font);
    setAutoFillBackground(true);

    // The menus: Object, Color, Style and the Reset item.
    menu_ = new QMenuBar(this);
    const std::pair<FilterMenu, const char*> menus[] = {{FilterMenu::Object, kFilterMenuObject},
                                                        {FilterMenu::Color, kFilterMenuColor},
                                                        {FilterMenu::Style, kFilterMenuStyle}};
    for (const auto& [which, title] : menus) {
        QMenu* m = menu_->addMenu(QString::fromUtf8(title));
        int count = 0;
        const FilterMenuEntry* entries = FilterMenuEntries(which, count);
        for (int i = 0; i < count; ++i) {
            // Captured by value, so each action owns its control name whatever the lifetime of the
            // entries array.
            const std::string control = entries[i].control;
            QAction* a = m->addAction(QString::fromUtf8(entries[i].caption));
            connect(a, &QAction::triggered, this, [this, control] {
                FilterMenuClick(v_, control);
                After();
            });
        }
    }
    QAction* reset = menu_->addAction(QString::fromUtf8(kFilterMenuReset));
    connect(reset, &QAction::triggered, this, [this] {
        // The Reset item sits on the bar itself and reports to the core as control "rst1".
        FilterMenuClick(v_, "rst1");
        After();
    });
    // Every form rectangle is in client coordinates below the bar, so the bar's height is added to
    // the fixed size and to each Place call.
    const int top = menu_->sizeHint().height();
    menu_->setGeometry(0, 0, TwipsToPixels(this, FilterForm::kWidth), top);
    setFixedSize(TwipsToPixels(this, FilterForm::kWidth), top + TwipsToPixels(this, FilterForm::kHeight));

    heading_ = new QLabel(QString::fromStdString(f.Label1.Caption), this);
    heading_->setAttribute(Qt::WA_TranslucentBackground);
    Place(heading_, FilterForm::kLabel1, top);

    list_ = new QListWidget(this);
    Place(list_, FilterForm::kList1, top);
    // Watched so that Esc inside the list reaches the core instead of the dialog's reject.
    list_->installEventFilter(this);
    connect(list_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        FilterListClick(v_, list_->row(item));
        After();
    });

    const Label* captions[4] = {&f.Label2, &f.Label3, &f.Label4, &f.Label5};
    for (int i = 0; i < 4; ++i) {
        labels_[i] = new QLabel(QString::fromStdString(captions[i]->Caption), this);
        labels_[i]->setAttribute(Qt::WA_TranslucentBackground);
        Place(labels_[i], FilterForm::kLabels[i], top);
        boxes_[i] = new QLineEdit(this);
        // The user cannot type here; a mouse press on a box is caught by eventFilter and sent to
        // the core with the box's 1-based number.
        boxes_[i]->setReadOnly(true);
        boxes_[i]->setAutoFillBackground(true);
        boxes_[i]->installEventFilter(this);
        Place(boxes_[i], FilterForm::kBoxes[i], top);
    }

    accept_ = new QPushButton(QString::fromStdString(f.Command1.Caption), this);
    Place(accept_, FilterForm::kCommand1, top);
    // Not auto-default, so Enter in the dialog never clicks Accept or Cancel by itself.
    accept_->setAutoDefault(false);
    connect(accept_, &QPushButton::clicked, this, [this] {
        FilterAcceptClick(v_);
        After();
    });
    cancel_ = new QPushButton(QString::fromStdString(f.Command2.Caption), this);
    Place(cancel_, FilterForm::kCommand2, top);
    cancel_->setAutoDefault(false);
    connect(cancel_, &QPushButton::clicked, this, [this] {
        FilterCancelClick(v_);
        After();
    });

    // Revision is unsigned, so when it is 0 this wraps to 4294967295, which still differs from it.
    shownRevision_ = f.Revision - 1;  // the first Refresh mirrors everything
    Refresh();
}

void FilterDialog::Refresh() {
    const FilterForm& f = v_.frmfilter;
    if (f.Revision != shownRevision_) {
        shownRevision_ = f.Revision;
        setWindowTitle(QString::fromStdString(f.Caption));
        SetColours(this, f.BackColor, kBlack);
        SetColours(list_, f.List1.BackColor, f.List1.ForeColor);

        const int count = static_cast<int>(f.List1.Items.size());
        // The list is rebuilt only when some line differs, which keeps its scroll position and row
        // through refreshes that leave the lines alone.
        bool same = list_->count() == count;
        for (int i = 0; same && i < count; ++i)
            same = list_->item(i)->text() == QString::fromStdString(f.List1.Items[i]);
        if (!same) {
            list_->clear();
            for (const auto& line : f.List1.Items) list_->addItem(QString::fromStdString(line));
        }
        // An index of -1 or past the end leaves the current row as it is.
        if (f.List1.ListIndex >= 0 && f.List1.ListIndex < list_->count())
            list_->setCurrentRow(f.List1.ListIndex);

        const TextBox* boxes[4] = {&f.Text1, &f.Text2, &f.Text3, &f.Text4};
        for (int i = 0; i < 4; ++i) {
            boxes_[i]->setText(QString::fromStdString(boxes[i]->Text));
            SetColours(boxes_[i], boxes[i]->BackColor, boxes[i]->ForeColor);
        }
    }

    if (f.Visible && !isVisible()) {
        // Only the first show is centred; later shows keep wherever the user last moved the
        // window. Example: owner centre (640,400) and own rect centre (150,100) move it to
        // (490,300).
        if (!placed_ && parentWidget()) {  // centred on its owner the first time
            const QRect owner = parentWidget()->frameGeometry();
            move(owner.center() - rect().center());
            placed_ = true;
        }
        show();
        raise();
        activateWindow();
    } else if (!f.Visible && isVisible()) {
        hide();
    }
    // Checked on every Refresh, so the list takes the keyboard back whenever the form still names
    // it.
    if (f.Visible && f.FocusControl == "List1") list_->setFocus();
}

// Refresh runs first, so the dialog already shows the new state when the owner's callback
// refreshes the main window.
void FilterDialog::After() {
    Refresh();
    if (changed_) changed_();
}

// Esc leaves the window open; only the form's Visible flag, applied by Refresh, hides it.
void FilterDialog::reject() {}

void FilterDialog::closeEvent(QCloseEvent* e) {
    // Ignored so Qt does not hide the window itself; once Cancel clears Visible, After's Refresh
    // hides it.
    e->ignore();
    if (v_.frmfilter.Visible) {
        FilterCancelClick(v_);
        After();
    }
}

bool FilterDialog::eventFilter(QObject* watched, QEvent* e) {
    if (watched == list_ && e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_Escape) {
            FilterListKeyDown(v_, kEscapeKey);
            After();
            return true;
        }
        // Every other key in the list is left to the list widget.
        return false;
    }
    if (e->type() == QEvent::MouseButtonPress) {
        for (int i = 0; i < 4; ++i) {
            if (watched != boxes_[i]) continue;
            // The core numbers the boxes 1 to 4, matching Text1 to Text4.
            FilterTextClick(v_, i + 1);
            After();
            // The press is swallowed, so the box never gets the caret or the focus from it.
            return true;
        }
    }
    return QDialog::eventFilter(watched, e);
}

}  // namespace vantrel::qt
