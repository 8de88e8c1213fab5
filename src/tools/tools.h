#pragma once
// Click and preview procedures of the drawing tools, called by the command engine.
#include <cstdint>
#include <string>
#include <vector>

#include "core/vary.h"

namespace vantrel {

void LineToolClick(Vary& v);
void LineToolPreview(Vary& v);
void Circle2ToolClick(Vary& v);
void Circle2ToolPreview(Vary& v);
void Circle3ToolClick(Vary& v);
void Circle3ToolPreview(Vary& v);
void Arc3ToolClick(Vary& v);
void Arc3ToolPreview(Vary& v);
void Arc2ToolClick(Vary& v);
void Arc2ToolPreview(Vary& v);
void EllipseToolClick(Vary& v);
void EllipseToolPreview(Vary& v);
void CurveToolClick(Vary& v);
void CurveToolPreview(Vary& v);
void PointToolClick(Vary& v);
void PolygonToolClick(Vary& v);
void PolygonToolPreview(Vary& v);
void MultiLineToolClick(Vary& v);
void MultiLineToolPreview(Vary& v);
void CreateMultiLineClick(Vary& v);
void TangentLineToolClick(Vary& v);

// The Multiple Lines menu's items.
void PlaceMultiLinesClick(Vary& v);   // Place
void CreateMultiLinesClick(Vary& v);  // Create
void OpenMultiLinesClick(Vary& v);    // Open
void SaveMultiLinesClick(Vary& v);    // Save
void RemoveMultiLinesClick(Vary& v);  // Remove

// ---- further services of the tools module ----

// The two tangent builders behind TangentLineToolClick.
void OuterTangentLine(Vary& v);
void CrossingTangentLine(Vary& v);

// Puts the user's ortho angle and Ortho caption back when the Ellipse forced them for its
// third pick; does nothing otherwise. Whatever leaves the Ellipse (a function button, a
// menu item, a cancel) calls it.
void RestoreEllipseOrtho(Vary& v);

// A click on an item of the Selection List in one of the multiple-line modes ("Select
// Multiple Lines", "Remove Multiple Lines", "Save Multiple Lines"); the clicked item is
// List1.Items[List1.ListIndex]. True when `mode` was one of them.
bool ToolsListClick(Vary& v, const std::string& mode);

// True when a row of the style library bears `name` (the entry box refuses such a name
// for Create Multiple Lines with "Name already exists!").
bool MultiLineNameTaken(const Vary& v, const std::string& name);

// Lists the styles in the Selection List in the mode "Select Multiple Lines".
void ListMultiLineNames(Vary& v);

// The .vxm file: the member records of one style. Parse checks every field; it fills `rows`
// and answers true only for a whole, sound file.
struct MultiLineRow {
    float offset = 0, startX = 0, startY = 0, endX = 0, endY = 0;
    std::int32_t color = 0;
    std::int16_t lineStyle = 0;
    std::string name;
};
bool ParseMultiLineFile(const std::vector<std::uint8_t>& bytes, std::vector<MultiLineRow>& rows);
std::vector<std::uint8_t> MultiLineFileBytes(const Vary& v, const std::string& style);

// Appends the style in the file at `path` to the library. A style already loaded is shown
// as such and not added. False (with a message shown and the library as it was) when the
// file cannot be read, is damaged or does not fit.
bool ReadMultiLineFile(Vary& v, const std::string& path);
// Writes the rows of CurMultiLine to `path` (temporary file, then rename), then sets
// CurMultiLine to "??????"; false, with a message shown, when the file could not be written.
bool SaveMultiLineFile(Vary& v, const std::string& path);

}  // namespace vantrel
