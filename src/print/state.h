#pragma once
// The print module's shared state: the page the printer reports, the print scale and the
// page transform of the print under way.
#include <cstdint>

#include "platform/dialogs.h"

namespace vantrel {

class PrinterDevice;

struct PrintState {
    PrinterDevice* printer = nullptr;  // the platform's printer; none in most tests

    // Page state: PageWidth exactly 1.0 means no printer setup took effect in this run.
    float PrintRatio = 1.0f;
    float PageWidth = 1.0f, PageHeight = 1.0f;
    std::int16_t PageOrientation = 1;
    PageSetupChoice PrintSetupChoice;  // what the setup dialog chose last

    // The print under way.
    float PrintTextFactor = 2.0f;
    float PrintableWidth = 0, PrintableHeight = 0;
    float PageScale = 0, PageOffsetX = 0, PageOffsetY = 0;
    std::int16_t PrintTextAngle = 0;
};

}  // namespace vantrel
