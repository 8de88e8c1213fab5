#pragma once
// Reading DXF files: the file's (code, value) pairs, and the records of a DXF file read into
// a staged drawing (DxfStage) that replaces the drawing in memory only once the whole import
// has run.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/entity.h"

namespace vantrel {

// One group of a DXF file: its code and its value line (without the line end, untrimmed).
struct DxfPair {
    int code = 0;
    std::string_view value;
};

struct DxfPairs {
    std::vector<DxfPair> pairs;
    // Reading stopped before the end of the text: a code line that is no whole number in
    // the range of group codes, or a code without its value line. The record that was cut
    // there is not among the pairs.
    bool damaged = false;
    std::size_t damagedLine = 0;  // the line (from 1) where reading stopped
};

// Splits the text into pairs; the values point into `text`, which must outlive them.
DxfPairs ReadDxfPairs(std::string_view text);

// Numbers of a DXF file: blanks around them are ignored, "." and "," both serve as the
// decimal separator, an exponent is accepted. False, and nothing stored, for a text that is
// no finite number of the type.
std::string_view TrimDxf(std::string_view s);
bool ParseDxfFloat(std::string_view s, float& out);
bool ParseDxfDouble(std::string_view s, double& out);
bool ParseDxfInt(std::string_view s, std::int32_t& out);

// Temporary entity kinds of an import.
constexpr std::int16_t kDxfSegment = 30;    // polyline segment
constexpr std::int16_t kDxfInsert = 35;     // block insertion
constexpr std::int16_t kDxfDimension = 50;  // DIMENSION record

constexpr int kDxfBlockSlots = 1001;   // block table slots 1 .. 1000
constexpr int kDxfMaxNesting = 16;     // insertions inside inserted blocks, deepest level expanded

// The state of one import: a drawing of its own, built from the file and handed to the
// program only when the import is complete.
struct DxfStage {
    DxfStage();

    EntityTable ent;
    std::int32_t EntityCount = 1;

    std::vector<std::string> LayerName, LayerUsed, LayerState;
    std::int16_t LayerCount = 0;
    std::unordered_map<std::string, std::int16_t> LayerIndex;  // first layer of each name

    // Block table of the import: slots 1 .. DxfBlockCount - 1.
    std::vector<std::string> DxfBlockName;
    std::vector<float> DxfBlockBaseX, DxfBlockBaseY;  // drawing units
    std::int16_t DxfBlockCount = 1;
    // The block definition each record was read in (0: none).
    std::vector<std::int16_t> BlockOf;

    float DxfUnitFactor = 1.0f;
    bool Dimensions = false;      // the DXF dimension mode reads "Dimensions"
    std::string Font;             // the current font, given to every text read
    std::string FontStyle = "Regular";
    std::int16_t ArrowStyle = 1;
    std::int32_t LastColour = 1;  // the colour number read last

    // Records, layers, blocks or copies left out because a table was full.
    bool TableFull = false;
    // Insertions nested deeper than kDxfMaxNesting left out.
    bool NestingCut = false;

    // One more record may be kept: room stays for the layer-name records of the finish.
    bool Room() const { return EntityCount + LayerCount < kEntitySlots; }
    // Makes the stage as a new one is, for the next import (only what was used is visited).
    void Reset();
    // Gives slot s the values every record starts from.
    void ResetSlot(int s);
    // Every coordinate, length and angle of slot s is a finite number.
    bool FiniteSlot(int s) const;
};

// The reading loop: the header's unit, the layer table, the block headers and the entity
// records, from the pairs into the stage.
void ReadDxfRecords(DxfStage& st, const std::vector<DxfPair>& pairs);

// The line style of a DXF line-type name, and the drawing colour of a DXF colour number.
std::int16_t DxfLineStyle(std::string_view name);
std::int32_t DxfColour(std::int32_t number);

// A name or text of the file as UTF-8: kept when it already is UTF-8, else read as
// Windows-1252.
std::string DxfText(std::string_view raw);

}  // namespace vantrel
