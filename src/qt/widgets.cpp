/*
 * Adapts Qt input to the program's core. KeyCode, CharCode and ShiftState turn a QKeyEvent into
 * the key, character and modifier numbers the core's handlers take. PicArea paints the QtSurface's
 * image and passes mouse positions, converted to drawing units by the surface, and keys to the Pic
 * handlers. ProgramBox is a QLineEdit whose entry and status kinds let the core decide, character
 * by character, what is inserted. Each handler call is followed by after, which brings the window
 * up to date from the shared Vary.
 */
#include "qt/widgets.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <limits>

#include "app/engine.h"
#include "wiring/entrybox.h"
#include "app/events.h"
#include "app/typed.h"
#include "qt/qtsurface.h"

namespace vantrel::qt {

// Named keys map to the program's key constants. Digits and letters keep Qt's code, which equals
// their ASCII code (Qt::Key_A is 65). Any other key keeps only the low byte of Qt's code.
int KeyCode(const QKeyEvent* e) {
    switch (e->key()) {
        case Qt::Key_Escape: return key::kEscape;
        case Qt::Key_Shift: return key::kShift;
        case Qt::Key_Control: return key::kCtrl;
        case Qt::Key_Alt: return key::kAlt;
        case Qt::Key_F1: return key::kF1;
        case Qt::Key_Left: return key::kLeft;
        case Qt::Key_Up: return key::kUp;
        case Qt::Key_Right: return key::kRight;
        case Qt::Key_Down: return key::kDown;
        case Qt::Key_Return:
        case Qt::Key_Enter: return key::kEnter;
        case Qt::Key_Backspace: return key::kBackspace;
        // Tab and Delete take their numbers directly, with no named constant.
        case Qt::Key_Tab: return 9;
        case Qt::Key_Delete: return 46;
        default: break;
    }
    const int k = e->key();
    if ((k >= Qt::Key_0 && k <= Qt::Key_9) || (k >= Qt::Key_A && k <= Qt::Key_Z)) return k;
    return k & 0xFF;
}

// Enter, Escape and Backspace give their constants whatever text Qt reports; any other key gives
// the first code point of its text.
int CharCode(const QKeyEvent* e) {
    switch (e->key()) {
        case Qt::Key_Escape: return key::kEscape;
        case Qt::Key_Return:
        case Qt::Key_Enter: return key::kEnter;
        case Qt::Key_Backspace: return key::kBackspace;
        default: break;
    }
    const QString t = e->text();
    if (t.isEmpty()) return 0;
    const char32_t c = t.toUcs4().value(0);
    // Control characters other than Backspace (8), Enter (13) and Escape (27) type nothing, and
    // neither does 127. Ctrl+V, whose text is 22, therefore gives 0.
    if (c < 32 && c != 8 && c != 13 && c != 27) return 0;
    if (c == 127) return 0;
    return static_cast<int>(c);
}

// The result is a bit set: Ctrl+Shift gives 3.
int ShiftState(const QKeyEvent* e) {
    int s = 0;
    if (e->modifiers() & Qt::ShiftModifier) s |= 1;
    if (e->modifiers() & Qt::ControlModifier) s |= 2;
    if (e->modifiers() & Qt::AltModifier) s |= 4;
    return s;
}

namespace {

// Any other button, including none, counts as the left one.
MouseButton ToButton(Qt::MouseButton b) {
    if (b == Qt::RightButton) return MouseButton::Right;
    if (b == Qt::MiddleButton) return MouseButton::Middle;
    return MouseButton::Left;
}

}  // namespace

PicArea::PicArea(Vary& v, QtSurface& surface, std::function<void()> after, QWidget* parent)
    : QWidget(parent), v_(v), surface_(surface), after_(std::move(after)) {
    // Move events then arrive with no button held, so the handler sees the cursor whenever it
    // moves.
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    // Qt does not erase the area before paintEvent; the surface image is drawn straight over it.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // focusInEvent stores this name into v_.Focus.
    setObjectName("pic1");
}

void PicArea::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.drawImage(0, 0, surface_.Image());
}

