#pragma once
// Command state and the current settings of the main window and command engine.
#include <cstdint>
#include <map>
#include <string>

#include "app/functions.h"
#include "platform/forms.h"
#include "platform/surface.h"

namespace vantrel {

// Place and size of a control of the main window, in twips.
struct ControlBox {
    int left = 0, top = 0, width = 0, height = 0;
};

struct AppState {
    MainForm frm;

    // The control holding the keyboard focus ("pic1", "entry", ...): another name for
    // frm.FocusControl, so both always agree.
    std::string& Focus = frm.FocusControl;

    // Where the layout placed each control of the main window, by control name (twips).
    std::map<std::string, ControlBox> Layout;
    // Requests to the window, carried out and cleared by it after each event.
    bool PopupEditsMenu = false;  // pop up the Edits menu at (MouseX, MouseY), window twips
    bool EndProgram = false;      // close every window and end the program

    // Command state.
    // The current function, the one a finished or cancelled command returns to, and the
    // latter as the prompt line last saw it.
    HeldFunction CurFunction = FunctionId::Line;
    HeldFunction ReturnFunction = FunctionId::Line;
    HeldFunction LastReturnFunction = FunctionId::Line;
    std::int16_t CurStep = 0;
    std::string CurPrompt;
    float LastX = 0, LastY = 0, CurX = 0, CurY = 0, ClickX = 0, ClickY = 0;
    float MouseX = 0, MouseY = 0;
    std::int32_t PickedEntity = -1;
    std::int16_t OrthoSector = 0;
    double CursorOrthoAngle = 0;  // CursorAngle - OrthoAngle, brought into one turn
    std::int16_t EditActive = 0;    // 1 while an Edits-menu command works on the selection

    // Current settings.
    std::int16_t WorkingLayer = 1;
    Colour CurColor = 0xFFFF00;
    std::int16_t CurLineStyle = 0;
    std::string LineStyleName = "Solid";
    std::string LineColorName = "Aqua: ";
    float TextSize = 48;
    double TextRotation = 0;
    std::int16_t TextJustify = 0;
    std::string FontName = "Garamond";
    std::string FontStyle = "Regular";
    float ArrowSize = 48;
    std::int16_t ArrowStyle = 1;
    std::string UnitCode = "us";
    double InchTolerance = 0.125;
    std::int16_t AngleDisplay = 0;
    std::int16_t DecimalPlaces = 2;
    std::int16_t DecimalMode = 1;  // 1 point, 2 comma
    std::string LocaleDecimalSample = "2.5";  // 2.5 as the machine's locale writes it
    double OrthoAngle = 0, SavedOrthoAngle = 0;
    std::string SavedOrthoCaption = "Ortho/On";
    double SnapFraction = 0.25;
    float FilletRadius = 72;
    std::int16_t PolygonSides = 3;
    float HatchScale = 1;
    double HatchRotation = 0;
    double AssociateRotation = 0;
    std::string CurHatch = "??????", CurAssociate = "??????", CurMultiLine = "??????";
    std::string DxfTextAspect;  // width factor of DXF texts, "0.00"; "1.0" when nothing set it
    double FontScale = 1;       // screen twips per pixel / 15

    // Drawing name and folders.
    std::string DrawingName = "untitled.vx9";
    std::string DrawingFolder;
    std::int32_t SavedEntityCount = 1;
    std::int32_t SavedUndoCount = 1;

    // ---- typed input ----
    std::string LastLengthText = "No Length";
    std::string LastAngleText = "No Angle";
    std::int16_t BlankStep = 0;
    float BlankX = 0, BlankY = 0, BlankNextX = 0, BlankNextY = 0;
    HeldFunction BlankSavedFunction;  // the function Blank/On interrupted
    double WorkAngle5 = 0;
    float EditDX = 1, EditDY = 1;
};

}  // namespace vantrel
