// The fixture of the tests that open DXF files other programs wrote (tests/data/dxfin/): a
// program state with its layers reset and a font chosen, and Open DXF of a fixture file or of
// a text, with the messages of the open alone.
#pragma once

#include <string>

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
};

}  // namespace vantrel::test