void PicArea::mousePressEvent(QMouseEvent* e) {
    setFocus(Qt::MouseFocusReason);
    const QPointF pos = e->position();
    PicMouseDown(v_, ToButton(e->button()), 0, static_cast<float>(surface_.WorldX(pos.x())),
                 static_cast<float>(surface_.WorldY(pos.y())));
    after_();
}

void PicArea::mouseMoveEvent(QMouseEvent* e) {
    const QPointF pos = e->position();
    // This passes the whole set of held buttons as Qt's flag bits, where press and release pass
    // one mapped button.
    PicMouseMove(v_, static_cast<int>(e->buttons()), 0,
                 static_cast<float>(surface_.WorldX(pos.x())),
                 static_cast<float>(surface_.WorldY(pos.y())));
    after_();
}

void PicArea::mouseReleaseEvent(QMouseEvent* e) {
    const QPointF pos = e->position();
    PicMouseUp(v_, ToButton(e->button()), 0, static_cast<float>(surface_.WorldX(pos.x())),
               static_cast<float>(surface_.WorldY(pos.y())));
    after_();
}

void PicArea::keyPressEvent(QKeyEvent* e) {
    const int code = KeyCode(e);
    // Escape runs from the key-down and again from the key-press, as the window reports both.
    PicKeyDown(v_, code, ShiftState(e));
    if (e->matches(QKeySequence::Paste)) {
        // A paste types no character: the clipboard's text goes where typing would.
        PicPaste(v_, QGuiApplication::clipboard()->text().toStdString());
    } else if (const int ch = CharCode(e)) {
        // Only keys that type a character reach PicKeyPress.
        PicKeyPress(v_, ch);
    }
    after_();
}

void PicArea::keyReleaseEvent(QKeyEvent* e) {
    // While a key is held, auto-repeat sends repeated releases; skipping them sends PicKeyUp once,
    // when the key is let go.
    if (e->isAutoRepeat()) return;
    PicKeyUp(v_, KeyCode(e), ShiftState(e));
    after_();
}

void PicArea::focusInEvent(QFocusEvent* e) {
    QWidget::focusInEvent(e);
    v_.Focus = objectName().toStdString();
}

ProgramBox::ProgramBox(Vary& v, Kind kind, std::string name, TextBox& box,
                       std::function<void()> after, QWidget* parent)
    : QLineEdit(parent), v_(v), kind_(kind), name_(std::move(name)), box_(box),
      after_(std::move(after)) {
    // The object name is the program's box name, which is what v_.Focus holds when this box has
    // focus.
    setObjectName(QString::fromStdString(name_));
    setFrame(true);
    // The program bounds what a box takes (the entry box a text, and says when a paste is
    // cut), never the widget's own limit of 32,767 characters, which would cut without a word.
    setMaxLength(std::numeric_limits<int>::max());
    if (kind_ != Kind::Pen) {
        // A paste from the box's menu, by the middle button or a drop, which no key brings:
        // what it put in is typed.
        connect(this, &QLineEdit::textEdited, this, [this] {
            // Edits made while keyPressEvent runs are handled there already.
            if (inKey_) return;
            TakeEdit(true);
            after_();
        });
    }
}

void ProgramBox::TakeEdit(bool pasted) {
    if (kind_ == Kind::Entry) {
        // The selection is read first, so box_ holds the caret as the edit left it when the core
        // is told.
        ReadSelection();
        EntryEdited(v_, text().toStdString(), pasted);
        return;
    }
    if (kind_ == Kind::Status && pasted) {
        // The box holds what it held before the paste; the program types what was put in.
        StatusBoxEdited(v_, name_, text().toStdString());
        return;
    }
    box_.Set(text().toStdString());
    ReadSelection();
}

void ProgramBox::ReadSelection() {
    if (hasSelectedText()) {
        box_.SelStart = selectionStart();
        box_.SelLength = selectionLength();
    } else {
        box_.SelStart = cursorPosition();
        box_.SelLength = 0;
    }
}

