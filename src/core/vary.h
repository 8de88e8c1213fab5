#pragma once
// Vary: all of the program's shared state in one object. Each module keeps its part in
// its own state struct; Vary joins them so every procedure reads `v.Name` directly.
// A test builds a fresh Vary with fake platform services; nothing is global.
#include <string>

#include "app/state.h"
#include "assoc/state.h"
#include "core/state.h"
#include "dims/state.h"
#include "edit/state.h"
#include "files/state.h"
#include "hatch/state.h"
#include "help/state.h"
#include "pick/state.h"
#include "platform/dialogs.h"
#include "platform/surface.h"
#include "print/state.h"
#include "settings/state.h"
#include "text/state.h"
#include "tools/state.h"

namespace vantrel {

struct Vary : CoreState, AppState, ToolsState, PickState, FilesState, SettingsState, DimsState,
              EditState, TextState, HatchState, HelpState, PrintState, AssocState {
    Vary(Surface& surface, Dialogs& dialogs) : surface(&surface), dialogs(&dialogs) {}
    Vary(const Vary&) = delete;
    Vary& operator=(const Vary&) = delete;

    Surface* surface;        // the drawing area pic1
    Dialogs* dialogs;        // message boxes, input boxes, file dialogs, clipboard
    std::string ProgramFolder;  // where the settings file, backups and help text live
};

}  // namespace vantrel
