#pragma once
#include <string>

#include "app/functions.h"
#include "core/vary.h"

namespace vantrel {

// Sets CurPrompt from the prompt table and rebuilds the caption (the prompt line).
void ShowPrompt(Vary& v);

// The prompt the table gives for a function and step; false (prompt unchanged) when no row holds.
// The function is given by its shown name (no function's name finds no row) or its identifier.
bool LookUpPrompt(const Vary& v, const std::string& function, int step, std::string& prompt);
bool LookUpPrompt(const Vary& v, FunctionId function, int step, std::string& prompt);

// The composed prompts of Polygon (with PolygonSides) and Fillet (with FilletRadius).
std::string PolygonPrompt(const Vary& v);
std::string FilletPrompt(const Vary& v);

// EntityCount / 800 as "000.000"; an empty drawing shows 000.000.
std::string MemoryFigure(const Vary& v);

}  // namespace vantrel
