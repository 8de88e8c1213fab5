#pragma once
// Drawing files, the File menu and layers.
#include <string>

#include "core/vary.h"

namespace vantrel {

void OpenStartupDrawing(Vary& v);  // path in frm.calc
// Menu items of the files module (File and Layers menus); true when `control` was one of them.
bool FilesMenuClick(Vary& v, const std::string& control);

}  // namespace vantrel
