// File > Open DXF in the real main window, offscreen: a DXF file written by a third-party
// writer becomes the drawing, the caption names it, and a file that is no DXF leaves the
// drawing as it was with a message.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <QTimer>
#include <filesystem>
#include <string>
#include <vector>

#include "qt/qtdialogs.h"
#include "support/qt/window_driver.h"

namespace vantrel {
namespace {

std::string Fixture(const std::string& name) {
    std::string path = VANTREL_TEST_DATA;
    path += "/dxfin/";
    path += name;
    return path;
}

int VisibleFileDialogs() {
    int n = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<QFileDialog*>(w) && w->isVisible()) ++n;
    return n;
}

// The window's own dialogs (message boxes answer OK unseen), watching what the screen holds
// when the busy cursor goes up, just before the import starts.
class WatchingDialogs : public qt::QtDialogs {
public:
    struct AtBusy {
        int fileDialogsShown;
        int fileDialogsAlive;
        int paintsSinceReturn;  // of the main window, with no file dialog up
        bool waitCursor;
    };
    std::vector<AtBusy> busy;
    int paintsSinceReturn = 0;
    bool cursorRestored = false;
    QWidget* window = nullptr;

    MsgResult Message(const std::string&, MsgButtons, const std::string&) override { return MsgResult::Ok; }
    void SetBusy(bool on) override {
        QtDialogs::SetBusy(on);
        if (!on) {
            cursorRestored = QApplication::overrideCursor() == nullptr;
            return;
        }
        const QCursor* cursor = QApplication::overrideCursor();
        busy.push_back({VisibleFileDialogs(),
                        static_cast<int>(window->findChildren<QFileDialog*>().size()),
                        paintsSinceReturn, cursor && cursor->shape() == Qt::WaitCursor});
    }
};

// Counts the main window's paints once Return has been pressed in the dialog.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(WatchingDialogs& d) : d_(d) {}
    bool armed = false;
    bool eventFilter(QObject*, QEvent* e) override {
        if (armed && e->type() == QEvent::Paint && VisibleFileDialogs() == 0) ++d_.paintsSinceReturn;
        return false;
    }

private:
    WatchingDialogs& d_;
};

// Return in the Open DXF dialog of the real window: the dialog is gone from the screen and
// the window painted where it was before the import starts, with the busy cursor up while it
// runs and back to normal after it.
TEST(OpenDxfEndToEnd, TheDialogClosesBeforeTheImportUnderTheBusyCursor) {
    QTemporaryDir folder;
    WatchingDialogs dialogs;
    qt::QtSurface surface(800, 600);
    auto v = std::make_unique<Vary>(surface, dialogs);
    v->ProgramFolder = folder.path().toStdString();
    qt::MainWindow w(*v, surface);
    dialogs.SetParent(&w);
    dialogs.window = &w;
    w.Start("");
    w.resize(1200, 800);
    w.show();
    QApplication::processEvents();
    const std::filesystem::path file = Fixture("basic.dxf");
    v->DxfFolder = file.parent_path().string();
    v->LastDxfName = file.filename().string();

    PaintCounter counter(dialogs);
    for (QWidget* child : w.findChildren<QWidget*>()) child->installEventFilter(&counter);
    w.installEventFilter(&counter);
    bool pressed = false;
    std::function<void()> pressReturn = [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible()) {
            QTimer::singleShot(20, pressReturn);
            return;
        }
        EXPECT_EQ(dialog->windowTitle(), "Open DXF File");
        QWidget* to = dialog->focusWidget() ? dialog->focusWidget() : dialog;
        counter.armed = true;
        pressed = true;
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r");
        QApplication::sendEvent(to, &press);
    };
    QTimer::singleShot(20, pressReturn);
    w.ClickMenu("fildxf1");
    QApplication::processEvents();

    ASSERT_TRUE(pressed);
    ASSERT_EQ(dialogs.busy.size(), 1u) << "one busy spell, for the import";
    const WatchingDialogs::AtBusy& at = dialogs.busy[0];
    EXPECT_EQ(at.fileDialogsShown, 0) << "the dialog is still up as the import starts";
    EXPECT_EQ(at.fileDialogsAlive, 0);
    EXPECT_GT(at.paintsSinceReturn, 0) << "the window was not painted where the dialog was";
    EXPECT_TRUE(at.waitCursor);
    EXPECT_TRUE(dialogs.cursorRestored);
    EXPECT_EQ(v->DrawingName, "basic.vx9");
    int lines = 0;
    for (int s = 1; s < v->EntityCount; ++s)
        lines += v->ent.EntType[s] == kLine && v->ent.EntState[s] == EntStateCode::On;
    EXPECT_EQ(lines, 3);
    for (QWidget* child : w.findChildren<QWidget*>()) child->removeEventFilter(&counter);
    w.removeEventFilter(&counter);
}

