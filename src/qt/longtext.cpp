#include "qt/longtext.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vantrel::qt {
namespace {
constexpr std::size_t kMostKept = 65536;
}  // namespace

double CharAdvances::At(const QFontMetricsF& metrics, const QString& s, qsizetype i, qsizetype& units) {
    const QChar c = s[i];
    units = 1;
    if (c.unicode() < 256) {
        double& a = latin_[c.unicode()];
        if (a < 0) a = metrics.horizontalAdvance(c);
        return a;
    }
    char32_t code = c.unicode();
    if (c.isHighSurrogate() && i + 1 < s.size() && s[i + 1].isLowSurrogate()) {
        code = QChar::surrogateToUcs4(c, s[i + 1]);
        units = 2;
    }
    // Characters beyond Latin-1 are few in a font; a text of tens of thousands of different
    // ones is kept no longer than the font.
    const auto known = others_.find(code);
    if (known != others_.end()) return known->second;
    const double a = metrics.horizontalAdvance(s.mid(i, units));
    if (others_.size() >= kMostKept) others_.clear();
    others_.emplace(code, a);
    return a;
}

double CharAdvances::Width(const QFontMetricsF& metrics, const QString& s) {
    double w = 0;
    const ushort* u = s.utf16();
    qsizetype units = 1;
    for (qsizetype i = 0, n = s.size(); i < n; i += units) {
        // Most characters of most texts are Latin-1 ones already measured.
        if (u[i] < 256 && latin_[u[i]] >= 0) {
            w += latin_[u[i]];
            units = 1;
        } else {
            w += At(metrics, s, i, units);
        }
    }
    return w;
}

namespace {

bool HasRightToLeft(const QString& s) {
    for (const QChar c : s) {
        if (c.unicode() < 0x0590) continue;  // no right-to-left character comes before Hebrew
        switch (c.direction()) {
            case QChar::DirR:
            case QChar::DirAL:
            case QChar::DirRLE:
            case QChar::DirRLO:
            case QChar::DirRLI:
                return true;
            default: break;
        }
    }
    return false;
}

}  // namespace

TextPart VisiblePart(const QString& s, const QFontMetricsF& metrics, CharAdvances& advances, QPointF origin,
                     double angleDegrees, const QRectF& area) {
    const qsizetype n = s.size();
    if (n == 0) return {};
    if (HasRightToLeft(s)) return {0, n, 0};
    const double height = metrics.height();
    if (!(height > 0)) {
        qsizetype units = 1;
        advances.At(metrics, s, 0, units);
        return {0, units, 0};
    }
    // Along the baseline (u) and across it, downward (w), from the text's start.
    const double a = angleDegrees * std::numbers::pi / 180;
    const double ux = std::cos(a), uy = -std::sin(a);
    const double wx = -uy, wy = ux;
    const QPointF corners[4] = {area.topLeft(), area.topRight(), area.bottomLeft(), area.bottomRight()};
    double tLow = 0, tHigh = 0, sLow = 0, sHigh = 0;
    for (int k = 0; k < 4; ++k) {
        const double dx = corners[k].x() - origin.x(), dy = corners[k].y() - origin.y();
        const double t = dx * ux + dy * uy, across = dx * wx + dy * wy;
        tLow = k ? std::min(tLow, t) : t;
        tHigh = k ? std::max(tHigh, t) : t;
        sLow = k ? std::min(sLow, across) : across;
        sHigh = k ? std::max(sHigh, across) : across;
    }
    const double margin = 2 * height + 2;
    if (sHigh < -margin || sLow > height + margin) return {};  // the line of cells passes by
    tLow -= margin;
    tHigh += margin;
    TextPart part;
    double pen = 0;
    qsizetype i = 0, units = 1;
    while (i < n) {
        const double advance = advances.At(metrics, s, i, units);
        if (pen + advance >= tLow) break;
        pen += advance;
        i += units;
    }
    part.first = i;
    part.offset = pen;
    while (i < n && pen <= tHigh) {
        pen += advances.At(metrics, s, i, units);
        i += units;
    }
    part.count = i - part.first;
    // A part that runs to the text's end is placed by its end, where the text's width puts
    // it: a text that ends at its anchor (right-justified) ends there as Qt draws it.
    if (i == n && part.first > 0) part.offset = pen - metrics.horizontalAdvance(s.mid(part.first, part.count));
    return part;
}

bool TakeVisiblePart(QString& s, double& along, const QFontMetricsF& metrics, CharAdvances& advances, QPointF origin,
                     double angleDegrees, const QRectF& area) {
    along = 0;
    if (s.size() <= kLongTextUnits) return true;
    const TextPart part = VisiblePart(s, metrics, advances, origin, angleDegrees, area);
    if (part.count == 0) return false;
    if (part.first != 0 || part.count != s.size()) s = s.mid(part.first, part.count);
    along = part.offset;
    return true;
}

}  // namespace vantrel::qt
