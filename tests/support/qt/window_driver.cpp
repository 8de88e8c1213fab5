/*
 * Drives the real main window offscreen for tests. A global test environment makes one
 * QApplication before the first test, and each WindowDriver builds a Vary over its own surface and
 * fake dialogs, then a MainWindow over both, started and shown. Mouse and key helpers build Qt
 * events and deliver them synchronously with sendEvent, either to a given widget or to whichever
 * widget holds the focus at that moment. Pixel and world conversions read the surface's world
 * window and pixel size. After File > Exit, the destructor runs one turn of the application loop
 * so that the next test's event loops still run.
 */
#include "support/qt/window_driver.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>

namespace vantrel::test {
namespace {

// One QApplication for the whole test program, made before the first test and destroyed after
// the last one, while Qt is still whole.
class QtEnvironment : public ::testing::Environment {
public:
    // QApplication keeps references to argc and argv, so both are members that live as long as
    // app_.
    void SetUp() override { app_ = std::make_unique<QApplication>(argc_, argv_); }
    void TearDown() override { app_.reset(); }

private:
    int argc_ = 1;
    // Nine bytes: the eight letters and the terminating NUL.
    char name_[9] = "qt_tests";
    char* argv_[2] = {name_, nullptr};
    std::unique_ptr<QApplication> app_;
};

// The registration runs during static initialisation; GoogleTest takes ownership of the
// environment and calls its SetUp before the first test.
[[maybe_unused]] ::testing::Environment* const kQtEnvironment =
    ::testing::AddGlobalTestEnvironment(new QtEnvironment);

}  // namespace

// Order matters: the world window is set on the surface, and the printer given to Vary, before the
// MainWindow is made over them.
WindowDriver::WindowDriver(const WindowSetup& setup) {
    if (setup.world) surface.SetWorldWindow(*setup.world);
    v = std::make_unique<Vary>(surface, dialogs);
    v->ProgramFolder = folder.path().toStdString();
    if (setup.printer) v->printer = setup.printer;
    w = std::make_unique<qt::MainWindow>(*v, surface);
    w->Start("");
    w->resize(1600, 1000);
    w->show();
    if (setup.activation != Activation::None) w->activateWindow();
    if (setup.activation == Activation::Forced) QApplication::setActiveWindow(w.get());
    // Handling the pending events lets showing and layout take effect, so Pic() has its real size
    // when TenUnitsToThePixel reads it.
    QApplication::processEvents();
    if (setup.tenUnitsToThePixel) TenUnitsToThePixel();
}

WindowDriver::~WindowDriver() {
    // A program that ended (File > Exit) told the application to exit, as the real program
    // does. The test program's one application then stays quitting, and every later event
    // loop, a modal dialog's exec() among them, returns at once. A turn of the application's
    // own loop, ended straight away, leaves it running again for the next test.
    if (v && v->EndProgram) {
        // The zero-delay timer fires inside exec(), which therefore returns at once.
        QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
        QCoreApplication::exec();
    }
}

QWidget* WindowDriver::Pic() const { return w->Control("pic1"); }

QLineEdit* WindowDriver::Entry() const { return qobject_cast<QLineEdit*>(w->Control("entry")); }

std::string WindowDriver::EntryText() const { return Entry()->text().toStdString(); }

std::string WindowDriver::Title() const { return w->windowTitle().toStdString(); }

float WindowDriver::X(double px) const { return static_cast<float>(surface.WorldX(px)); }

float WindowDriver::Y(double py) const { return static_cast<float>(surface.WorldY(py)); }

// Inverse of X and Y. With world {0, 0, 12000, 9000} on an 800-pixel-wide surface, x = 6000 gives
// (6000 - 0) * 800 / 12000 = 400.
QPointF WindowDriver::Pixel(double x, double y) const {
    const WorldWindow world = surface.GetWorldWindow();
    return {(x - world.left) * surface.PixelWidth() / world.width,
            (y - world.top) * surface.PixelHeight() / world.height};
}

int WindowDriver::Live(std::int16_t kind) const {
    int n = 0;
    // Slot 0 is not counted; the slots counted run from 1 to EntityCount - 1.
    for (int s = 1; s < v->EntityCount; ++s)
        if (v->ent.EntType[s] == kind && v->ent.EntState[s] == EntStateCode::On) ++n;
    return n;
}

void WindowDriver::Activate() {
    w->activateWindow();
    QApplication::setActiveWindow(w.get());
}

void WindowDriver::TenUnitsToThePixel() {
    const QWidget* pic = Pic();
    // A 700 by 500 pixel drawing area gets a world 7000 by 5000 from the origin, so pixel 12 is
    // world 120.
    surface.SetWorldWindow(WorldWindow{0, 0, static_cast<float>(pic->width() * 10),
                                       static_cast<float>(pic->height() * 10)});
}

void WindowDriver::SendMouse(QWidget* to, QEvent::Type type, QPointF at, Qt::MouseButton button,
                             Qt::MouseButtons held) {
    // The global position is mapped from the widget point so that both positions name one place;
    // sendEvent delivers before returning, with no queue.
    QMouseEvent e(type, at, to->mapToGlobal(at), button, held, Qt::NoModifier);
    QApplication::sendEvent(to, &e);
}

void WindowDriver::PicMouse(QEvent::Type type, QPointF at, Qt::MouseButton button,
                            Qt::MouseButtons held) {
    SendMouse(Pic(), type, at, button, held);
}

void WindowDriver::MoveTo(QPointF pixel) {
    PicMouse(QEvent::MouseMove, pixel, Qt::NoButton, Qt::NoButton);
}

void WindowDriver::ClickAt(QPointF pixel) {
    MoveTo(pixel);
    // The press reports the left button held; the release reports none held, as a real release
    // does.
    PicMouse(QEvent::MouseButtonPress, pixel, Qt::LeftButton, Qt::LeftButton);
    PicMouse(QEvent::MouseButtonRelease, pixel, Qt::LeftButton, Qt::NoButton);
}

void WindowDriver::RightClickAt(QPointF pixel) {
    PicMouse(QEvent::MouseButtonPress, pixel, Qt::RightButton, Qt::RightButton);
    PicMouse(QEvent::MouseButtonRelease, pixel, Qt::RightButton, Qt::NoButton);
}

void WindowDriver::ClickListItem(const QString& text) {
    auto* list = qobject_cast<QListWidget*>(w->Control("List1"));
    ASSERT_NE(list, nullptr);
    // Exact text match; the header's rule picks the last item when several match.
    const auto found = list->findItems(text, Qt::MatchExactly);
    ASSERT_FALSE(found.isEmpty()) << text.toStdString();
    // visualItemRect is in viewport coordinates, so the events go to the viewport rather than the
    // list itself.
    const QPointF at = list->visualItemRect(found.back()).center();
    SendMouse(list->viewport(), QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
    SendMouse(list->viewport(), QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
}

void WindowDriver::Button(const char* name) {
    auto* b = qobject_cast<QPushButton*>(w->Control(name));
    ASSERT_NE(b, nullptr) << name;
    b->click();
}

void WindowDriver::KeyDown(QWidget* to, int key, const QString& text) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(to, &press);
}

void WindowDriver::Key(QWidget* to, int key, const QString& text) {
    KeyDown(to, key, text);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(to, &release);
}

void WindowDriver::Escape(KeyUp up) {
    // Escape's key code goes with its control character as the event's text.
    if (up == KeyUp::Sent) Key(Pic(), Qt::Key_Escape, "\x1b");
    else KeyDown(Pic(), Qt::Key_Escape, "\x1b");
}

void WindowDriver::TypeInto(QWidget* to, const QString& text) {
    ASSERT_NE(to, nullptr);
    // Key code 0: each event carries only the character.
    for (QChar c : text) Key(to, 0, QString(c));
    // Enter goes down only; no key-up follows it.
    KeyDown(to, Qt::Key_Return, "\r");
}

void WindowDriver::TypeIntoEntry(const QString& text) { TypeInto(Entry(), text); }

void WindowDriver::TypeWordFromPic(const QString& word) {
    ASSERT_FALSE(word.isEmpty());
    // The first key carries its upper-case code, as Qt reports a typed key, and goes to the
    // drawing area; the rest go to the entry box.
    Key(Pic(), word[0].toUpper().unicode(), word.left(1));
    for (QChar c : word.mid(1)) Key(Entry(), 0, QString(c));
}

void WindowDriver::TypeKeys(const std::string& keys, KeyUp enterUp) {
    for (char c : keys) {
        // Qt's code of a key that types a character is the character's upper case.
        const int k = QChar(c).toUpper().unicode();
        // An ASSERT here returns from this function alone, leaving the remaining keys unsent.
        QWidget* target = QApplication::focusWidget();
        ASSERT_NE(target, nullptr) << "no widget has the focus for '" << c << "'";
        KeyDown(target, k, QString(QChar(c)));
        QKeyEvent release(QEvent::KeyRelease, k, Qt::NoModifier, QString(QChar(c)));
        // The focus is read again because handling the key-down can move it, and the key-up
        // follows it there.
        QApplication::sendEvent(QApplication::focusWidget(), &release);
    }
    QWidget* target = QApplication::focusWidget();
    ASSERT_NE(target, nullptr);
    KeyDown(target, Qt::Key_Return, "\r");
    if (enterUp == KeyUp::Sent) {
        QKeyEvent up(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier, "\r");
        QApplication::sendEvent(QApplication::focusWidget(), &up);
    }
}

void WindowDriver::KeyAtFocus(int key, const QString& text) {
    QWidget* target = QApplication::focusWidget();
    ASSERT_NE(target, nullptr);
    Key(target, key, text);
    // Handling the events after each key lets focus changes settle before the next key is aimed.
    QApplication::processEvents();
}

void WindowDriver::TypeAtFocus(const QString& text) {
    for (QChar c : text) KeyAtFocus(c.toUpper().unicode(), QString(c));
}

void WindowDriver::DrawLine(QPointF a, QPointF b, KeyUp escapeUp) {
    Button("funkli");
    ClickAt(a);
    ClickAt(b);
    Escape(escapeUp);
}

void WindowDriver::SelectByWindow(QPointF a, QPointF b) {
    Button("funkws");
    ClickAt(a);
    ClickAt(b);
}

}  // namespace vantrel::test