// ch is what the core returned, which may differ from the key pressed. Backspace goes through
// QLineEdit so it deletes as usual; any other code is inserted at the caret, replacing any
// selection.
void ProgramBox::TakeTyped(int ch, QKeyEvent* e) {
    if (ch == key::kBackspace) {
        QLineEdit::keyPressEvent(e);
    } else {
        insert(QString::fromUcs4(reinterpret_cast<const char32_t*>(&ch), 1));
    }
    TakeEdit(false);
}

void ProgramBox::keyPressEvent(QKeyEvent* e) {
    // The Done guard clears inKey_ on every return, so the textEdited slot ignores only edits made
    // inside this handler.
    inKey_ = true;
    struct Done {
        bool& flag;
        ~Done() { flag = false; }
    } done{inKey_};
    // box_ is synced from the widget before the core sees the key; its Text is compared again
    // after the default handling below.
    box_.Text = text().toStdString();
    ReadSelection();
    const int ch = CharCode(e);
    switch (kind_) {
        case Kind::Entry: {
            EntryKeyDown(v_, KeyCode(e), ShiftState(e));
            // A key that types nothing falls through to the default handling below, after
            // EntryKeyDown has run.
            if (ch == 0) break;
            const int r = EntryKeyPress(v_, ch);
            // kNoKey means the core swallowed the character.
            if (r != kNoKey) TakeTyped(r, e);
            after_();
            return;
        }
        case Kind::Status: {
            if (ch == 0) break;
            const int r = StatusBoxKeyPress(v_, name_, ch);
            // For a status box, 0 from the core means the character is swallowed.
            if (r != 0) TakeTyped(r, e);
            after_();
            return;
        }
        case Kind::Pen:
            // The pen box takes keys unfiltered, then stores the result and calls SettsChange.
            QLineEdit::keyPressEvent(e);
            box_.Text = text().toStdString();
            SettsChange(v_);
            after_();
            return;
    }
    // Keys that type nothing (the arrows, Home, End, Delete) move the caret or edit as usual.
    QLineEdit::keyPressEvent(e);
    // Ctrl+V types no character, so it reaches here and counts as a paste. Delete changes the text
    // and gives TakeEdit(false). Left changes nothing, so only the selection is read.
    if (text().toStdString() != box_.Text) TakeEdit(e->matches(QKeySequence::Paste));
    else ReadSelection();
    after_();
}

void ProgramBox::keyReleaseEvent(QKeyEvent* e) {
    QLineEdit::keyReleaseEvent(e);
    // Only the entry box reports key-ups, once per real release.
    if (kind_ == Kind::Entry && !e->isAutoRepeat()) {
        EntryKeyUp(v_, KeyCode(e), ShiftState(e));
        after_();
    }
}

void ProgramBox::mousePressEvent(QMouseEvent* e) {
    // The base class runs first, so ReadSelection reads the caret or selection the click made.
    QLineEdit::mousePressEvent(e);
    ReadSelection();
    v_.Focus = name_;
    switch (kind_) {
        case Kind::Entry: EntryClick(v_); break;
        case Kind::Status: StatusBoxClick(v_, name_); break;
        case Kind::Pen: SettsClick(v_); break;
    }
    after_();
}

void ProgramBox::focusInEvent(QFocusEvent* e) {
    QLineEdit::focusInEvent(e);
    v_.Focus = name_;
    // Only the entry box tells the core about gaining focus; the others only record v_.Focus.
    if (kind_ == Kind::Entry) {
        EntryGotFocus(v_);
        after_();
    }
}

void ProgramBox::focusOutEvent(QFocusEvent* e) {
    QLineEdit::focusOutEvent(e);
    // Switching to a dialog or another program is no loss of focus within the window.
    if (e->reason() == Qt::ActiveWindowFocusReason || e->reason() == Qt::PopupFocusReason) return;
    switch (kind_) {
        case Kind::Entry: EntryLostFocus(v_); break;
        case Kind::Status: StatusBoxLostFocus(v_, name_); break;
        // The pen box reports no loss of focus and skips after_.
        case Kind::Pen: return;
    }
    after_();
}

}  // namespace vantrel::qt
