/*
 * Gives each test its own scratch folder under the system temp directory, with program and
 * drawings subfolders that the program's folders point at, and removes it after the test. The
 * helpers read and write whole files, put line entities straight into the entity table, and drive
 * File > Open Drawing and File > Save by queuing the path as the dialog's answer before clicking
 * the menu item.
 */
#pragma once
// A program over fake platform services with a scratch folder for the files it writes.
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/events.h"
#include "core/binio.h"
#include "files/files.h"
#include "support/fixture.h"

namespace vantrel::test {

inline std::string FixturePath(const std::string& name) {
    return std::string(VANTREL_TEST_DATA) + "/files/" + name;
}

inline std::vector<std::uint8_t> Bytes(const std::string& path) {
    // A failed read gives an empty vector, so a missing file and an empty one look the same to a
    // caller.
    auto b = ReadWholeFile(path);
    return b ? *b : std::vector<std::uint8_t>{};
}

inline void WriteBytes(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

class FilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The test's names, the process id and a counter shared by all tests in the process keep
        // folders apart, even when runs overlap.
        static std::atomic<int> counter{0};
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir = (std::filesystem::temp_directory_path() /
               ("vantrel-files-" + std::string(info->test_suite_name()) + "-" + info->name() + "-" +
                std::to_string(::getpid()) + "-" + std::to_string(counter++)))
                  .string();
        // Clears anything left in a folder of the same name by an earlier run.
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir + "/program");
        std::filesystem::create_directories(dir + "/drawings");
        v.ProgramFolder = dir + "/program";
        v.DrawingFolder = dir + "/drawings";
        ResetLayers(v);
        v.frm.settsFont.name = v.FontName;  // start-up gives the colour-and-style box the current font
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    std::string In(const std::string& name) const { return dir + "/drawings/" + name; }

    // A line on the working layer, made as a drawing command makes it.
    int AddLine(float x1, float y1, float x2, float y2, Colour colour = 0xFF, std::int16_t layer = -1) {
        // The line takes the next free slot. In a fresh fixture EntityCount is 1, so the first
        // line lands in slot 1 and the count becomes 2.
        int s = v.EntityCount;
        v.ent.ClearSlot(s, "", "", "??????");
        v.ent.EntX1[s] = x1;
        v.ent.EntY1[s] = y1;
        v.ent.EntX2[s] = x2;
        v.ent.EntY2[s] = y2;
        v.ent.EntColor[s] = colour;
        v.ent.EntLayer[s] = layer < 0 ? v.WorkingLayer : layer;
        v.ent.EntType[s] = kLine;
        v.ent.EntState[s] = EntStateCode::On;
        // Marks the layer as holding entities, which the layer list shows as "Yes:".
        v.LayerUsed[v.ent.EntLayer[s]] = "Yes:";
        v.EntityCount += 1;
        return s;
    }

    // File > Open Drawing of `path`, the question (if any) answered with `answer`.
    void OpenThroughMenu(const std::string& path) {
        p.dialogs.openAnswers.push_back(path);
        MenuClick(v, "fil4");
    }
    void SaveThroughMenu(const std::string& path) {
        p.dialogs.saveAnswers.push_back(path);
        MenuClick(v, "fil7");
    }

    Program p;
    // Binds into p, so p must stay declared first; otherwise v would be bound before the program
    // exists.
    Vary& v = *p.v;
    std::string dir;
};

}  // namespace vantrel::test
