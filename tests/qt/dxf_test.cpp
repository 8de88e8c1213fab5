// Save DXF in the real main window, offscreen: draw, select everything with a window, pick
// File > Save DXF, and read the file that was written.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/qt/window_driver.h"

namespace vantrel {
namespace {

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
    test::WindowDriver win;
    // A line and a two-point circle, drawn with the buttons and clicks.
    win.DrawLine(QPointF(100, 100), QPointF(300, 100));
    win.Button("funkc2");
    win.ClickAt(QPointF(400, 300));
    win.ClickAt(QPointF(450, 300));
    ASSERT_EQ(win.v->EntityCount, 3);

    // Window Select around the whole drawing area.
    win.SelectByWindow(QPointF(5, 5), QPointF(790, 590));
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
