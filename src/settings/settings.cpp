// The settings file vxset.db: reading it into the settings table at start-up, interpreting
// the table into the current settings and controls, and gathering and writing it at exit.
#include "settings/settings.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <optional>
#include <system_error>

#include "app/engine.h"
#include "app/events.h"
#include "app/pen.h"
#include "app/texts.h"
#include "core/binio.h"
#include "core/cp1252.h"
#include "core/numeric.h"

namespace vantrel {

namespace {

constexpr const char* kSettingsFileName = "vxset.db";
constexpr const char* kSaveFailed = "The settings could not be saved. ";
constexpr const char* kTooLargeToRead =
    "The settings file is too large to be read; it is left as it is, and the program starts with its "
    "default settings and does not save them over it: ";
constexpr int kLastSlot = kSettingSlots - 1;  // 50

// Built-in values a setting falls back to when the file holds something unusable.
constexpr float kDefaultTextSize = 48;
constexpr float kDefaultArrowSize = 48;
constexpr float kDefaultTolerance = 0.125f;
constexpr std::int16_t kDefaultArrowStyle = 1;
constexpr std::int16_t kDefaultJustify = 0;
constexpr std::int16_t kDefaultDecimalPlaces = 2;
constexpr const char* kDefaultDxfAspect = "1.0";
constexpr Colour kDefaultMainColour = 0x808080;
constexpr Colour kDefaultBoxBack = 0x000000;
constexpr Colour kDefaultBoxText = 0x00FFFF;

// ---- text forms of values ----

// A number text as stored: either separator is taken as the decimal separator.
std::optional<float> ReadSettingFloat(const std::string& text) {
    auto d = ParseNumber(text);
    if (!d) return std::nullopt;
    if (std::fabs(*d) > std::numeric_limits<float>::max()) return std::nullopt;
    return static_cast<float>(*d);
}

// A whole number as stored: rounded to the nearest, halves to even.
std::optional<std::int64_t> ReadSettingWhole(const std::string& text) {
    auto d = ParseNumber(text);
    if (!d || std::fabs(*d) > 2147483647.0) return std::nullopt;
    return RoundHalfEven(*d);
}

std::optional<float> ReadPositive(const std::string& text) {
    auto f = ReadSettingFloat(text);
    if (!f || !std::isfinite(*f) || !(*f > 0)) return std::nullopt;
    return f;
}

std::int16_t ReadWholeInRange(const std::string& text, int lo, int hi, std::int16_t fallback) {
    auto n = ReadSettingWhole(text);
    if (!n || *n < lo || *n > hi) return fallback;
    return static_cast<std::int16_t>(*n);
}

Colour ReadColour(const std::string& text, Colour fallback) {
    auto n = ReadSettingWhole(text);
    if (!n || *n < 0 || *n > 0xFFFFFF) return fallback;
    return static_cast<Colour>(*n);
}

// A number text passed through the hidden box Text1 and NumberTextToLocale, which gives it
// the locale's decimal separator.
std::string ToLocaleNumberText(Vary& v, const std::string& s) {
    v.frm.Text1.Set(s);
    NumberTextToLocale(v);
    return v.frm.Text1.Text;
}

std::optional<float> ReadLocalePositive(Vary& v, const std::string& s) {
    return ReadPositive(ToLocaleNumberText(v, s));
}

std::string PrintWeightWord(const Vary& v) {
    // The items are examined in order; a later tick overrides an earlier one. With no item
    // ticked the default weight is written, so the next start ticks Normal.
    std::string w = "normal";
    if (v.frm.prtwt2.Checked) w = "normal";
    if (v.frm.prtwt3.Checked) w = "medium";
    if (v.frm.prtwt4.Checked) w = "large";
    return w;
}

void ApplyPrintWeight(Vary& v, const std::string& value) {
    v.frm.prtwt2.Checked = value == "normal";
    v.frm.prtwt3.Checked = value == "medium";
    v.frm.prtwt4.Checked = value == "large";
}

// ---- the table of settings, in file order ----

struct SettingField {
    const char* key;
    std::string (*gather)(const Vary&);
    void (*apply)(Vary&, const std::string&);
};

#define TEXT_FIELD(key, member)                                              \
    {key, [](const Vary& v) -> std::string { return v.member; },            \
     [](Vary& v, const std::string& s) { v.member = s; }}

const SettingField kFields[] = {
    TEXT_FIELD("assfont", frm.ass36.Caption),
    TEXT_FIELD("txtstil", FontStyle),
    {"prtwt", PrintWeightWord, ApplyPrintWeight},
    TEXT_FIELD("assdrag", frm.ass32.Caption),
    TEXT_FIELD("dxfway", frm.dxfloset.Caption),
    TEXT_FIELD("tnamxa", frm.settsFont.name),
    {"tsizexa", [](const Vary& v) { return SingleSettingText(v.TextSize, v.DecimalMode); },
     [](Vary& v, const std::string& s) { v.TextSize = ReadLocalePositive(v, s).value_or(kDefaultTextSize); }},
    {"asizexa", [](const Vary& v) { return SingleSettingText(v.ArrowSize, v.DecimalMode); },
     [](Vary& v, const std::string& s) { v.ArrowSize = ReadLocalePositive(v, s).value_or(kDefaultArrowSize); }},
    {"dstylexa", [](const Vary& v) { return std::to_string(v.ArrowStyle); },
     [](Vary& v, const std::string& s) { v.ArrowStyle = ReadWholeInRange(s, 1, 3, kDefaultArrowStyle); }},
    {"tjustxa", [](const Vary& v) { return std::to_string(v.TextJustify); },
     [](Vary& v, const std::string& s) { v.TextJustify = ReadWholeInRange(s, 0, 2, kDefaultJustify); }},
    {"ntolxa",
     [](const Vary& v) { return SingleSettingText(static_cast<float>(v.InchTolerance), v.DecimalMode); },
     [](Vary& v, const std::string& s) { v.InchTolerance = ReadLocalePositive(v, s).value_or(kDefaultTolerance); }},
    {"acomxa", [](const Vary& v) { return std::to_string(v.AngleDisplay); },
     [](Vary& v, const std::string& s) {
         // Any 16-bit value is kept; one other than 0 or 1 ticks no Angular Display item.
         auto n = ReadSettingWhole(s);
         if (n && *n >= -32768 && *n <= 32767) v.AngleDisplay = static_cast<std::int16_t>(*n);
     }},
    {"metplace", [](const Vary& v) { return std::to_string(v.DecimalPlaces); },
     [](Vary& v, const std::string& s) { v.DecimalPlaces = ReadWholeInRange(s, 0, 4, kDefaultDecimalPlaces); }},
    TEXT_FIELD("retradtag", frm.retrad.Caption),
    TEXT_FIELD("retrad1tag", frm.retrad1.Caption),
    TEXT_FIELD("nstylexa", UnitCode),
    TEXT_FIELD("wkdxa", DrawingDrive),
    TEXT_FIELD("wkvxadxa", AssociateDrive),
    TEXT_FIELD("wkvxhdxa", HatchDrive),
    TEXT_FIELD("wkvxmdxa", MultiLineDrive),
    TEXT_FIELD("wkdxfdxa", DxfDrive),
    TEXT_FIELD("wkpxa", DrawingFolder),
    TEXT_FIELD("wkpxaold", OldDrawingFolder),
    TEXT_FIELD("wkvxapxa", AssociateFolder),
    TEXT_FIELD("wkvxhpxa", HatchFolder),
    TEXT_FIELD("wkvxmpxa", MultiLineFolder),
    TEXT_FIELD("wkdxfpxa", DxfFolder),
    TEXT_FIELD("wktxtpxa", TextFileFolder),
    {"wkdxfasp", [](const Vary& v) { return v.DxfTextAspect; },
     [](Vary& v, const std::string& s) {
         // A width factor: a positive number, else the built-in 1.0.
         const std::string text = ToLocaleNumberText(v, s);
         v.DxfTextAspect = ReadPositive(text) ? text : kDefaultDxfAspect;
     }},
    TEXT_FIELD("wkdxfnxa", DxfPath),
    TEXT_FIELD("lstdxfname", LastDxfName),
    TEXT_FIELD("lstvx9name", LastDrawingName),
    {"maincul", [](const Vary& v) { return std::to_string(v.frm.BackColor); },
     [](Vary& v, const std::string& s) { v.frm.BackColor = ReadColour(s, kDefaultMainColour); }},
    {"backcul", [](const Vary& v) { return std::to_string(v.frm.entry.BackColor); },
     [](Vary& v, const std::string& s) { v.frm.entry.BackColor = ReadColour(s, kDefaultBoxBack); }},
    {"forecul", [](const Vary& v) { return std::to_string(v.frm.entry.ForeColor); },
     [](Vary& v, const std::string& s) { v.frm.entry.ForeColor = ReadColour(s, kDefaultBoxText); }},
};

#undef TEXT_FIELD

constexpr int kFieldCount = static_cast<int>(sizeof kFields / sizeof kFields[0]);
static_assert(kFieldCount == 35);

}  // namespace

// ---- the program's folder ----

std::string ChooseProgramFolder(const std::string& exeFolder, const std::string& userDataFolder) {
    namespace fs = std::filesystem;
    if (!exeFolder.empty()) {
        // Writable means a file can really be made there (access() says yes to root even on
        // a read-only mount). The trial file gets a name of its own, made exclusively, so
        // that nothing already there is opened or removed.
        std::string probe = (fs::path(exeFolder) / ".vantrel-write-test-XXXXXX").string();
        const int fd = ::mkstemp(probe.data());
        if (fd >= 0) {
            ::close(fd);
            ::unlink(probe.c_str());
            return exeFolder;
        }
    }
    std::error_code ec;
    fs::create_directories(userDataFolder, ec);
    return userDataFolder;
}

std::string SettingsFilePath(const Vary& v) {
    if (v.ProgramFolder.empty()) return kSettingsFileName;
    if (v.ProgramFolder.back() == '/') return v.ProgramFolder + kSettingsFileName;
    return v.ProgramFolder + "/" + kSettingsFileName;
}

// ---- reading ----

namespace {

// The most bytes one record takes: two texts of 65,535 bytes with their counts.
constexpr std::size_t kMostRecordBytes = 2 * (2 + 65535);
// The most bytes a settings file may hold: every slot of the table at its longest record. A
// larger file is none the program wrote, and is not read at all.
constexpr std::uint64_t kMostSettingsBytes = std::uint64_t{kSettingSlots} * kMostRecordBytes;

enum class SettingsRead { Whole, TooLarge };

// Reads the records one at a time, looking no further ahead than the longest record, into
// the table.
SettingsRead ReadSettingRecords(Vary& v, ByteStream& in) {
    for (auto& k : v.SettingKey) k.clear();
    for (auto& s : v.SettingValue) s.clear();
    // Slot 0 is not filled by reading: records go to slots 1 .. 50, the rest are read and
    // dropped. Reading ends at the first record that the bytes left cannot hold whole; its
    // partial fields are dropped and its slot left empty.
    // Each field is an unsigned 16-bit byte count and that many Windows-1252 bytes.
    std::int64_t count = 1;
    std::uint64_t read = 0;
    while (true) {
        ByteReader r = in.Ahead(kMostRecordBytes);
        const bool keep = count <= kLastSlot;
        std::string key, value;
        if (keep ? !(r.Text(key) && r.Text(value)) : !(r.SkipText() && r.SkipText())) break;
        read += r.Pos();
        if (read > kMostSettingsBytes) {
            for (auto& k : v.SettingKey) k.clear();
            for (auto& s : v.SettingValue) s.clear();
            v.SettingCount = 1;
            return SettingsRead::TooLarge;
        }
        in.Take(r.Pos());
        if (keep) {
            v.SettingKey[count] = std::move(key);
            v.SettingValue[count] = std::move(value);
        }
        ++count;
    }
    v.SettingCount = static_cast<std::int32_t>(count);
    return SettingsRead::Whole;
}

// No record read: every setting keeps its default.
void NoSettings(Vary& v) {
    ByteStream none(static_cast<const std::uint8_t*>(nullptr), 0);
    ReadSettingRecords(v, none);
}

}  // namespace

std::int32_t ParseSettings(Vary& v, const std::uint8_t* data, std::size_t size) {
    ByteStream in(data, size);
    if (ReadSettingRecords(v, in) == SettingsRead::TooLarge) NoSettings(v);
    return v.SettingCount;
}

void LoadSettingsFile(Vary& v) {
    namespace fs = std::filesystem;
    const std::string path = SettingsFilePath(v);
    v.SettingsFileKept = false;
    std::error_code ec;
    struct stat there {};
    if (::lstat(path.c_str(), &there) != 0 && errno == ENOENT) {
        // First start: the file is made, empty, so it is there from now on.
        WriteFileAtomically(path, {});
    }
    // Only a plain file is read; anything else (a folder, a device) reads as no record.
    std::FILE* f = fs::is_regular_file(path, ec) ? std::fopen(path.c_str(), "rb") : nullptr;
    if (!f) {
        // Unreadable: no record, every setting keeps its default.
        NoSettings(v);
        return;
    }
    // A file larger than any the program writes is not read: its size says so at once.
    struct stat st {};
    bool tooLarge = ::fstat(::fileno(f), &st) == 0 && static_cast<std::uint64_t>(st.st_size) > kMostSettingsBytes;
    if (!tooLarge) {
        ByteStream in(f, 64 * 1024);
        tooLarge = ReadSettingRecords(v, in) == SettingsRead::TooLarge;
    }
    std::fclose(f);
    if (tooLarge) {
        NoSettings(v);
        v.SettingsFileKept = true;
        v.dialogs->Message(kTooLargeToRead + path, MsgButtons::Ok);
    }
}

void ApplyLoadedSettings(Vary& v) {
    const int last = std::min<std::int32_t>(v.SettingCount, kLastSlot);
    for (int slot = 0; slot <= last; ++slot) {
        for (const SettingField& f : kFields) {
            if (v.SettingKey[slot] == f.key) {
                f.apply(v, v.SettingValue[slot]);
                break;
            }
        }
    }
}

// ---- writing ----

std::vector<std::uint8_t> SettingsToBytes(const Vary& v) {
    ByteWriter w;
    const int last = std::min<std::int32_t>(v.SettingCount, kLastSlot);
    for (int slot = 0; slot <= last; ++slot) {
        w.Text(v.SettingKey[slot]);
        w.Text(v.SettingValue[slot]);
    }
    return w.Bytes();
}

bool WriteSettingsFile(Vary& v) {
    if (v.SettingsFileKept) return false;
    std::string err = WriteFileAtomically(SettingsFilePath(v), SettingsToBytes(v));
    if (!err.empty()) {
        v.dialogs->Message(kSaveFailed + err, MsgButtons::Ok);
        return false;
    }
    return true;
}

void SaveSettings(Vary& v) {
    for (int i = 0; i < kFieldCount; ++i) {
        v.SettingKey[i] = kFields[i].key;
        v.SettingValue[i] = kFields[i].gather(v);
    }
    for (int i = kFieldCount; i < kSettingSlots; ++i) {
        v.SettingKey[i].clear();
        v.SettingValue[i].clear();
    }
    v.SettingCount = kFieldCount - 1;
    WriteSettingsFile(v);
}

// ---- showing the settings ----

void RefreshNumberBoxes(Vary& v) {
    for (TextBox* b : {&v.frm.angle, &v.frm.textrot, &v.frm.assrot, &v.frm.hatrot, &v.frm.snapper})
        b->Set(b->Text);
}

namespace {

void TickUnits(Vary& v, bool allSix) {
    MenuItem* items[] = {&v.frm.num1, &v.frm.num2, &v.frm.num3, &v.frm.num4, &v.frm.num4a, &v.frm.num4b};
    const char* codes[] = {"us", "2f", "3i", "br", "cm", "mm"};
    const int n = allSix ? 6 : 4;
    for (int i = 0; i < n; ++i) items[i]->Checked = false;
    for (int i = 0; i < n; ++i)
        if (v.UnitCode == codes[i]) items[i]->Checked = true;
}

void TickArrowStyle(Vary& v) {
    v.frm.dim3.Checked = v.ArrowStyle == 3;
    v.frm.dim4.Checked = v.ArrowStyle == 2;
    v.frm.dim5.Checked = v.ArrowStyle == 1;
}

void TickTolerance(Vary& v, int items) {
    MenuItem* tick[] = {&v.frm.dtol2, &v.frm.dtol3, &v.frm.dtol4, &v.frm.dtol5, &v.frm.dtol6};
    const float values[] = {0.25f, 0.125f, 0.0625f, 0.03125f, 0.015625f};
    const float tol = static_cast<float>(v.InchTolerance);
    for (int i = 0; i < items; ++i) tick[i]->Checked = tol == values[i];
}

void TickAngleAndJustify(Vary& v) {
    v.frm.ang1.Checked = v.AngleDisplay == 0;
    v.frm.ang2.Checked = v.AngleDisplay == 1;
    v.frm.tk7.Checked = v.TextJustify == 0;
    v.frm.tk8.Checked = v.TextJustify == 2;
    v.frm.tk9.Checked = v.TextJustify == 1;
}

void SetPic1Italic(Vary& v) {
    FontSpec f = v.surface->Font();
    f.italic = true;
    v.surface->SetFont(f);
}

}  // namespace


void SyncMenusToSettings(Vary& v) {
    v.frm.settsFont.name = v.FontName;
    FontSpec f = v.surface->Font();
    f.name = v.FontName;
    v.surface->SetFont(f);
    TickUnits(v, false);
    TickArrowStyle(v);
    TickTolerance(v, 3);
    TickAngleAndJustify(v);
    ShowPenSettings(v);
}

namespace {

// The main form colour on every window.
void SpreadMainColour(Vary& v, Colour c) {
    v.frm.BackColor = c;
    v.settup.BackColor = c;
    v.frmvxh.BackColor = c;
    v.frmfilter.BackColor = c;
    ++v.frmfilter.Revision;
}

// The filter dialog's list and boxes take the box colours only from the colour window; at
// start-up they keep their own.
void FilterBoxBack(Vary& v, Colour c) {
    FilterForm& f = v.frmfilter;
    f.List1.BackColor = c;
    for (TextBox* b : {&f.Text1, &f.Text2, &f.Text3, &f.Text4}) b->BackColor = c;
    ++f.Revision;
}

void FilterBoxText(Vary& v, Colour c) {
    FilterForm& f = v.frmfilter;
    f.List1.ForeColor = c;
    for (TextBox* b : {&f.Text1, &f.Text2, &f.Text3, &f.Text4}) b->ForeColor = c;
    ++f.Revision;
}

// The box back colour on the boxes and lists that carry it.
void SpreadBoxBack(Vary& v, Colour c) {
    v.settup.Text1.BackColor = c;
    v.frmvxh.Text1.BackColor = c;
    v.frmvxh.Combo1.BackColor = c;
    for (TextBox* b : {&v.frm.entry, &v.frm.setts, &v.frm.snapper, &v.frm.hatrot, &v.frm.assrot,
                       &v.frm.textrot, &v.frm.angle})
        b->BackColor = c;
    v.frm.List1.BackColor = c;
    v.frm.Combo3.BackColor = c;
}

// The box text colour on the boxes, lists, labels and the main window itself.
void SpreadBoxText(Vary& v, Colour c) {
    v.settup.Text1.ForeColor = c;
    v.frmvxh.Text1.ForeColor = c;
    v.frmvxh.Combo1.ForeColor = c;
    v.settup.Label1.ForeColor = c;
    for (TextBox* b : {&v.frm.entry, &v.frm.snapper, &v.frm.hatrot, &v.frm.assrot, &v.frm.textrot,
                       &v.frm.angle, &v.frm.setts})
        b->ForeColor = c;
    for (Label* l : {&v.frm.Label2, &v.frm.Label13, &v.frm.Label5, &v.frm.Label6, &v.frm.Label17,
                     &v.frm.Label4, &v.frm.Label3, &v.frm.Label7, &v.frm.Label1, &v.frm.snaplab})
        l->ForeColor = c;
    v.frm.ForeColor = c;
    v.frm.List1.ForeColor = c;
    v.frm.Combo3.ForeColor = c;
}

}  // namespace

void ApplySettingsToInterface(Vary& v) {
    v.frm.num4c.Caption = "Decimal Places (" + std::to_string(v.DecimalPlaces) + ")";
    if (v.frm.ass36.Caption.empty()) v.frm.ass36.Caption = "Place Associate Font";
    if (v.FontStyle.empty()) v.FontStyle = "Regular";
    if (v.FontStyle == "Italic") {
        SetPic1Italic(v);
        v.frm.settsFont.italic = true;
    }
    if (v.frm.dxfloset.Caption.empty()) v.frm.dxfloset.Caption = "No Dimensions";
    if (v.frm.ass32.Caption.empty()) v.frm.ass32.Caption = "Drag/On";
    // The box's change event settles FontStyle from the box's font; it runs here even when
    // the box already shows these words.
    const std::string pen = v.LineColorName + v.LineStyleName;
    if (v.frm.setts.Text == pen && v.frm.setts.OnChange)
        v.frm.setts.OnChange();
    else
        v.frm.setts.Set(pen);
    TickUnits(v, true);
    TickArrowStyle(v);
    TickTolerance(v, 5);
    TickAngleAndJustify(v);
    if (v.frm.retrad1.Caption == "Diameter Entry") v.frm.funkc2.BackColor = 0x0000FF;

    const Colour main = v.frm.BackColor;
    const Colour back = v.frm.entry.BackColor;
    const Colour text = v.frm.entry.ForeColor;
    v.settup.Loaded = true;  // created hidden when its colours are first set
    SpreadMainColour(v, main);
    SpreadBoxBack(v, back);
    SpreadBoxText(v, text);
    RefreshNumberBoxes(v);
}

// ---- the Interface Color Scheme window ----

void ShowSettup(Vary& v) {
    v.settup.Loaded = true;
    v.settup.BackColor = v.frm.BackColor;
    v.settup.Text1.BackColor = v.frm.entry.BackColor;
    v.settup.Text1.ForeColor = v.frm.entry.ForeColor;
    v.settup.Label1.ForeColor = v.frm.entry.ForeColor;
    v.settup.Visible = true;
}

namespace {

// The standard colour dialog, with no colour preset; nothing on Cancel.
std::optional<Colour> AskColour(Vary& v) { return v.dialogs->ChooseColour(kBlack); }

}  // namespace

void SettupLabel2Click(Vary& v) {
    if (auto c = AskColour(v)) SpreadMainColour(v, *c);
}

void SettupLabel3Click(Vary& v) {
    if (auto c = AskColour(v)) {
        FilterBoxBack(v, *c);
        SpreadBoxBack(v, *c);
    }
}

void SettupLabel4Click(Vary& v) {
    if (auto c = AskColour(v)) {
        FilterBoxText(v, *c);
        SpreadBoxText(v, *c);
    }
}

void SettupText1KeyDown(Vary& v, int keyCode) {
    if (keyCode != 27) return;
    v.settup.Visible = false;
    SetFocus(v, control::kPic1);
}

void SettupUnload(Vary& v) {
    // Closing the window destroys it; the next showing creates it again.
    v.settup.Visible = false;
    v.settup.Loaded = false;
}

}  // namespace vantrel
