// The fixture of the tests that open DXF files other programs wrote (tests/data/dxfin/): a
// program state with its layers reset and a font chosen, and Open DXF of a fixture file or of
// a text, with the messages of the open alone, and the live slots of a kind.
#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/vary.h"
#include "dxf/dxfimport.h"
#include "files/files.h"
#include "support/fixture.h"

namespace vantrel::test {

inline constexpr const char* kDxfLeftOut = "The drawing cannot hold these entities of the DXF file, which were left out: ";

class DxfInFile : public ::testing::Test {
protected:
    Program p;
    Vary& v = *p.v;

    void SetUp() override {
        ResetLayers(v);
        v.frm.settsFont.name = v.FontName;
    }
    bool Open(const std::string& name, bool dimensions = false) {
        v.frm.dxfloset.Caption = dimensions ? "Dimensions" : "No Dimensions";
        p.dialogs.messages.clear();
        return OpenDxf(v, std::string(VANTREL_TEST_DATA) + "/dxfin/" + name);
    }
    bool OpenText(const std::string& text, bool dimensions = false) {
        v.frm.dxfloset.Caption = dimensions ? "Dimensions" : "No Dimensions";
        p.dialogs.messages.clear();
        return OpenDxfData(v, text.data(), text.size(), "test.dxf");
    }
    // The live slots of a kind ("on"), in slot order; only those on `layer` when one is named.
    std::vector<int> Live(std::int16_t kind, const std::string& layer = "") const {
        std::vector<int> out;
        for (int s = 1; s < v.EntityCount; ++s)
            if (v.ent.EntType[s] == kind && v.ent.EntState[s] == EntStateCode::On &&
                (layer.empty() || v.LayerName[v.ent.EntLayer[s]] == layer))
                out.push_back(s);
        return out;
    }
};

}  // namespace vantrel::test
