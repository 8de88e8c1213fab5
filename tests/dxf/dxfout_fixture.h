#pragma once
// A program over fake platform services with builders for every entity kind, for the DXF
// export tests.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "dxf/dxfwrite.h"
#include "files/files.h"
#include "support/fixture.h"
#include "support/golden.h"

namespace vantrel::test {

inline std::string DxfGoldenPath(const std::string& name) {
    return std::string(VANTREL_TEST_DATA) + "/dxf/" + name;
}

inline std::string ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Compares `text` with the golden file of that name in tests/data/dxf; on a mismatch the
// new output is left beside it as "<name>.out" (scripts/accept-golden.sh accepts it).
inline void ExpectGolden(const std::string& name, const std::string& text) {
    EXPECT_TRUE(MatchesGolden(text, DxfGoldenPath(name)));
}

// The lines of a DXF text, without their CR LF.
inline std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> out;
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t end = text.find("\r\n", pos);
        if (end == std::string::npos) end = text.size();
        out.push_back(text.substr(pos, end - pos));
        pos = end + 2;
    }
    return out;
}

// The lines of one section: from its "  2" name line's successor to its "ENDSEC" (excluded).
inline std::vector<std::string> Section(const std::string& text, const std::string& name) {
    std::vector<std::string> all = Lines(text), out;
    for (std::size_t i = 0; i + 1 < all.size(); ++i) {
        if (all[i] == "  2" && all[i + 1] == name && i >= 2 && all[i - 1] == "SECTION") {
            for (std::size_t k = i + 2; k + 1 < all.size(); k += 2) {
                if (all[k] == "  0" && all[k + 1] == "ENDSEC") return out;
                out.push_back(all[k]);
                out.push_back(all[k + 1]);
            }
        }
    }
    return out;
}

// The section's lines joined with "\n", for golden comparison and readable failures.
inline std::string Joined(const std::vector<std::string>& lines) {
    std::string s;
    for (const auto& l : lines) s += l + "\n";
    return s;
}

// A group's entities: each as its name and its pairs.
struct DxfEntity {
    std::string name;
    std::vector<std::pair<std::string, std::string>> groups;
    std::string Get(const std::string& code) const {
        for (const auto& g : groups)
            if (g.first == code) return g.second;
        return "<none>";
    }
    double Num(const std::string& code) const { return std::stod(Get(code)); }
};

inline std::vector<DxfEntity> Entities(const std::vector<std::string>& section) {
    std::vector<DxfEntity> out;
    for (std::size_t i = 0; i + 1 < section.size(); i += 2) {
        if (section[i] == "  0") out.push_back({section[i + 1], {}});
        else if (!out.empty()) out.back().groups.push_back({section[i], section[i + 1]});
    }
    return out;
}

class DxfOutTest : public ::testing::Test {
protected:
    Program p;
    Vary& v = *p.v;

    void SetUp() override {
        ResetLayers(v);
        v.DxfTextAspect = "1.0";
        v.frm.dxfloset.Caption = "No Dimensions";
    }

    // A new selected entity of `type` on layer `layer`, Aqua and solid unless changed.
    int Add(std::int16_t type, std::int16_t layer = 0) {
        const int s = v.EntityCount++;
        v.ent.ClearSlot(s, "??????", "", "??????");
        v.ent.EntType[s] = type;
        v.ent.EntLayer[s] = layer;
        v.ent.EntColor[s] = 0xFFFF00;
        v.ent.EntStyle[s] = 0;
        v.ent.EntState[s] = EntStateCode::Sel;
        v.ent.EntFont[s] = "Garamond";
        return s;
    }
    void P(int s, int i, float x, float y) {
        auto& e = v.ent;
        switch (i) {
            case 1: e.EntX1[s] = x; e.EntY1[s] = y; break;
            case 2: e.EntX2[s] = x; e.EntY2[s] = y; break;
            case 3: e.EntX3[s] = x; e.EntY3[s] = y; break;
            case 4: e.EntX4[s] = x; e.EntY4[s] = y; break;
            default: e.EntX5[s] = x; e.EntY5[s] = y; break;
        }
    }
    int Line(float x1, float y1, float x2, float y2, std::int16_t layer = 0) {
        const int s = Add(kLine, layer);
        P(s, 1, x1, y1);
        P(s, 2, x2, y2);
        return s;
    }
    int Circle(float cx, float cy, float r) {
        const int s = Add(kCircle);
        P(s, 1, cx, cy);
        v.ent.EntS3[s] = r;
        return s;
    }
    int Arc(float cx, float cy, float r, double start, double end) {
        const int s = Add(kArc);
        P(s, 1, cx, cy);
        v.ent.EntS3[s] = r;
        v.ent.EntD1[s] = start;
        v.ent.EntD2[s] = end;
        P(s, 2, static_cast<float>(cx + r * std::cos(start)), static_cast<float>(cy - r * std::sin(start)));
        P(s, 3, static_cast<float>(cx + r * std::cos(end)), static_cast<float>(cy - r * std::sin(end)));
        const double mid = start + (end - start) / 2;
        P(s, 4, static_cast<float>(cx + r * std::cos(mid)), static_cast<float>(cy - r * std::sin(mid)));
        return s;
    }
    int Point(float x, float y) {
        const int s = Add(kPoint);
        P(s, 1, x, y);
        return s;
    }
    int Text(const std::string& text, float x, float y, float h, double angle, int justify = 0) {
        const int s = Add(kText);
        v.ent.EntText[s] = text;
        P(s, 1, x, y);
        v.ent.EntX2[s] = h;
        v.ent.EntY2[s] = static_cast<float>(justify);
        P(s, 4, x, y);
        v.ent.EntD1[s] = angle;
        v.ent.EntTag[s] = "Regular";
        return s;
    }
    // A linear dimension: measured points 1 and 2, dimension line ends 3 and 4, text at 5.
    int OrthoDim(float x1, float y1, float x2, float y2, float x3, float y3, float x4, float y4,
                 float x5, float y5, float size, float style, const std::string& text = "10'-0\"") {
        const int s = Add(kOrthoDim);
        P(s, 1, x1, y1);
        P(s, 2, x2, y2);
        P(s, 3, x3, y3);
        P(s, 4, x4, y4);
        P(s, 5, x5, y5);
        v.ent.EntS1[s] = style;
        v.ent.EntS2[s] = size;
        v.ent.EntText[s] = text;
        v.ent.EntTag[s] = "Regular";
        return s;
    }
    // Hatch members: tags in order Beginhatch, Hatch..., Endhatch.
    void Tag(int s, const char* tag) { v.ent.EntTag[s] = tag; }

    std::string Export() { return DxfExportText(v); }
};

}  // namespace vantrel::test

namespace vantrel::test {

// The file from the start of its BLOCKS section to its end.
inline std::string FromBlocks(const std::string& text) {
    const std::string start = "  0\r\nSECTION\r\n  2\r\nBLOCKS\r\n";
    const std::size_t at = text.find(start);
    return at == std::string::npos ? std::string() : text.substr(at);
}

}  // namespace vantrel::test
