#pragma once
// A printed page in twips (1440 to the inch), black ink, one page per print.
#include <string>

#include "platform/surface.h"

namespace vantrel {

class PrinterDevice {
public:
    virtual ~PrinterDevice() = default;
    virtual bool BeginPage(bool landscape) = 0;
    virtual double PageWidthTwips() const = 0;
    virtual double PageHeightTwips() const = 0;
    virtual void SetDash(DashStyle d) = 0;
    virtual void SetPenWidth(int w) = 0;
    virtual void Line(double x1, double y1, double x2, double y2) = 0;
    virtual void Point(double x, double y) = 0;
    virtual void SetFont(const FontSpec& f) = 0;
    virtual void Text(const std::string& utf8, double x, double y, double angleDegrees) = 0;
    virtual double TextWidth(const std::string& utf8) const = 0;
    virtual bool EndPage() = 0;
};

}  // namespace vantrel
