/*
 * Shows the program's SettupForm as a non-modal tool window. The constructor builds a read-only
 * line edit and four labels at twip rectangles, and Refresh copies the form's captions, colours
 * and Visible flag into them. Clicks on labels 2 to 4 and Esc reach the core handlers through
 * eventFilter and reject; each of these paths then calls Refresh so the widgets follow the changed
 * Vary, and then the changed callback so the owner can repaint. Closing the window instead unloads
 * the form through SettupUnload.
 */
#include "qt/settup_dialog.h"

#include <QCloseEvent>
#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPalette>
#include <QScreen>

#include "settings/settings.h"
#include "qt/convert.h"

namespace vantrel::qt {

namespace {

// Each twip value is converted to pixels on its own, for the screen this widget is on.
void Place(QWidget* w, const TwipRect& r) {
    w->setGeometry(TwipsToPixels(w, r.left), TwipsToPixels(w, r.top), TwipsToPixels(w, r.width),
                   TwipsToPixels(w, r.height));
}

constexpr double kFontPoints = 8.25;
// This is the floor for FitFontToLabels. If a caption still overflows at 6 points, the 6-point
// font is kept anyway.
constexpr double kSmallestFontPoints = 6.0;

void SetTextColour(QWidget* w, Colour c) {
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, ToQColor(c));
    p.setColor(QPalette::Text, ToQColor(c));
    w->setPalette(p);
}

}  // namespace

SettupDialog::SettupDialog(Vary& v, QWidget* owner, std::function<void()> changed)
    : QDialog(owner, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      v_(v),
      changed_(std::move(changed)) {
    const SettupForm& f = v_.settup;
    setWindowTitle(QString::fromStdString(f.Caption));
    // The owner window keeps taking input while this one is shown.
    setModal(false);
    QFont font("MS Sans Serif");
    font.setPointSizeF(kFontPoints);
    font.setBold(true);
    setFont(font);
    // The window size is fixed, and the labels sit in fixed twip rectangles, so a long caption is
    // handled by shrinking the font, not by resizing.
    setFixedSize(TwipsToPixels(this, f.ClientWidth), TwipsToPixels(this, f.ClientHeight));
    setAutoFillBackground(true);

    text1_ = new QLineEdit(this);
    text1_->setReadOnly(true);
    text1_->setAutoFillBackground(true);
    // The filter lets eventFilter see Esc before the line edit handles it.
    text1_->installEventFilter(this);
    Place(text1_, SettupForm::kText1);

    auto makeLabel = [this](const TwipRect& r, bool clickable) {
        auto* l = new QLabel(this);
        l->setAttribute(Qt::WA_TranslucentBackground);  // transparent: the window shows through
        Place(l, r);
        if (clickable) {
            l->setCursor(Qt::PointingHandCursor);
            // Only clickable labels get the filter; clicks on label1 are never seen here.
            l->installEventFilter(this);
        }
        return l;
    };
    label1_ = makeLabel(SettupForm::kLabel1, false);
    label2_ = makeLabel(SettupForm::kLabel2, true);
    label3_ = makeLabel(SettupForm::kLabel3, true);
    label4_ = makeLabel(SettupForm::kLabel4, true);
    text1_->setFocus();
    // This fills texts and colours, and shows the window at once if the form's Visible flag is
    // already set.
    Refresh();
}

void SettupDialog::Refresh() {
    const SettupForm& f = v_.settup;
    QPalette p = palette();
    p.setColor(QPalette::Window, ToQColor(f.BackColor));
    setPalette(p);

    text1_->setText(QString::fromStdString(f.Text1.Text));
    QPalette tp = text1_->palette();
    tp.setColor(QPalette::Base, ToQColor(f.Text1.BackColor));
    tp.setColor(QPalette::Text, ToQColor(f.Text1.ForeColor));
    text1_->setPalette(tp);

    label1_->setText(QString::fromStdString(f.Label1.Caption));
    SetTextColour(label1_, f.Label1.ForeColor);
    label2_->setText(QString::fromStdString(f.Label2.Caption));
    label3_->setText(QString::fromStdString(f.Label3.Caption));
    label4_->setText(QString::fromStdString(f.Label4.Caption));
    FitFontToLabels();

    // Only a change of visibility acts, so repeated Refresh calls while shown do not raise the
    // window or take focus back.
    if (f.Visible && !isVisible()) {
        show();
        raise();
        activateWindow();
        text1_->setFocus();
    } else if (!f.Visible && isVisible()) {
        hide();
    }
}

// The labels keep their places and sizes; where the font standing in for the window's own
// runs wider, a smaller size is taken so that no caption is cut off.
void SettupDialog::FitFontToLabels() {
    QFont f = font();
    // The sizes tried are 8.25, 8.0, 7.75 … 6.0, at most ten. The first size at which every
    // caption's advance fits its label's width wins.
    for (double points = kFontPoints; points >= kSmallestFontPoints; points -= 0.25) {
        f.setPointSizeF(points);
        const QFontMetrics m(f);
        bool fits = true;
        for (const QLabel* l : {label1_, label2_, label3_, label4_})
            if (m.horizontalAdvance(l->text()) > l->width()) fits = false;
        if (fits) break;
    }
    // A font set on the dialog propagates to child widgets that have no font of their own.
    if (f != font()) setFont(f);
}

// The handler may ask for a colour and change nothing on Cancel; Refresh and changed_ run either
// way.
void SettupDialog::LabelClicked(void (*handler)(Vary&)) {
    handler(v_);
    Refresh();
    if (changed_) changed_();
}

bool SettupDialog::eventFilter(QObject* watched, QEvent* e) {
    // The handler runs on the left-button release, and returning true keeps the label from seeing
    // the event.
    if (e->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
        if (watched == label2_) {
            LabelClicked(SettupLabel2Click);
            return true;
        }
        if (watched == label3_) {
            LabelClicked(SettupLabel3Click);
            return true;
        }
        if (watched == label4_) {
            LabelClicked(SettupLabel4Click);
            return true;
        }
    }
    if (watched == text1_ && e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_Escape) {
            // The handler acts only on 27: it clears Visible, and Refresh then hides the window.
            SettupText1KeyDown(v_, 27);
            Refresh();
            if (changed_) changed_();
            return true;
        }
    }
    return QDialog::eventFilter(watched, e);
}

// This replaces QDialog's own hiding, so Esc on the dialog takes the same path as Esc in the box,
// and the window is hidden by Refresh.
void SettupDialog::reject() {
    SettupText1KeyDown(v_, 27);
    Refresh();
    if (changed_) changed_();
}

// Unlike Esc, closing also marks the form as not loaded. Accepting the event lets Qt close the
// window.
void SettupDialog::closeEvent(QCloseEvent* e) {
    SettupUnload(v_);
    e->accept();
    if (changed_) changed_();
}

}  // namespace vantrel::qt
