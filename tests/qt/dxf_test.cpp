// Save DXF in the real main window, offscreen: draw, select everything with a window, pick
// File > Save DXF, and read the file that was written.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QTemporaryDir>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "qt/mainwindow.h"
#include "qt/qtsurface.h"
#include "support/fake_dialogs.h"

namespace vantrel {
namespace {

struct DxfWindow {
    QTemporaryDir folder;
    test::FakeDialogs dialogs;
    qt::QtSurface surface{800, 600};
    std::unique_ptr<Vary> v;
    std::unique_ptr<qt::MainWindow> w;

    DxfWindow() {
        surface.SetWorldWindow(WorldWindow{0, 0, 12000, 9000});
        v = std::make_unique<Vary>(surface, dialogs);
        v->ProgramFolder = folder.path().toStdString();
        w = std::make_unique<qt::MainWindow>(*v, surface);
        w->Start("");
        w->resize(1600, 1000);
        w->show();
        QApplication::processEvents();
    }

    void Button(const char* name) {
        auto* b = qobject_cast<QPushButton*>(w->Control(name));
        ASSERT_NE(b, nullptr) << name;
        b->click();
    }

    void ClickAt(QPointF pixel) {
        QWidget* pic = w->Control("pic1");
        QMouseEvent move(QEvent::MouseMove, pixel, pic->mapToGlobal(pixel), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(pic, &move);
        QMouseEvent press(QEvent::MouseButtonPress, pixel, pic->mapToGlobal(pixel), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(pic, &press);
        QMouseEvent release(QEvent::MouseButtonRelease, pixel, pic->mapToGlobal(pixel),
                            Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(pic, &release);
    }

    void Escape() {
        QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier, "\x1b");
        QApplication::sendEvent(w->Control("pic1"), &esc);
    }
};

// The entities of the file's ENTITIES section, each as its name and its group pairs.
struct Entity {
    std::string name;
    std::vector<std::pair<std::string, std::string>> groups;
    std::string Get(const std::string& code) const {
        for (const auto& g : groups)
            if (g.first == code) return g.second;
        return "";
    }
};

std::vector<Entity> ReadEntities(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    const std::string text = ss.str();
    std::vector<std::string> lines;
    for (std::size_t pos = 0; pos < text.size();) {
        const std::size_t end = text.find("\r\n", pos);
        if (end == std::string::npos) break;
        lines.push_back(text.substr(pos, end - pos));
        pos = end + 2;
    }
    std::vector<Entity> out;
    bool inEntities = false;
    for (std::size_t i = 0; i + 1 < lines.size(); i += 2) {
        if (lines[i] == "  2" && lines[i + 1] == "ENTITIES") {
            inEntities = true;
            continue;
        }
        if (!inEntities) continue;
        if (lines[i] == "  0" && lines[i + 1] == "ENDSEC") break;
        if (lines[i] == "  0") out.push_back({lines[i + 1], {}});
        else if (!out.empty()) out.back().groups.push_back({lines[i], lines[i + 1]});
    }
    if (lines.size() < 2 || lines[lines.size() - 2] != "  0" || lines.back() != "EOF") out.clear();
    return out;
}

TEST(SaveDxfEndToEnd, SelectAllThenSaveDxfWritesTheDrawing) {
    DxfWindow win;
    // A line and a two-point circle, drawn with the buttons and clicks.
    win.Button("funkli");
    win.ClickAt(QPointF(100, 100));
    win.ClickAt(QPointF(300, 100));
    win.Escape();
    win.Button("funkc2");
    win.ClickAt(QPointF(400, 300));
    win.ClickAt(QPointF(450, 300));
    ASSERT_EQ(win.v->EntityCount, 3);

    // Window Select around the whole drawing area.
    win.Button("funkws");
    win.ClickAt(QPointF(5, 5));
    win.ClickAt(QPointF(790, 590));
    ASSERT_EQ(win.v->ent.EntState[1], EntStateCode::Sel);
    ASSERT_EQ(win.v->ent.EntState[2], EntStateCode::Sel);

    const std::string path = win.folder.filePath("sent.dxf").toStdString();
    win.dialogs.saveAnswers.push_back(path);
    const std::size_t shown = win.dialogs.messages.size();
    win.w->ClickMenu("fildxf2");

    ASSERT_EQ(win.dialogs.saveRequests.size(), 1u);
    EXPECT_EQ(win.dialogs.saveRequests[0].title, "Save DXF File");
    EXPECT_EQ(win.dialogs.messages.size(), shown) << "a saved file shows no message";
    const std::vector<Entity> ents = ReadEntities(path);
    ASSERT_EQ(ents.size(), 2u);
    const Vary& v = *win.v;
    EXPECT_EQ(ents[0].name, "LINE");
    EXPECT_NEAR(std::stod(ents[0].Get(" 10")), v.ent.EntX1[1] / 12.0, 1e-4);
    EXPECT_NEAR(std::stod(ents[0].Get(" 20")), v.ent.EntY1[1] / -12.0, 1e-4);
    EXPECT_NEAR(std::stod(ents[0].Get(" 11")), v.ent.EntX2[1] / 12.0, 1e-4);
    EXPECT_EQ(ents[0].Get("  8"), "1");  // the working layer at start
    EXPECT_EQ(ents[0].Get(" 62"), "3");  // Aqua
    EXPECT_EQ(ents[1].name, "CIRCLE");
    EXPECT_NEAR(std::stod(ents[1].Get(" 40")), v.ent.EntS3[2] / 12.0, 1e-4);
    // The selection is given back.
    EXPECT_EQ(v.ent.EntState[1], EntStateCode::On);
    EXPECT_EQ(v.ent.EntState[2], EntStateCode::On);
    EXPECT_EQ(v.LastDxfName, "sent.dxf");
}

}  // namespace
}  // namespace vantrel
