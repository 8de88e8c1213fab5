// Settings across a real start and exit of the program: the main window's load event reads
// and applies vxset.db, File > Exit writes it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/engine.h"
#include "app/events.h"
#include "wiring/events.h"
#include "core/binio.h"
#include "files/files.h"
#include "settings/settings.h"
#include "support/fixture.h"
#include "support/scratch.h"

namespace vantrel {
namespace {

namespace fs = std::filesystem;
using test::Program;

// Tests that carry the settings file through whole program runs, checking what the main window
// applies at start-up and what File > Exit leaves on disk. The fixture points the program folder
// at a scratch folder, fires the load handler and writes raw records, each a key then a value,
// each string a two-byte length (low byte first) followed by its bytes. Tests that start several
// Program objects rely on their order: a later start reads what an earlier exit wrote. The font
// message is expected exactly when start-up read no whole record.
constexpr const char* kFontMessage = "You must first select a TrueType font!";

struct SettingsStartupTest : ::testing::Test {
    test::ScratchFolder scratch{"startup"};
    // Declared after scratch, so members initialise in that order and scratch already exists when
    // its path is copied here.
    const fs::path dir = scratch.path();
    std::string SettingsFile() const { return (dir / "vxset.db").string(); }
    void Start(Program& p) {
        // The drawing folder ends up as the scratch folder too, as the first test checks.
        p.v->ProgramFolder = ChooseProgramFolder(dir.string(), (dir / "userdata").string());
        FormLoad(*p.v, "", 15);
    }
    // Writes records in the program's format: {"nstylexa","mm"} becomes 08 00 'nstylexa' 02 00
    // 'mm', fourteen bytes, and the high length byte is always 0.
    void WriteSettings(const std::vector<std::pair<std::string, std::string>>& records) {
        std::vector<std::uint8_t> b;
        for (const auto& [k, val] : records)
            for (const std::string* s : {&k, &val}) {
                // The cast keeps only the low eight bits of the size, so strings of up to 255
                // bytes are stored faithfully.
                b.push_back(static_cast<std::uint8_t>(s->size()));
                b.push_back(0);
                b.insert(b.end(), s->begin(), s->end());
            }
        // The temporary stream truncates the file and closes at the end of the statement, so the
        // file is complete before any Start reads it.
        std::ofstream(SettingsFile(), std::ios::binary)
            .write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
    }
};

TEST_F(SettingsStartupTest, SettingChangedInTheWindowSurvivesARestart) {
    {
        Program first;
        Start(first);
        Vary& v = *first.v;
        EXPECT_EQ(first.dialogs.messages, std::vector<std::string>{kFontMessage});
        // Start-up with no settings file leaves an empty one behind, which is also why the font
        // message appears.
        ASSERT_TRUE(fs::exists(SettingsFile()));
        EXPECT_EQ(fs::file_size(SettingsFile()), 0u);
        EXPECT_EQ(v.frm.num4c.Caption, "Decimal Places (2)");
        EXPECT_EQ(v.frm.setts.Text, "Aqua: Solid");

        // The user picks Millimeters and a red main form colour in the colour window.
        EXPECT_TRUE(MenuClick(v, "num4b"));
        EXPECT_TRUE(MenuClick(v, "incol"));
        EXPECT_TRUE(v.settup.Visible);
        // Queued answer for the colour dialog that the next click opens; the click takes it as the
        // main form colour.
        first.dialogs.colourAnswers = {0x0000FF};
        SettupLabel2Click(v);
        ExitClick(v);
        EXPECT_TRUE(v.EndProgram);
        EXPECT_EQ(first.dialogs.messages.size(), 1u);  // no question: nothing was drawn
    }
    auto bytes = ReadWholeFile(SettingsFile());
    ASSERT_TRUE(bytes);
    {
        Program peek;
        // Exit wrote 36 records, numbered from 1, with the font record first and the fore colour
        // last.
        EXPECT_EQ(ParseSettings(*peek.v, bytes->data(), bytes->size()), 36);
        EXPECT_EQ(peek.v->SettingKey[1], "assfont");
        EXPECT_EQ(peek.v->SettingKey[35], "forecul");
    }

    Program next;
    Start(next);
    Vary& v = *next.v;
    EXPECT_TRUE(next.dialogs.messages.empty());  // the file held records: no font message
    EXPECT_EQ(v.UnitCode, "mm");
    EXPECT_TRUE(v.frm.num4b.Checked);
    EXPECT_FALSE(v.frm.num1.Checked);
    // One stored colour is applied to all three forms.
    EXPECT_EQ(v.frm.BackColor, 0x0000FF);
    EXPECT_EQ(v.settup.BackColor, 0x0000FF);
    EXPECT_EQ(v.frmfilter.BackColor, 0x0000FF);
    EXPECT_EQ(v.DrawingFolder, dir.string());
}

TEST_F(SettingsStartupTest, DamagedFileStartsOnTheDefaults) {
    struct Case {
        const char* what;
        std::string bytes;
        bool fontMessage;
        const char* unit;
    };
    // Only case four holds a whole record: 2+8+2+2 = 14 bytes for nstylexa=mm, then 5 cut bytes,
    // 19 in all, so only it skips the font message and changes the unit.
    const Case cases[] = {
        {"length beyond the end", std::string("\xFF\xFF" "abc", 5), true, "us"},
        {"a key and half a value", std::string("\x07\x00" "tsizexa" "\x05\x00" "4", 12), true, "us"},
        {"one stray byte", std::string("\x00", 1), true, "us"},
        {"a whole record, then a cut one",
         std::string("\x08\x00" "nstylexa" "\x02\x00" "mm" "\x07\x00" "tsi", 19), false, "mm"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case rewrites the file from scratch and starts a fresh Program, so no case sees
        // another's state.
        std::ofstream(SettingsFile(), std::ios::binary | std::ios::trunc).write(c.bytes.data(), static_cast<std::streamsize>(c.bytes.size()));
        Program p;
        Start(p);
        Vary& v = *p.v;
        EXPECT_EQ(p.dialogs.Shown(kFontMessage), c.fontMessage);
        EXPECT_FLOAT_EQ(v.TextSize, 48.0f);
        EXPECT_EQ(v.UnitCode, c.unit);
        // Exactly one unit menu item is checked, and num1 goes with "us".
        EXPECT_EQ(v.frm.num1.Checked, std::string(c.unit) == "us");
        EXPECT_EQ(v.frm.BackColor, 0x808080);
    }
}

// A settings file larger than any the program writes: the window comes up on the defaults,
// says why, and the file is the same after the program ends.
TEST_F(SettingsStartupTest, FileTooLargeToReadStartsOnTheDefaultsAndIsKept) {
    // One valid record, then padded with zero bytes to 8 << 20 = 8,388,608 bytes, so the file's
    // size alone is what rejects it.
    WriteSettings({{"nstylexa", "mm"}});
    fs::resize_file(SettingsFile(), std::uintmax_t{8} << 20);
    const auto before = ReadWholeFile(SettingsFile());
    Program p;
    Start(p);
    Vary& v = *p.v;
    EXPECT_EQ(p.dialogs.messages,
              (std::vector<std::string>{"The settings file is too large to be read; it is left as it is, and the program "
                                        "starts with its default settings and does not save them over it: " +
                                            SettingsFile(),
                                        kFontMessage}));
    EXPECT_EQ(v.UnitCode, "us");
    EXPECT_TRUE(v.frm.num1.Checked);
    EXPECT_EQ(v.frm.BackColor, 0x808080);
    // A setting changed after the refused load must still not be written at exit.
    EXPECT_TRUE(MenuClick(v, "num4b"));
    ExitClick(v);
    EXPECT_TRUE(v.EndProgram);
    // Exit adds no message and, as the next check shows, does not touch the file.
    EXPECT_EQ(p.dialogs.messages.size(), 2u);
    EXPECT_EQ(ReadWholeFile(SettingsFile()), before);
}

TEST_F(SettingsStartupTest, OutOfRangeValuesStartOnTheirDefaults) {
    // Every record but the last holds a value its setting refuses; each falls back on its own
    // without stopping the rest being read.
    WriteSettings({{"dstylexa", "9"},
                   {"metplace", "-7"},
                   {"tjustxa", "5"},
                   {"ntolxa", "-1"},
                   {"tsizexa", "0"},
                   {"asizexa", "-48"},
                   {"maincul", "letters"},
                   {"nstylexa", "cm"}});
    Program p;
    Start(p);
    Vary& v = *p.v;
    // The records were readable, so no font message even though most were refused.
    EXPECT_FALSE(p.dialogs.Shown(kFontMessage));
    // Style 9 is refused, so arrow style 1 and the dim5 item stay as they start.
    EXPECT_EQ(v.ArrowStyle, 1);
    EXPECT_TRUE(v.frm.dim5.Checked);
    EXPECT_EQ(v.DecimalPlaces, 2);
    EXPECT_EQ(v.frm.num4c.Caption, "Decimal Places (2)");
    EXPECT_EQ(v.TextJustify, 0);
    EXPECT_TRUE(v.frm.tk7.Checked);
    // A negative tolerance keeps 0.125 with dtol3 checked.
    EXPECT_EQ(v.InchTolerance, 0.125);
    EXPECT_TRUE(v.frm.dtol3.Checked);
    EXPECT_FLOAT_EQ(v.TextSize, 48.0f);
    EXPECT_FLOAT_EQ(v.ArrowSize, 48.0f);
    EXPECT_EQ(v.frm.BackColor, 0x808080);
    EXPECT_EQ(v.UnitCode, "cm");  // the sound record still applies
    EXPECT_TRUE(v.frm.num4a.Checked);
}

TEST_F(SettingsStartupTest, CancelAtExitWritesNoSettings) {
    WriteSettings({{"nstylexa", "2f"}});
    const auto before = ReadWholeFile(SettingsFile());
    Program p;
    Start(p);
    Vary& v = *p.v;
    // Draw a line so the drawing has changed.
    ASSERT_TRUE(ButtonClick(v, "funkli"));
    PicMouseDown(v, MouseButton::Left, 0, 10, 10);
    PicMouseUp(v, MouseButton::Left, 0, 10, 10);
    PicMouseDown(v, MouseButton::Left, 0, 100, 40);
    PicMouseUp(v, MouseButton::Left, 0, 100, 40);
    ASSERT_TRUE(DrawingChanged(v));
    // num3 picks the "3i" unit that the second start reads back.
    MenuClick(v, "num3");
    // Cancel at the save question stops the exit before anything is written.
    p.dialogs.messageAnswers = {MsgResult::Cancel};
    ExitClick(v);
    EXPECT_FALSE(v.EndProgram);
    EXPECT_EQ(ReadWholeFile(SettingsFile()), before);

    // No: the drawing is dropped and the settings are written.
    p.dialogs.messageAnswers = {MsgResult::No};
    ExitClick(v);
    EXPECT_TRUE(v.EndProgram);
    // A fresh start reads what the No exit wrote, proving the settings were saved after the
    // drawing was dropped.
    Program q;
    Start(q);
    EXPECT_EQ(q.v->UnitCode, "3i");
}

TEST_F(SettingsStartupTest, TextStyleCaptionsAndButtonFromTheFile) {
    struct Case {
        const char* what;
        std::vector<std::pair<std::string, std::string>> records;
        const char* fontStyle;
        bool italic;
        const char* dxfloset;
        const char* retrad;
        bool redC2;
    };
    // The colour a button has before any settings apply, used for cases that must leave funkc2
    // alone.
    const Colour designedC2 = Button{}.BackColor;
    const Case cases[] = {
        {"italic text", {{"txtstil", "Italic"}}, "Italic", true, "No Dimensions", "Return Radius", false},
        // Only the box's font decides: a style other than Italic reads Regular after start-up.
        {"bold text", {{"txtstil", "Bold"}}, "Regular", false, "No Dimensions", "Return Radius", false},
        {"italic in small letters", {{"txtstil", "italic"}}, "Regular", false, "No Dimensions", "Return Radius",
         false},
        {"empty captions", {{"dxfway", ""}, {"retradtag", ""}}, "Regular", false, "No Dimensions", "", false},
        {"diameter entry", {{"retrad1tag", "Diameter Entry"}}, "Regular", false, "No Dimensions", "Return Radius",
         true},
        {"radius entry", {{"retrad1tag", "Radius Entry"}}, "Regular", false, "No Dimensions", "Return Radius",
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WriteSettings(c.records);
        Program p;
        Start(p);
        const Vary& v = *p.v;
        // The style comes from the box's italic flag after loading, so only "Italic" in that exact
        // case survives.
        EXPECT_EQ(v.FontStyle, c.fontStyle);
        EXPECT_EQ(v.frm.settsFont.italic, c.italic);
        EXPECT_EQ(p.surface.Font().italic, c.italic);
        EXPECT_EQ(v.frm.setts.Text, "Aqua: Solid");
        EXPECT_EQ(v.frm.dxfloset.Caption, c.dxfloset);
        EXPECT_EQ(v.frm.retrad.Caption, c.retrad);
        // Only the diameter caption record turns the funkc2 button to 0x0000FF.
        EXPECT_EQ(v.frm.funkc2.BackColor, c.redC2 ? Colour{0x0000FF} : designedC2);
    }
}

TEST_F(SettingsStartupTest, NumbersWrittenWithACommaReadBackWhereThePointIsUsed) {
    // The file mixes a point, a comma and a point, so reading must take either separator.
    WriteSettings({{"tsizexa", "9.5"}, {"asizexa", "12,25"}, {"ntolxa", "0.03125"}});
    {
        Program comma;
        // A locale sample with a comma puts the program in decimal mode 2.
        comma.v->LocaleDecimalSample = "2,5";
        Start(comma);
        Vary& v = *comma.v;
        ASSERT_EQ(v.DecimalMode, 2);
        EXPECT_FLOAT_EQ(v.TextSize, 9.5f);
        EXPECT_FLOAT_EQ(v.ArrowSize, 12.25f);
        // 0.03125 matches the dtol5 tolerance item.
        EXPECT_TRUE(v.frm.dtol5.Checked);
        ExitClick(v);
        ASSERT_TRUE(v.EndProgram);
    }
    auto bytes = ReadWholeFile(SettingsFile());
    ASSERT_TRUE(bytes);
    Program peek;
    ParseSettings(*peek.v, bytes->data(), bytes->size());
    EXPECT_EQ(peek.v->SettingKey[7], "tsizexa");
    // In comma mode exit writes numbers with a comma, so 9.5 is stored as "9,5".
    EXPECT_EQ(peek.v->SettingValue[7], "9,5");
    EXPECT_EQ(peek.v->SettingValue[8], "12,25");
    EXPECT_EQ(peek.v->SettingKey[11], "ntolxa");
    EXPECT_EQ(peek.v->SettingValue[11], "0,03125");

    Program point;
    point.v->LocaleDecimalSample = "2.5";
    Start(point);
    // A point sample gives decimal mode 1, and the comma-written values still read as the same
    // numbers.
    EXPECT_EQ(point.v->DecimalMode, 1);
    EXPECT_FLOAT_EQ(point.v->TextSize, 9.5f);
    EXPECT_FLOAT_EQ(point.v->ArrowSize, 12.25f);
    EXPECT_EQ(point.v->InchTolerance, 0.03125);
    // The read tolerance selects dtol5 rather than leaving the default dtol3.
    EXPECT_TRUE(point.v->frm.dtol5.Checked);
    EXPECT_FALSE(point.v->frm.dtol3.Checked);
}

TEST_F(SettingsStartupTest, FailedWriteAtExitSaysSoAndTheProgramStillEnds) {
    Program p;
    Start(p);
    Vary& v = *p.v;
    // Something else now stands where the settings file was: a folder holding a file.
    fs::remove(SettingsFile());
    fs::create_directory(SettingsFile());
    std::ofstream((dir / "vxset.db" / "keep").string()) << "x";
    const std::size_t shown = p.dialogs.messages.size();
    ExitClick(v);
    EXPECT_TRUE(v.EndProgram);
    // Exactly one new message, which must begin with the failure text.
    ASSERT_EQ(p.dialogs.messages.size(), shown + 1);
    EXPECT_EQ(p.dialogs.messages.back().rfind("The settings could not be saved.", 0), 0u);
    // The failed write leaves the folder and its contents in place.
    EXPECT_TRUE(fs::exists(dir / "vxset.db" / "keep"));
}

}  // namespace
}  // namespace vantrel
