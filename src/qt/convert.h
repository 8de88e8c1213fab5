#pragma once
// Conversions the Qt front end shares: the program's colours and twips to Qt's.
#include <QColor>
#include <QWidget>

#include "platform/surface.h"

namespace vantrel::qt {

constexpr double kTwipsPerInch = 1440.0;

// Colours are kept as 0x00BBGGRR.
inline QColor ToQColor(Colour c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

// Twips to the widget's pixels at its logical resolution (96 dots per inch when it has none),
// rounded to the nearest pixel.
inline int TwipsToPixels(const QWidget* w, int twips) {
    const int dpi = w->logicalDpiX() > 0 ? w->logicalDpiX() : 96;
    return (twips * dpi + 720) / 1440;
}

}  // namespace vantrel::qt
