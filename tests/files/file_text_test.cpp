// Every character a user makes or keeps comes back from every file the program writes: texts
// typed, pasted or read from other programs' files, names of layers, hatch patterns,
// associates and multiple-line styles, and the folders of the settings file.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <set>

#include "assoc/library.h"
#include "core/cp1252.h"
#include "dxf/dxfimport.h"
#include "dxf/dxfwrite.h"
#include "hatch/hatch.h"
#include "settings/settings.h"
#include "support/drawing.h"
#include "text/text.h"
#include "tools/tools.h"
#include "wiring/entrybox.h"
#include "wiring/selectlist.h"
#include "core/shared_texts.h"
#include "files/drawfile.h"
#include "files/texts.h"
#include "support/drawfile_records.h"
#include "wiring/typing.h"

namespace vantrel::test {
namespace {

// Texts of every kind the code page holds or lacks, and backslashes that look like escapes.
const std::vector<std::string> kTexts = {
    "\u0394 \u2264 5 mm",                    // Greek and a sign
    "\u220520",                              // diameter
    "\u03A9",                                // one character
    "\u043F\u0440\u0438\u0432\u0435\u0442",  // Cyrillic
    "\u4E2D\u6587",                          // Chinese
    "\u20AC \u00A9 \u00B0 \u00B1 \u00B5",    // inside the code page
    "a\\U+0041b",                            // a typed escape
    "\\U+D83D\\U+DE00 typed",                // a typed pair
    "\U0001F600 \U00020BB7 beyond U+FFFF",   // UTF-16 pairs
    "C:\\dir\\ 100%% %%c \\",                // backslashes and percent signs
};
const std::string kDelta = "\u0421\u043B\u043E\u0439-\u0394", kOmega = "\u0421\u043B\u043E\u0439-\u03A9";

std::string Times(const std::string& piece, std::size_t n) {
    std::string s;
    for (std::size_t k = 0; k < n; ++k) s += piece;
    return s;
}

std::vector<std::string> LiveTexts(const Vary& v) {
    std::vector<std::string> out;
    for (int s = 1; s < v.EntityCount; ++s)
        if (v.ent.EntType[s] == kText && v.ent.EntState[s] == EntStateCode::On) out.push_back(v.ent.EntText[s]);
    return out;
}

// The names of the layers the live lines lie on, in slot order.
std::vector<std::string> LineLayers(const Vary& v) {
    std::vector<std::string> out;
    for (int s = 1; s < v.EntityCount; ++s)
        if (v.ent.EntType[s] == kLine && v.ent.EntState[s] == EntStateCode::On)
            out.push_back(v.LayerName[v.ent.EntLayer[s]]);
    return out;
}

class FileText : public FilesTest {
protected:
    // Place Text: the even texts typed key by key, the odd ones pasted into the entry box.
    void PlaceTexts() {
        v.CurFunction = v.ReturnFunction = "Place Text";
        v.CurStep = 1;
        v.LastX = 100;
        v.LastY = 100;
        for (std::size_t k = 0; k < kTexts.size(); ++k) {
            if (k % 2 == 0) {
                Type(v, kTexts[k]);
            } else {
                if (!v.frm.entry.OnChange) v.frm.entry.OnChange = [this] { EntryChange(v); };
                EntryEdited(v, kTexts[k], true);
            }
            Enter(v);
        }
        ASSERT_EQ(LiveTexts(v), kTexts);
        EXPECT_TRUE(p.dialogs.messages.empty());
    }
    // Two layers whose names differ only in a character the code page lacks, a line on each.
    void TwoLayers() {
        for (const std::string& name : {kDelta, kOmega}) {
            const int layer = v.LayerCount++;
            v.LayerName[layer] = name;
            v.LayerState[layer] = kLayerOnText;
            AddLine(0, 0, 10, static_cast<float>(layer), 0xFF, static_cast<std::int16_t>(layer));
            // The record that names it in the drawing's file, as Layers > Name appends it.
            const int n = v.EntityCount++;
            v.ent.ClearSlot(n, "", "", "");
            v.ent.EntType[n] = kLayerNameRecord;
            v.ent.EntX1[n] = static_cast<float>(layer + 2);
            v.ent.EntText[n] = name;
            v.ent.EntState[n] = EntStateCode::On;
        }
    }
};

// Save DXF of the lines and texts, selected.
bool SaveDxfOfAll(Vary& v, const std::string& path) {
    for (int s = 1; s < v.EntityCount; ++s)
        if ((v.ent.EntType[s] == kLine || v.ent.EntType[s] == kText) && v.ent.EntState[s] == EntStateCode::On)
            v.ent.EntState[s] = EntStateCode::Sel;
    const bool saved = SaveDxf(v, path);
    for (int s = 1; s < v.EntityCount; ++s)
        if (v.ent.EntState[s] == EntStateCode::Sel) v.ent.EntState[s] = EntStateCode::On;
    return saved;
}

TEST_F(FileText, TypedAndPastedTextsAndLayerNamesComeBackFromTheDrawingItsBackupAndDxf) {
    PlaceTexts();
    TwoLayers();
    const std::vector<std::string> layers{kDelta, kOmega};
    SaveThroughMenu(In("plan.vx9"));
    ASSERT_TRUE(p.dialogs.messages.empty());
    for (const std::string& file : {In("plan.vx9"), dir + "/program/planbak.vx9"}) {
        SCOPED_TRACE(file);
        Program q;
        q.v->ProgramFolder = v.ProgramFolder;
        q.dialogs.openAnswers.push_back(file);
        MenuClick(*q.v, "fil4");
        EXPECT_EQ(LiveTexts(*q.v), kTexts);
        EXPECT_EQ(LineLayers(*q.v), layers);
        EXPECT_TRUE(q.dialogs.messages.empty());
    }
    // Save DXF, Open DXF: the same texts, and two layers, each line on its own.
    const std::string dxf = In("plan.dxf");
    ASSERT_TRUE(SaveDxfOfAll(v, dxf));
    Program q;
    ResetLayers(*q.v);
    q.v->frm.settsFont.name = q.v->FontName;
    ASSERT_TRUE(OpenDxf(*q.v, dxf));
    EXPECT_EQ(LiveTexts(*q.v), kTexts);
    EXPECT_EQ(LineLayers(*q.v), layers);
    // The file holds Windows-1252 and escapes, and says so.
    std::ifstream in(dxf, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(bytes.find("$DWGCODEPAGE\r\n  3\r\nANSI_1252\r\n"), std::string::npos);
    EXPECT_NE(bytes.find("\r\n\\U+0421\\U+043B\\U+043E\\U+0439-\\U+0394\r\n"), std::string::npos);
    EXPECT_NE(bytes.find("\r\n\x80 \xA9 \xB0 \xB1 \xB5\r\n"), std::string::npos);
    EXPECT_NE(bytes.find("\r\na\\U+005CU+0041b\r\n"), std::string::npos);
    EXPECT_EQ(bytes.find('?'), std::string::npos);
}

// A DXF file of another program: its texts and names, in UTF-8 or in escapes, come in and go
// out again through the drawing and DXF as they came in.
TEST_F(FileText, TextsAndNamesOfAnotherProgramsDxfComeBackFromTheDrawingAndDxf) {
    const std::string dxf =
        "0\nSECTION\n2\nHEADER\n9\n$ACADVER\n1\nAC1024\n0\nENDSEC\n"
        "0\nSECTION\n2\nTABLES\n0\nTABLE\n2\nLAYER\n0\nLAYER\n2\n\xD0\xA1\xD0\xBB\xD0\xBE\xD0\xB9-\xCE\x94\n70\n0\n"
        "0\nLAYER\n2\n\\U+0421\\U+043B\\U+043E\\U+0439-\\U+03A9\n70\n0\n0\nENDTAB\n0\nENDSEC\n"
        "0\nSECTION\n2\nENTITIES\n"
        "0\nTEXT\n8\n\xD0\xA1\xD0\xBB\xD0\xBE\xD0\xB9-\xCE\x94\n10\n0\n20\n0\n40\n1\n1\n\xE4\xB8\xAD\xE6\x96\x87 \xE2\x88\x85" "20\n"
        "0\nTEXT\n8\n\\U+0421\\U+043B\\U+043E\\U+0439-\\U+03A9\n10\n0\n20\n5\n40\n1\n1\n\\U+03A9 \\U+043F\\U+0440\\U+0438\\U+0432\\U+0435\\U+0442\n"
        "0\nMTEXT\n8\n0\n10\n0\n20\n9\n40\n1\n1\n\\U+0394 \\U+2264 5 mm\\P\\U+D83D\\U+DE00\n"
        "0\nENDSEC\n0\nEOF\n";
    const std::vector<std::string> texts{"\u4E2D\u6587 \u220520", "\u03A9 \u043F\u0440\u0438\u0432\u0435\u0442",
                                         "\u0394 \u2264 5 mm", "\U0001F600"};
    const std::string first = In("other.dxf");
    std::ofstream(first, std::ios::binary) << dxf;
    ASSERT_TRUE(OpenDxf(v, first));
    ASSERT_EQ(LiveTexts(v), texts);
    std::set<std::string> names;
    for (int s = 1; s < v.EntityCount; ++s)
        if (v.ent.EntType[s] == kText) names.insert(v.LayerName[v.ent.EntLayer[s]]);
    EXPECT_EQ(names, (std::set<std::string>{kDelta, kOmega, "0"}));
    SaveThroughMenu(In("other.vx9"));
    ASSERT_TRUE(SaveDxfOfAll(v, In("again.dxf")));
    Program q, r;
    q.dialogs.openAnswers.push_back(In("other.vx9"));
    MenuClick(*q.v, "fil4");
    EXPECT_EQ(LiveTexts(*q.v), texts);
    ResetLayers(*r.v);
    r.v->frm.settsFont.name = r.v->FontName;
    ASSERT_TRUE(OpenDxf(*r.v, In("again.dxf")));
    EXPECT_EQ(LiveTexts(*r.v), texts);
    for (Vary* w : {q.v.get(), r.v.get()}) {
        std::set<std::string> back;
        for (int s = 1; s < w->EntityCount; ++s)
            if (w->ent.EntType[s] == kText) back.insert(w->LayerName[w->ent.EntLayer[s]]);
        EXPECT_EQ(back, names);
    }
}

// Hatch patterns, associates, multiple-line styles and the layer file keep every character of
// their names and texts.
TEST_F(FileText, LibraryNamesAndTextsComeBackFromTheirFiles) {
    for (const std::string& name : kTexts) {
        SCOPED_TRACE(name);
        // A hatch pattern.
        Program h;
        HatchElement e;
        e.Type = 1, e.X2 = 1, e.Name = name;
        ASSERT_TRUE(AppendHatchRow(*h.v, e));
        std::vector<HatchElement> rows;
        bool cut = false;
        ASSERT_TRUE(ParseHatchFile(HatchFileBytes(*h.v, name), rows, cut));
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(rows[0].Name, name);
        EXPECT_FALSE(cut);
        // An associate: a text member.
        Program a;
        Vary& w = *a.v;
        const int s = w.EntityCount++;
        w.ent.EntType[s] = 16;  // a text member
        w.ent.EntState[s] = EntStateCode::Out;
        w.ent.EntAssociate[s] = "A";
        w.ent.EntText[s] = "\u03A9 " + name;
        w.ent.EntFont[s] = name;
        std::vector<AssociateRecord> records;
        ASSERT_EQ(ParseAssociateFile(AssociateFileBytes(w, "A"), records), VxaParse::Ok);
        ASSERT_EQ(records.size(), 1u);
        EXPECT_EQ(records[0].text, "\u03A9 " + name);
        EXPECT_EQ(records[0].font, name);
        // A multiple-line style.
        Program m;
        m.v->MultiLineStyleName[0] = name;
        m.v->MultiLineCount = 1;
        std::vector<MultiLineRow> lines;
        ASSERT_TRUE(ParseMultiLineFile(MultiLineFileBytes(*m.v, name), lines));
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0].name, name);
    }
    // A layer saved to its file and loaded again.
    TwoLayers();
    PlaceTexts();
    MenuClick(v, "ly15");
    p.dialogs.saveAnswers.push_back(In("layer.vx9"));
    v.frm.List1.Select(1);  // the working layer, which holds the texts
    FilesListClick(v);
    const DrawingRecords recs = [&] {
        std::ifstream in(In("layer.vx9"), std::ios::binary);
        const std::vector<std::uint8_t> b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        return ReadDrawingRecords(b.data(), b.size(), true);
    }();
    std::vector<std::string> stored;
    for (const DrawingRecord& r : recs.records)
        if (r.Type == kText) stored.push_back(r.Text);
    EXPECT_EQ(stored, kTexts);
}

// A stored text cut by the bound of the drawing's text keeps the whole characters whose stored
// size fits the room, never part of an escape, and never fewer than its first 64 characters
// whatever their form; a text of at most 64 characters stays whole. The room is counted in
// the stored size of the text read, also where the file's bytes are not the form a save
// writes; what is kept is taken from the room, held once or twice.
TEST(FileTextCut, AStoredTextIsCutToTheRoomBetweenItsEscapes) {
    const std::string zhe = "\u0416", face = "\U0001F600", e = "\u00E9";
    auto times = [](const std::string& piece, std::size_t n) {
        std::string s;
        for (std::size_t k = 0; k < n; ++k) s += piece;
        return s;
    };
    struct Case {
        const char* what;
        std::string form, held;  // one character's bytes in the file and its UTF-8
        int count;
        std::size_t room;  // in stored bytes
        std::size_t copies;
        int kept;
        bool cut;
    } cases[] = {
        {"20 characters, short: whole", "\\U+0416", zhe, 20, 73, 1, 20, false},
        {"the room ends inside a character", "\\U+0416", zhe, 100, 500, 1, 71, true},
        {"a room of 64 characters exactly", "\\U+0416", zhe, 100, 448, 1, 64, true},
        {"a text that fits to the byte", "\\U+0416", zhe, 100, 700, 1, 100, false},
        {"a byte short of it", "\\U+0416", zhe, 100, 699, 1, 99, true},
        {"no room: the first 64 looked at", "\\U+0416", zhe, 300, 0, 1, 64, true},
        {"pairs of escapes keep 64 characters", "\\U+D83D\\U+DE00", face, 100, 10, 1, 64, true},
        {"held twice: half the room each", "\\U+0416", zhe, 100, 1000, 2, 71, true},
        {"held twice and fitting", "\\U+0416", zhe, 100, 1400, 2, 100, false},
        {"escapes in lower case, counted as read", "\\U+00e9", e, 1000, 500, 1, 500, true},
        {"and kept whole as far as they fit so", "\\U+00e9", e, 200, 500, 1, 200, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string form = times(c.form, c.count), want = times(c.held, c.kept);
        StoredBytes room = StoredSize(std::string(c.room, 'r'));
        std::string text;
        const KeptText kept =
            KeepStoredText(reinterpret_cast<const std::uint8_t*>(form.data()), form.size(), room, text, c.copies);
        EXPECT_EQ(kept.cut, c.cut);
        EXPECT_EQ(text, want);
        if (c.cut) {
            EXPECT_EQ(kept.chars, static_cast<std::size_t>(c.kept));
        }
        EXPECT_EQ(room, StoredSize(std::string(c.room, 'r')) - c.copies * StoredSize(want));
    }
    // Bytes the code page leaves undefined are read as their own code points and counted as
    // such, whatever the bytes they took in the file.
    const std::string raw(2000, '\x81');
    std::string text;
    StoredBytes room = StoredSize(std::string(1000, 'r'));
    KeepStoredText(reinterpret_cast<const std::uint8_t*>(raw.data()), raw.size(), room, text);
    EXPECT_LE(StoredSize(text), StoredSize(std::string(1000, 'r')));
    EXPECT_EQ(text.substr(0, 2), "\u0081");
}

// Raw bytes 0x80-0x9F of an old file, among them the five the code page leaves undefined
// (each read as a character a save stores as an escape of seven bytes), in a field past what a
// text holds: every reader keeps the whole characters whose stored form fits in 65,535 bytes,
// and says so where it tells of its cuts; what it keeps, a save writes whole.
TEST_F(FileText, EveryReaderKeepsOfRawBytesWhatAStoredTextHolds) {
    // 10,000 times U+0081 and the euro sign: 80,000 bytes stored, of which 8,191 pairs and one
    // more U+0081 take 65,535.
    const std::string raw = Times("\x81\x80", 10000);
    const std::string kept = Times("\u0081\u20AC", 8191) + "\u0081";
    LongTextCuts cuts;
    cuts.texts = 1;
    cuts.fewest = cuts.most = 16383;
    const std::string told = filetext::LongTextsCutWording(cuts);
    // `bytes` with the text that stands at `at`, of `n` bytes, replaced by the raw field.
    auto withRaw = [&](std::vector<std::uint8_t> bytes, std::size_t at, std::size_t n) {
        bytes.erase(bytes.begin() + static_cast<std::ptrdiff_t>(at), bytes.begin() + static_cast<std::ptrdiff_t>(at + 2 + n));
        const std::uint8_t length[2] = {static_cast<std::uint8_t>(raw.size() & 0xFF),
                                        static_cast<std::uint8_t>(raw.size() >> 8)};
        bytes.insert(bytes.begin() + static_cast<std::ptrdiff_t>(at), raw.begin(), raw.end());
        bytes.insert(bytes.begin() + static_cast<std::ptrdiff_t>(at), length, length + 2);
        return bytes;
    };
    // A drawing file (with tags or, as an old drawing holds them, without) of a header and a
    // text record whose text is the raw field.
    auto drawing = [&](bool withTag) {
        DrawingRecord text;
        text.X2 = 8;
        text.Color = 0xFF;
        text.Layer = 1;
        text.Type = kText;
        text.Text = "x";
        text.Font = "Arial";
        text.Tag = "Regular";
        ByteWriter w;
        WriteDrawingRecord(w, DrawingHeader(0), withTag);
        const std::size_t at = w.Bytes().size() + kRecordNumericBytes;
        WriteDrawingRecord(w, text, withTag);
        return withRaw(w.Bytes(), at, 1);
    };
    auto openedText = [](const Vary& w) {
        for (int s = w.EntityCount - 1; s > 0; --s)
            if (w.ent.EntType[s] == kText) return w.ent.EntText[s];
        return std::string("no text");
    };
    struct Reader {
        const char* what;
        std::string name;  // of its file
        std::function<std::vector<std::uint8_t>()> file;
        // Reads the file at the path into the program; what it kept of the field.
        std::function<std::string(Program&, const std::string&)> read;
        const char* beforePath;  // what its message puts before the path; none when it tells no cut
    } readers[] = {
        {"Open Drawing (and a backup)", "plan.vx9", [&] { return drawing(true); },
         [&](Program& q, const std::string& path) {
             q.v->cdlOne.DialogTitle = filetext::kTitleOpenDrawing;
             q.v->cdlOne.FileName = path;
             OpenDrawing(*q.v);
             return openedText(*q.v);
         },
         ": "},
        {"an old drawing", "plan.vxd", [&] { return drawing(false); },
         [&](Program& q, const std::string& path) {
             q.v->cdlOne.FileName = path;
             OpenOldDrawing(*q.v);
             return openedText(*q.v);
         },
         ": "},
        {"Load Layer", "layer.vx9", [&] { return drawing(true); },
         [&](Program& q, const std::string& path) {
             q.v->cdlOne.DialogTitle = filetext::kTitleLoadLayer;
             q.v->cdlOne.FileName = path;
             q.v->PickedEntity = 2;
             OpenDrawing(*q.v);
             return openedText(*q.v);
         },
         ": "},
        {"the settings file", FileTitleOf(SettingsFilePath(v)),
         [&] {
             ByteWriter w;
             w.Text("lstvx9name");
             w.Text("x");
             return withRaw(w.Bytes(), 2 + 10, 1);
         },
         [&](Program& q, const std::string& path) {
             q.v->ProgramFolder = FolderOf(path);
             LoadSettingsFile(*q.v);
             ApplyLoadedSettings(*q.v);
             return q.v->LastDrawingName;
         },
         nullptr},
        {"a hatch file", "pattern.vxh",
         [&] {
             Program h;
             HatchElement e;
             e.Type = 1, e.X2 = 1, e.Name = "x";
             AppendHatchRow(*h.v, e);
             const std::vector<std::uint8_t> b = HatchFileBytes(*h.v, "x");
             return withRaw(b, b.size() - 3, 1);
         },
         [&](Program& q, const std::string& path) {
             OpenHatchFile(*q.v, path);
             return q.v->HatchLibCount == 1 ? q.v->HatchLibName[0] : std::string("no row");
         },
         ":\n"},
        {"an associate file", "A.vxa",
         [&] {
             Program a;
             Vary& w = *a.v;
             const int s = w.EntityCount++;
             w.ent.EntType[s] = 16;  // a text member
             w.ent.EntState[s] = EntStateCode::Out;
             w.ent.EntAssociate[s] = "A";
             w.ent.EntText[s] = "x";
             w.ent.EntFont[s] = "Arial";
             return withRaw(AssociateFileBytes(w, "A"), kRecordNumericBytes, 1);
         },
         [&](Program& q, const std::string& path) {
             const VxaOpened opened = OpenAssociateFile(*q.v, path, "A.vxa");
             if (!opened.message.empty()) q.dialogs.messages.push_back(opened.message);
             const int s = q.v->EntityCount - 1;
             return q.v->ent.EntAssociate[s] == "A.vxa" ? q.v->ent.EntText[s] : std::string("no member");
         },
         ":\n"},
        {"a multiple-line file", "style.vxm",
         [&] {
             Program m;
             m.v->MultiLineStyleName[0] = "x";
             m.v->MultiLineCount = 1;
             const std::vector<std::uint8_t> b = MultiLineFileBytes(*m.v, "x");
             return withRaw(b, b.size() - 3, 1);
         },
         [&](Program& q, const std::string& path) {
             ReadMultiLineFile(*q.v, path);
             return q.v->MultiLineCount == 1 ? q.v->MultiLineStyleName[0] : std::string("no row");
         },
         nullptr},
    };
    int k = 0;
    for (const Reader& r : readers) {
        SCOPED_TRACE(r.what);
        const std::string folder = dir + "/raw" + std::to_string(k++);
        std::filesystem::create_directories(folder);
        const std::string path = folder + "/" + r.name;
        WriteBytes(path, r.file());
        Program q;
        const std::string text = r.read(q, path);
        EXPECT_TRUE(text == kept) << text.size() << " bytes kept, not " << kept.size();
        EXPECT_EQ(Cp1252Bytes(text), kMostTextChars);
        const std::vector<std::string> messages =
            r.beforePath ? std::vector<std::string>{told + r.beforePath + path} : std::vector<std::string>{};
        EXPECT_EQ(q.dialogs.messages, messages);
    }
}

// The folders the settings file keeps: localised ones come back, so the next start opens in
// them.
TEST_F(FileText, FoldersWithCharactersOutsideTheCodePageComeBackFromTheSettingsFile) {
    for (const std::string folder : {"/home/u/\u0427\u0435\u0440\u0442\u0435\u0436\u0438",
                                     "/home/u/\u6587\u6863", "/home/u/a\\U+0041b \u20AC"}) {
        SCOPED_TRACE(folder);
        Program p;
        p.v->ProgramFolder = dir + "/program";
        p.v->DrawingFolder = folder;
        p.v->LastDrawingName = folder + "/plan.vx9";
        SaveSettings(*p.v);
        ASSERT_TRUE(p.dialogs.messages.empty());
        const std::vector<std::uint8_t> bytes = Bytes(SettingsFilePath(*p.v));
        EXPECT_EQ(std::find(bytes.begin(), bytes.end(), '?'), bytes.end());
        Program q;
        q.v->ProgramFolder = dir + "/program";
        LoadSettingsFile(*q.v);
        ApplyLoadedSettings(*q.v);
        EXPECT_EQ(q.v->DrawingFolder, folder);
        EXPECT_EQ(q.v->LastDrawingName, folder + "/plan.vx9");
    }
}

// Insert Text File: a file in UTF-8 (with or without its byte-order mark) is read as UTF-8,
// any other as Windows-1252; control characters become blanks.
TEST_F(FileText, InsertTextFileTellsUtf8FromWindows1252) {
    std::string zhes;
    for (int k = 0; k < 10000; ++k) zhes += "\xD0\x96";
    struct Case {
        const char* what;
        std::string bytes;
        std::vector<std::string> lines;
        bool cut = false;
    } cases[] = {
        {"a line longer than a text holds", std::string(300000, 'a') + "\nb", {std::string(65535, 'a'), "b"}, true},
        {"a line of characters outside the code page", zhes, {zhes.substr(0, 2 * 9362)}, true},
        {"UTF-8", "\xD0\xBF\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82\r\n\xE2\x82\xAC 5\r\n",
         {"\u043F\u0440\u0438\u0432\u0435\u0442", "\u20AC 5"}},
        {"UTF-8 with its mark", "\xEF\xBB\xBF\xCE\xA9\nb", {"\u03A9", "b"}},
        {"Windows-1252", "\x80 caf\xE9\r\n\xD0\xBF", {"\u20AC caf\u00E9", "\u00D0\u00BF"}},
        {"tabs and an escape as typed", "a\tb\x1F" "c\\U+0041\r\n", {"a b c\\U+0041"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::ofstream(In("t.txt"), std::ios::binary) << c.bytes;
        bool binary = false;
        TextFileCuts cuts;
        const auto lines = ReadTextFileLines(In("t.txt"), 100, binary, &cuts);
        ASSERT_TRUE(lines.has_value());
        EXPECT_TRUE(*lines == c.lines);
        EXPECT_EQ(cuts.lines > 0, c.cut);
    }
}

}  // namespace
}  // namespace vantrel::test