TEST(OpenDxfEndToEnd, MenuOpensAFixtureAsTheDrawing) {
    test::WindowDriver win;
    win.dialogs.messages.clear();
    win.dialogs.openAnswers.push_back(Fixture("basic.dxf"));
    win.w->ClickMenu("fildxf1");
    QApplication::processEvents();

    ASSERT_EQ(win.dialogs.openRequests.size(), 1u);
    EXPECT_EQ(win.dialogs.openRequests[0].title, "Open DXF File");
    EXPECT_TRUE(win.dialogs.messages.empty());
    EXPECT_EQ(win.dialogs.busyDepth, 0) << "the busy cursor is back to normal";
    EXPECT_EQ(win.Title().rfind("Vantrel 10.0    Drawing Name: basic.vx9      Current Function: ", 0), 0u)
        << win.Title();

    const Vary& v = *win.v;
    EXPECT_EQ(win.Live(kLine), 3);
    EXPECT_EQ(win.Live(kCircle), 1);
    EXPECT_EQ(win.Live(kArc), 2);
    EXPECT_EQ(win.Live(kText), 4);
    // The first line of the file: (1,2)-(3,4) inches on layer WALLS, colour 4 (red), dashed.
    int first = 0;
    for (int s = 1; s < v.EntityCount && !first; ++s)
        if (v.ent.EntType[s] == kLine && v.ent.EntState[s] == EntStateCode::On) first = s;
    ASSERT_GT(first, 0);
    EXPECT_EQ(v.ent.EntX1[first], 12.0f);
    EXPECT_EQ(v.ent.EntY1[first], -24.0f);
    EXPECT_EQ(v.ent.EntX2[first], 36.0f);
    EXPECT_EQ(v.ent.EntY2[first], -48.0f);
    EXPECT_EQ(v.ent.EntColor[first], 0xFF);
    EXPECT_EQ(v.ent.EntStyle[first], 1);
    EXPECT_EQ(v.LayerName[v.ent.EntLayer[first]], "WALLS");
    EXPECT_EQ(v.frm.Label3.Caption, "Set Working Layer");
    EXPECT_FALSE(v.frm.List1.Items.empty());
}

TEST(OpenDxfEndToEnd, DimensionModeMenuItemTurnsOver) {
    test::WindowDriver win;
    ASSERT_NE(win.w->MenuAction("dxfloset"), nullptr);
    EXPECT_EQ(win.w->MenuAction("dxfloset")->text().toStdString(), "No Dimensions");
    win.w->ClickMenu("dxfloset");
    QApplication::processEvents();
    EXPECT_EQ(win.v->frm.dxfloset.Caption, "Dimensions");
    EXPECT_EQ(win.w->MenuAction("dxfloset")->text().toStdString(), "Dimensions");
    win.w->ClickMenu("dxfloset");
    EXPECT_EQ(win.v->frm.dxfloset.Caption, "No Dimensions");
}

TEST(OpenDxfEndToEnd, AFileThatIsNoDxfLeavesTheDrawing) {
    test::WindowDriver win;
    win.dialogs.openAnswers.push_back(Fixture("polylines.dxf"));
    win.w->ClickMenu("fildxf1");
    const int count = win.v->EntityCount;
    const std::string title = win.Title();
    ASSERT_GT(win.Live(kArc), 0);

    win.dialogs.messages.clear();
    win.dialogs.openAnswers.push_back(Fixture("hostile/not_dxf.txt"));
    win.w->ClickMenu("fildxf1");
    QApplication::processEvents();
    ASSERT_EQ(win.dialogs.messages.size(), 1u);
    EXPECT_EQ(win.dialogs.messages[0], "The file is not a DXF file: " + Fixture("hostile/not_dxf.txt"));
    EXPECT_EQ(win.v->EntityCount, count);
    EXPECT_EQ(win.Title(), title);
    EXPECT_EQ(win.dialogs.busyDepth, 0);
}

// A multi-line text with a reference width is wrapped as the window measures texts: in the
// real font, every line fits the width, and the lines hold the paragraph's words in order.
TEST(OpenDxfEndToEnd, MultiLineTextsWrapAtTheirWidthInTheWindowsFont) {
    test::WindowDriver win;
    win.dialogs.openAnswers.push_back(Fixture("wrapped.dxf"));
    win.w->ClickMenu("fildxf1");
    QApplication::processEvents();
    const Vary& v = *win.v;
    std::vector<int> lines;
    for (int s = 1; s < v.EntityCount; ++s)
        if (v.ent.EntType[s] == kText && v.ent.EntState[s] == EntStateCode::On &&
            v.LayerName[v.ent.EntLayer[s]] == "WIDE20")
            lines.push_back(s);
    ASSERT_GE(lines.size(), 3u);
    std::string joined;
    for (std::size_t k = 0; k < lines.size(); ++k) {
        const int s = lines[k];
        joined += (k ? " " : "") + v.ent.EntText[s];
        // The width the conversion measured, in drawing units: within the width of 20 inches.
        EXPECT_GT(v.ent.EntS3[s], 0);
        EXPECT_LE(v.ent.EntS3[s], 240 * 1.0001) << v.ent.EntText[s];
        if (k > 0) {
            EXPECT_GT(v.ent.EntY1[s], v.ent.EntY1[lines[k - 1]]) << "each line below the last";
        }
    }
    EXPECT_EQ(joined,
              "The quick brown fox jumps over the lazy dog while the five boxing wizards jump quickly "
              "and a wizard's job is to vex chumps quickly in fog");
}

}  // namespace
}  // namespace vantrel
