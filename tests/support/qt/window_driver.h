#pragma once
// The real main window, offscreen, driven as a user drives it: the window built and started as
// the program starts it over the fake dialogs, clicks in the drawing area at pixel or world
// points, buttons, keys sent to a widget or to whichever widget holds the keyboard focus, text
// typed into the entry box, a click on an item of the Selection List, and what the window and
// the entity table show. The test program's one QApplication is made here too.
#include <QEvent>
#include <QPointF>
#include <QString>
#include <QTemporaryDir>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "core/vary.h"
#include "qt/mainwindow.h"
#include "qt/qtsurface.h"
#include "support/fake_dialogs.h"

class QLineEdit;
class QWidget;

namespace vantrel::test {

// How the window comes to hold the keyboard before its first events are handled.
enum class Activation {
    None,       // shown only
    Requested,  // activateWindow(): asked of the window system
    Forced,     // activateWindow() and QApplication::setActiveWindow(): active at once
};

struct WindowSetup {
    // The world window the drawing surface starts with; none keeps the surface's own, one
    // drawing unit to the pixel.
    std::optional<WorldWindow> world = WorldWindow{0, 0, 12000, 9000};
    Activation activation = Activation::None;
    // Ten drawing units to the pixel once the window is laid out (see TenUnitsToThePixel).
    bool tenUnitsToThePixel = false;
    // The printer the program prints on, given before the window is made.
    PrinterDevice* printer = nullptr;
};

// Whether a key's key-up follows its key-down (the key-up in the drawing area puts the focus
// back on it and empties the snap box).
enum class KeyUp { Sent, NotSent };

class WindowDriver {
public:
    explicit WindowDriver(const WindowSetup& setup = {});
    ~WindowDriver();
    WindowDriver(const WindowDriver&) = delete;
    WindowDriver& operator=(const WindowDriver&) = delete;

    QTemporaryDir folder;  // the program's folder
    FakeDialogs dialogs;
    qt::QtSurface surface{800, 600};
    std::unique_ptr<Vary> v;
    std::unique_ptr<qt::MainWindow> w;

    QWidget* Pic() const;
    QLineEdit* Entry() const;
    std::string EntryText() const;
    std::string Title() const;
    // World coordinates of a pixel in the drawing area, and the pixel of a world point.
    float X(double px) const;
    float Y(double py) const;
    QPointF Pixel(double x, double y) const;
    // The entities of one kind that are on (drawn, not selected, not retired).
    int Live(std::int16_t kind) const;

    // Makes the window the active one at once, as after a click on its frame.
    void Activate();
    // Ten drawing units to the pixel over the drawing area, so that every clicked pixel is a
    // whole number of units. The program's view is left as it was.
    void TenUnitsToThePixel();

    // ---- Mouse ----
    static void SendMouse(QWidget* to, QEvent::Type type, QPointF at, Qt::MouseButton button,
                          Qt::MouseButtons held);
    void PicMouse(QEvent::Type type, QPointF at, Qt::MouseButton button, Qt::MouseButtons held);
    void MoveTo(QPointF pixel);
    // A left click in the drawing area: the cursor moves there, the button goes down and up.
    void ClickAt(QPointF pixel);
    void ClickAtWorld(double x, double y) { ClickAt(Pixel(x, y)); }
    // A right click where the cursor already is (no move first).
    void RightClickAt(QPointF pixel);
    // A click on the Selection List's (last) item with this text.
    void ClickListItem(const QString& text);
    void Button(const char* name);

    // ---- Keys ----
    // Key-down only, as the window system reports a key held.
    static void KeyDown(QWidget* to, int key, const QString& text = {});
    // Key-down and key-up.
    static void Key(QWidget* to, int key, const QString& text = {});
    // Escape in the drawing area.
    void Escape(KeyUp up = KeyUp::NotSent);
    // Each character's key-down and key-up (no key code) into one widget, then Enter's key-down.
    static void TypeInto(QWidget* to, const QString& text);
    void TypeIntoEntry(const QString& text);
    // A word begun in the drawing area: its first key goes there (and moves into the entry
    // box), the rest into the entry box, each as key-down and key-up. No Enter.
    void TypeWordFromPic(const QString& word);
    // Keys as a user types them: each key-down goes to the widget holding the focus, and its
    // key-up to the one holding it once the key-down is handled (the first key typed in the
    // drawing area moves into the entry box); then Enter.
    static void TypeKeys(const std::string& keys, KeyUp enterUp);
    // A key-down and key-up both sent to the widget holding the focus when the key goes down,
    // and the events that follow handled; per character of a text.
    static void KeyAtFocus(int key, const QString& text);
    static void TypeAtFocus(const QString& text);

    // ---- Drawing and selecting ----
    // A line drawn with the LI button by two clicks, the chain then ended with Escape.
    void DrawLine(QPointF a, QPointF b, KeyUp escapeUp = KeyUp::NotSent);
    // Window Select (WS) by two opposite corners.
    void SelectByWindow(QPointF a, QPointF b);
};

}  // namespace vantrel::test
