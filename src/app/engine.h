#pragma once
// The command engine: the click and mouse-move handling of the drawing area, the ortho
// projection and the cancel sequence. What it does per function comes from app/commands.h.
#include <string>
#include <string_view>

#include "app/commands.h"
#include "core/vary.h"

namespace vantrel {

// Where a cancel came from; it decides only where the keyboard focus goes afterwards.
enum class CancelOrigin { AnchorClick, EntryEscape, PicEscape, FormEscape };

enum class MouseButton { Left, Right, Middle };

// Mouse events of the drawing area, in drawing units.
void PicMouseDown(Vary& v, MouseButton button, int shift, float x, float y);
void PicMouseMove(Vary& v, int buttons, int shift, float x, float y);
void PicMouseUp(Vary& v, MouseButton button, int shift, float x, float y);

// Calls the click procedure of the current function (one procedure per click).
void DispatchClick(Vary& v);
// Calls the preview procedure of the current function.
void DispatchPreview(Vary& v);
// Turns CurX/CurY onto the ortho axis of OrthoSector at their distance from the anchor.
void OrthoProject(Vary& v);
// CursorAngle := direction from LastX/LastY to CurX/CurY (unchanged when they coincide).
void DirectionAngle(Vary& v);
// OrthoSector from CursorOrthoAngle.
void ClassifySector(Vary& v);
// Ends the current step sequence and returns to ReturnFunction.
void CancelCommand(Vary& v, CancelOrigin origin);

// True when Ortho is on (the Ortho button does not read "Ortho/Off").
bool OrthoOn(const Vary& v);
// True when the rule turns a point at this step onto the ortho axis.
bool OrthoApplies(const Vary& v, OrthoRule rule, int step);

// Gives the keyboard focus to a control ("pic1", "entry", ...); the window mirrors it.
void SetFocus(Vary& v, const std::string& control);

// A command refused before it starts: the message (OK and Cancel, both go on alike), the
// selection dropped, back to ReturnFunction at step 0 with an empty entry box, the drawing
// repainted, the prompt shown and the focus in the drawing area.
void RefuseAndGoBack(Vary& v, const char* message);
// The same ending without a message, for a step whose refusal was already told (a step
// taken back for the bound of the drawing's text).
void GoBackAfterRefusal(Vary& v);
// Puts the caret of the entry box after its last character and gives it the focus.
void FocusEntryAtEnd(Vary& v);

// Requests the window makes of the engine: pop up the Edits menu at (MouseX, MouseY) in
// the main window's units; show the filter dialog.
struct WindowRequests {
    bool popupEdits = false;
    bool showFilter = false;
    bool hideFilter = false;
};

}  // namespace vantrel
