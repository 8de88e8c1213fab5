#pragma once
// The main window's own widgets: the drawing area, the entry box, the status boxes, the pen
// box and clickable labels. Each forwards its events to one handler of the program and then
// runs `after`, which mirrors the state back into the window.
#include <QLabel>
#include <QLineEdit>
#include <QWidget>
#include <functional>
#include <string>

#include "core/vary.h"

class QKeyEvent;

namespace vantrel::qt {

class QtSurface;

// The program's key code for a key (27 Escape, 16 Shift, 112 F1, 37 to 40 the arrows ...),
// its character code (0 when the key types nothing) and the shift state (1 Shift, 2 Ctrl,
// 4 Alt).
int KeyCode(const QKeyEvent* e);
int CharCode(const QKeyEvent* e);
int ShiftState(const QKeyEvent* e);

// The drawing area pic1: shows the surface's picture and turns mouse and key events into the
// program's calls in drawing units.
class PicArea : public QWidget {
public:
    PicArea(Vary& v, QtSurface& surface, std::function<void()> after, QWidget* parent);

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    bool focusNextPrevChild(bool) override { return false; }

private:
    Vary& v_;
    QtSurface& surface_;
    std::function<void()> after_;
};

// A one-line box whose typed characters the program filters: the entry box and the five
// status boxes.
class ProgramBox : public QLineEdit {
public:
    enum class Kind { Entry, Status, Pen };
    ProgramBox(Vary& v, Kind kind, std::string name, TextBox& box, std::function<void()> after,
               QWidget* parent);

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;

private:
    void TakeTyped(int ch, QKeyEvent* e);
    // The widget's text, as an edit of the user's left it, handed to the program's box.
    void TakeEdit(bool pasted);
    // Hands the widget's selection (or caret) to the program's box.
    void ReadSelection();

    Vary& v_;
    Kind kind_;
    std::string name_;
    TextBox& box_;
    std::function<void()> after_;
    bool inKey_ = false;  // a key is being handled
};

// A label whose click the program handles.
class ClickLabel : public QLabel {
public:
    ClickLabel(std::function<void()> click, QWidget* parent)
        : QLabel(parent), click_(std::move(click)) {}

protected:
    void mousePressEvent(QMouseEvent*) override {
        if (click_) click_();
    }

private:
    std::function<void()> click_;
};

}  // namespace vantrel::qt
