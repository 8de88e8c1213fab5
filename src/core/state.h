#pragma once
// Shared state of the drawing database and display: the entity table, the undo journal,
// the view and its history, the work values and the repaint counters.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/column.h"
#include "core/entity.h"
#include "platform/surface.h"

namespace vantrel {

struct ZoomView {
    float left = 0, top = 0, width = 0, height = 0;
};

struct CoreState {
    // Entity table.
    EntityTable ent;
    std::int32_t EntityCount = 1;

    // Undo journal: three parallel columns, record 0 unused.
    Column<std::int32_t, kUndoRecords> UndoEntity;
    Column<std::int32_t, kUndoRecords> UndoGroup;
    Column<EntStateCode, kUndoRecords> UndoState;
    std::int32_t UndoCount = 1;
    std::int32_t NextUndoGroup = 0;
    std::int32_t UndoPoint = 0;
    std::int32_t RedoPoint = 0;
    std::int32_t UndoRoom = kJournalLast;
    // Whether the user has been told that the journal is full (once until it is emptied).
    bool UndoFullTold = false;

    // Repaint counters.
    std::int32_t SelectedCount = 0;
    std::int32_t FreeEntitySlots = kEntityReserveLimit - 1;

    // View rectangle (set from the world window after each change) and zoom history.
    float ViewLeft = 0, ViewTop = 0, ViewRight = 0, ViewBottom = 0;
    std::array<ZoomView, 100> ZoomViews{};
    std::int32_t ZoomHistoryNext = 0;
    std::int32_t ZoomHistoryCurrent = 0;
    std::int32_t ViewRecorded = 0;
    std::int32_t UnclippedDrawing = 0;

    // Work values handed between tools, appenders and primitives: WorkX[1]..WorkX[20].
    std::array<float, 21> WorkX{};
    std::array<float, 21> WorkY{};
    float WorkRadius = 0;
    double WorkStartAngle = 0, WorkEndAngle = 0;
    double WorkAngle1 = 0;
    double WorkDistance = 0;
    double DimTextAngle = 0;
    double TextLineWidth = 0;

    // Cursor direction (radians); 25.0 is the repaint's "do not draw the selection" marker.
    double CursorAngle = 0;

    // The main window's caption as it stood when the Zoom Window button armed the window;
    // the second window corner puts it back.
    std::string SavedCaption;

    // The user's steps as Undo and Redo walk them (kept in memory only, beside the journal).
    // UndoGroups: for each step that can be undone, oldest first, the group whose reversal
    // undoes it (a command's own group, or the group of the Redo that brought it back).
    // RedoGroups: for each step undone and not yet redone, most recent last, the group the
    // Undo wrote. Both are brought up to date at each Undo and Redo: the groups written since
    // the last of them (RedoCheckGroup, RedoCheckCount as it left NextUndoGroup and
    // UndoCount; -1 = none since the journal was emptied) are new commands, which join
    // UndoGroups and end what could be redone. UndoBase is the first group of the journal
    // as it was last emptied.
    std::vector<std::int32_t> UndoGroups;
    std::vector<std::int32_t> RedoGroups;
    std::int32_t RedoCheckGroup = -1;
    std::int32_t RedoCheckCount = -1;
    std::int32_t UndoBase = 0;

    // The font as the repaint last set it on the drawing area, so that texts can change
    // size, name and style without fetching the surface's font for every entity.
    FontSpec PenFont;
    bool PenFontValid = false;
};

}  // namespace vantrel
