#pragma once
// Steps shared by the files module's own sources.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "core/binio.h"
#include "core/vary.h"
#include "platform/dialogs.h"

namespace vantrel {

// Shows the shared file dialog cdlOne with the request's title, filter, folder and name.
// After a choice cdlOne holds the title, the full path and the file title, and the path is
// returned; Cancel returns nothing and leaves the chosen names as they were.
std::optional<std::string> ShowFileDialog(Vary& v, const FileDialogRequest& r, bool save, int flags);

// A UTF-8 text less its last n characters (not bytes); empty when it has n or fewer.
std::string DropLastChars(const std::string& s, int n);

// How a drawing file is read: File > Open Drawing, the drawing named at start-up, Load
// Layer into one layer, and the old drawing format.
enum class ReadProfile { Normal, Startup, LoadLayer, Old };
// Opens a drawing from the bytes of a file named `name` (for messages).
bool OpenDrawingData(Vary& v, const std::uint8_t* data, std::size_t size, ReadProfile p, const std::string& name);

bool LayerListClick(Vary& v, const std::string& mode, int index);

}  // namespace vantrel
