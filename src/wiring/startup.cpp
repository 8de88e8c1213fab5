// Start-up, layout and shut-down of the main window.
#include <algorithm>
#include <string>

#include "app/engine.h"
#include "wiring/entrybox.h"
#include "app/events.h"
#include "wiring/events.h"
#include "app/prompt.h"
#include "app/texts.h"
#include "core/view.h"
#include "files/files.h"
#include "settings/settings.h"

namespace vantrel {
namespace {

// Only a command-line path ending in exactly this suffix (case-sensitive) is opened at start-up.
// Any other path still sets the drawing name and folder.
constexpr const char* kDrawingExtension = ".vx9";
// The last one in a command-line path splits the folder, kept with its trailing separator, from
// the drawing name.
constexpr char kFolderSeparator = '/';

// Designed sizes in twips.
constexpr int kRightColumn = 2535;  // R = W - 2535
constexpr int kColumnWidth = 2295;
// Each step is the width plus a 120-twip gap: 975 - 855 = 120. The same gap holds for the snap
// buttons (615 - 495) and the zoom buttons (735 - 615).
constexpr int kStatusBoxWidth = 855, kStatusBoxStep = 975;
constexpr int kSnapButtonWidth = 495, kSnapButtonStep = 615;
constexpr int kModeButtonWidth = 1095, kZoomButtonWidth = 615, kZoomButtonStep = 735;
constexpr Colour kStatusLabelInk = 0x00FFFF;
constexpr int kButtonHeight = 255, kBoxHeight = 285, kLabelHeight = 255;

// Defaults set at every start. FormLoad runs this before ApplyLoadedSettings, so values from the
// settings file can replace them.
void StartValues(Vary& v) {
    v.CurColor = 0xFFFF00;
    v.CurLineStyle = 0;
    v.CurFunction = v.ReturnFunction = v.LastReturnFunction = FunctionId::Line;
    v.ArrowSize = 48;
    v.FilletRadius = 72;
    v.ArrowStyle = 1;
    v.InchTolerance = 0.125;
    v.SnapFraction = 0.25;
    v.UnitCode = "us";
    v.AngleDisplay = 0;
    v.TextSize = 48;
    v.FontName = "Garamond";
    v.TextRotation = 0;
    v.TextJustify = 0;
    v.FontStyle = text::kRegular;
    v.OrthoAngle = v.SavedOrthoAngle = 0;
    v.PolygonSides = 3;
    v.DrawingName = "untitled.vx9";
    v.DxfPath = "untitled.dxf";
    v.CurAssociate = "??????";
    v.AssociateRotation = 0;
    v.CurHatch = "??????";
    v.HatchLibCount = 0;
    v.DecimalPlaces = 2;
    v.LastDxfName = "untitled.dxf";
    v.LastDrawingName = "untitled.vx9";
    v.HatchScale = 1;
    v.HatchRotation = 0;
    v.SavedOrthoCaption = text::kOrthoOn;
    v.CurMultiLine = "??????";
    // Entity and undo counts start at 1 because index 0 is never used. SavedEntityCount equals
    // EntityCount, so a fresh drawing starts with nothing unsaved.
    v.EntityCount = 1;
    v.NextUndoGroup = 0;
    v.UndoCount = v.SavedUndoCount = 1;
    v.UndoRoom = kJournalLast;
    v.MultiLineCount = 0;
    v.SavedEntityCount = 1;
    v.FilterLayer = v.FilterKind = v.FilterStyle = -1;
    // Needs v.surface to be set before FormLoad runs.
    v.FilterColor = v.surface->Background();
    v.EditActive = 0;
    v.LastAngleText = "No Angle";
    v.LastLengthText = "No Length";
}

void SetFolders(Vary& v) {
    // The first two characters of the program folder, for example "C:" from "C:/vantrel/". A
    // shorter folder yields the whole string, and an empty one yields "".
    const std::string drive = v.ProgramFolder.substr(0, 2);
    v.DrawingDrive = v.AssociateDrive = v.HatchDrive = v.MultiLineDrive = v.DxfDrive = drive;
    v.DrawingFolder = v.AssociateFolder = v.HatchFolder = v.MultiLineFolder = v.DxfFolder =
        v.TextFileFolder = v.ProgramFolder;
}

void OpenFromCommandLine(Vary& v, const std::string& commandLine) {
    if (commandLine.empty()) return;
    std::string path;
    // Strips every double quote, not only the outer pair. For example, "\"/d/plans/a.vx9\""
    // becomes /d/plans/a.vx9.
    std::remove_copy(commandLine.begin(), commandLine.end(), std::back_inserter(path), '"');
    v.frm.calc.Set(path);
    const auto slash = path.rfind(kFolderSeparator);
    if (slash == std::string::npos) {
        v.DrawingFolder.clear();
        v.DrawingName = path;
    } else {
        // For /d/plans/a.vx9 this gives folder "/d/plans/" and name "a.vx9". A path with no
        // separator clears the folder.
        v.DrawingFolder = path.substr(0, slash + 1);
        v.DrawingName = path.substr(slash + 1);
    }
    const std::string ext = kDrawingExtension;
    if (path.size() >= ext.size() && path.compare(path.size() - ext.size(), ext.size(), ext) == 0)
        OpenStartupDrawing(v);
}

// Closes the other windows; the window ends the program once the event returns.
void EndProgram(Vary& v) {
    // Settings are saved before the other windows are hidden and the end is flagged.
    SaveSettings(v);
    v.frmfilter.Visible = false;
    v.frmvxh.Visible = false;
    v.frmvxh.Loaded = false;
    v.settup.Visible = false;
    v.EndProgram = true;
}

// The "Save Changes to " question. Returns false when the program is to keep running: the
// answer Cancel, or Yes followed by a save that did not happen.
bool SaveChangesBeforeEnd(Vary& v) {
    const MsgResult answer =
        v.dialogs->Message(text::kSaveChangesTo + v.DrawingName, MsgButtons::YesNoCancel);
    if (answer == MsgResult::Cancel) {
        SetFocus(v, control::kPic1);
        return false;
    }
    // The answer No ends without saving. Yes ends only after a save that really happened.
    if (answer == MsgResult::Yes && !SaveDrawingAs(v)) {
        // Nothing was saved: keep the drawing and the program rather than lose the work.
        SetFocus(v, control::kPic1);
        return false;
    }
    return true;
}

// Records or overwrites the box of a control by name in v.Layout.
void Place(Vary& v, const char* name, int left, int top, int width, int height) {
    v.Layout[name] = ControlBox{left, top, width, height};
}

}  // namespace

// The handlers capture v by reference, so v must outlive the form's controls.
void BindMainFormEvents(Vary& v) {
    v.frm.entry.OnChange = [&v] { EntryChange(v); };
    v.frm.setts.OnChange = [&v] { SettsChange(v); };
}

// The order matters. DecimalMode gets its default before detection may change it. Folders and
// start values come before the saved settings are applied, and the command-line drawing is opened
// last, once everything it depends on is set.
void FormLoad(Vary& v, const std::string& commandLine, double twipsPerPixel) {
    BindMainFormEvents(v);
    // The labels over the status boxes are written in yellow.
    for (Label* l : {&v.frm.Label4, &v.frm.Label17, &v.frm.Label6, &v.frm.Label5, &v.frm.Label13})
        l->ForeColor = kStatusLabelInk;
    LoadSettingsFile(v);
    v.DecimalMode = 1;
    DetectDecimalSeparator(v);
    v.LineStyleName = text::kSolid;
    v.LineColorName = text::kAquaName;
    ResetLayers(v);
    v.frm.Label3.Caption = text::kSetWorkingLayer;
    SetFolders(v);
    StartValues(v);

    const WorldWindow start = v.surface->GetWorldWindow();
    v.ZoomHistoryNext = 0;
    // Every zoom-history slot starts as the surface's initial world window, with the history
    // position at 0.
    for (ZoomView& z : v.ZoomViews) z = ZoomView{start.left, start.top, start.width, start.height};

    ShowPrompt(v);
    ApplyLoadedSettings(v);
    ApplySettingsToInterface(v);
    if (v.SettingCount < 2) v.dialogs->Message(text::kSelectTrueTypeFont, MsgButtons::Ok);

    // The font scale is twipsPerPixel / 15: 15 gives 1 and 12 gives 0.8. A result of 0 falls back
    // to 1.
    v.FontScale = twipsPerPixel / 15;
    if (v.FontScale == 0) v.FontScale = 1;
    if (v.DxfTextAspect.empty()) v.DxfTextAspect = text::kDefaultDxfAspect;

    OpenFromCommandLine(v, commandLine);
}

// Child windows are hidden on every resize. The layout is skipped while the window is narrower
// than half the screen.
void FormResize(Vary& v, int width, int height, int screenWidth) {
    v.frmvxh.Visible = false;
    v.frmfilter.Visible = false;
    v.settup.Visible = false;
    if (screenWidth / 2.0 > width) return;

    const int W = width, H = height, R = W - kRightColumn;
    const int snapTop = 600;
    // Snap buttons run right to left, 615 twips apart. For example, W = 12000 gives sf 11265, st
    // 10650, sn 10035, si 9420, sm 8805, so 8190 and sp 7575. Then ortho is 5860, blank 4645 and
    // zmw 3410.
    const int sf = W - 735, st = sf - kSnapButtonStep, sn = st - kSnapButtonStep,
              si = sn - kSnapButtonStep, sm = si - kSnapButtonStep, so = sm - kSnapButtonStep,
              sp = so - kSnapButtonStep;
    const int ortho = sp - 1715, blank = ortho - 1215, zmw = blank - 1235;
    Place(v, "Command1", sf, snapTop, kSnapButtonWidth, kButtonHeight);
    Place(v, "Command2", st, snapTop, kSnapButtonWidth, kButtonHeight);
    Place(v, "Command3", sn, snapTop, kSnapButtonWidth, kButtonHeight);
    Place(v, "Command4", si, snapTop, kSnapButtonWidth, kButtonHeight);
    Place(v, "Command5", sm, snapTop, kSnapButtonWidth, kButtonHeight);
    Place(v, "Command6", so, snapTop, kSnapButtonWidth, kButtonHeight);
    Place(v, "Command7", sp, snapTop, kSnapButtonWidth, kButtonHeight);
    Place(v, "Command8", ortho, snapTop, kModeButtonWidth, kButtonHeight);
    Place(v, "Command9", blank, snapTop, kModeButtonWidth, kButtonHeight);

    Place(v, "Combo3", R, 3240, kColumnWidth, kBoxHeight);
    Place(v, "setts", R, 240, kColumnWidth, kBoxHeight);
    Place(v, "Label2", R, 0, kColumnWidth, kLabelHeight);
    const char* boxes[] = {"snapper", "hatrot", "assrot", "textrot", "angle"};
    const char* labels[] = {"Label13", "Label5", "Label6", "Label17", "Label4"};
    // The five status boxes step left from R by 975 each. With R = 9465, snapper sits at 8490 and
    // angle at 4590. The angle box's label is narrower (735).
    for (int i = 0; i < 5; ++i) {
        const int left = R - kStatusBoxStep * (i + 1);
        Place(v, boxes[i], left, 240, kStatusBoxWidth, kBoxHeight);
        Place(v, labels[i], left, 0, i == 4 ? 735 : kStatusBoxWidth, kLabelHeight);
    }

    Place(v, "Command43", zmw, snapTop, kZoomButtonWidth, kButtonHeight);
    Place(v, "Command44", zmw - kZoomButtonStep, snapTop, kZoomButtonWidth, kButtonHeight);
    Place(v, "Command42", zmw - 2 * kZoomButtonStep, snapTop, kZoomButtonWidth, kButtonHeight);
    Place(v, "Command22", zmw - 3 * kZoomButtonStep, snapTop, kZoomButtonWidth, kButtonHeight);

    const int angleLeft = R - 5 * kStatusBoxStep;
    // The entry box spans from 120 to 120 twips short of the angle box, clamped at 0 width when
    // the window is too narrow.
    Place(v, "entry", 120, 240, std::max(0, angleLeft - 120 - 120), kBoxHeight);

    const int picTop = 840;
    const int picWidth = R - 240, picHeight = H - 1600;
    // Keeps the previous width or height when the new one would be negative (W under 2775 or H
    // under 1600). Any earlier fields of the box are kept as well.
    ControlBox pic = v.Layout.count(control::kPic1) ? v.Layout[control::kPic1] : ControlBox{};
    pic.left = 120;
    pic.top = picTop;
    if (picWidth >= 0) pic.width = picWidth;
    if (picHeight >= 0) pic.height = picHeight;
    v.Layout[control::kPic1] = pic;

    Place(v, "Label3", R, 3600, kColumnWidth, kLabelHeight);
    Place(v, "Label7", R, 3000, kColumnWidth, kLabelHeight);
    // The list fills from its top at 3840 down to the picture's bottom: height = pic.height -
    // 3000. For example, 6000 gives 3000.
    Place(v, "List1", R, 3840, kColumnWidth, std::max(0, pic.height - (3840 - picTop)));

    // Runs after Pic1's box is final, so the view is fitted to the new size. pic2 then takes the
    // same box.
    SetViewFromWorld(v);

    v.Layout["pic2"] = pic;

    // The function buttons form a 5-by-4 grid under the four right-most snap buttons. The last row
    // drops to 2640, below the separator Line1 at 2520.
    const int columns[] = {si, sn, st, sf};
    const char* rows[5][4] = {{"funkli", "funkc2", "funkc3", "funka2"},
                              {"funka3", "funkcv", "funkel", "funkpt"},
                              {"funkpo", "funkta", "funktp", "funkte"},
                              {"funkdo", "funkdr", "funkda", "funkdl"},
                              {"funkos", "funkws", "funkwf", "funksl"}};
    const int rowTops[] = {1080, 1440, 1800, 2160, 2640};
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 4; ++c)
            Place(v, rows[r][c], columns[c], rowTops[r], kSnapButtonWidth, kButtonHeight);
    // Zero-height separators spanning from si to the right edge of the sf button.
    Place(v, "Line2", si, 960, sf + kSnapButtonWidth - si, 0);
    Place(v, "Line1", si, 2520, sf + kSnapButtonWidth - si, 0);

    Place(v, "Label1", 120, 0, 3500, kLabelHeight);
    Place(v, "snaplab", 120, snapTop, 2500, kLabelHeight);

    SetFocus(v, control::kPic1);
}

// A Cancel, or a save that failed, leaves the program running with the drawing intact.
void ExitClick(Vary& v) {
    v.CurStep = 0;
    if (DrawingChanged(v) && !SaveChangesBeforeEnd(v)) return;
    EndProgram(v);
}

// Returns true to keep the window open, and false to let it close after EndProgram.
bool FormUnload(Vary& v) {
    v.CurStep = 0;
    if (DrawingChanged(v) && !SaveChangesBeforeEnd(v)) return true;
    EndProgram(v);
    return false;
}

}  // namespace vantrel
