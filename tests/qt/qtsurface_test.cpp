// The drawing surface on a QImage: world-to-pixel mapping, the off-screen copy, text placed by
// its top-left corner, the bitmap file, and a resize that keeps the scale.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QFont>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPen>
#include <QTemporaryDir>

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "qt/qtsurface.h"

namespace vantrel {
namespace {

bool Lit(const QImage& img, int x, int y) { return (img.pixel(x, y) & 0xFFFFFF) != 0; }

struct SurfaceTest : ::testing::Test {
    qt::QtSurface s{200, 100};
    void SetUp() override {
        s.SetWorldWindow(WorldWindow{100, 50, 400, 200});  // two drawing units per pixel
        s.SetBackground(kBlack);
        s.Clear();
        s.SetInk(0x0000FF);  // red
        s.SetDash(DashStyle::Solid);
    }
};

TEST_F(SurfaceTest, WorldCoordinatesMapOntoPixels) {
    s.Line(100, 110, 500, 110);  // y 110 is pixel row 30
    const QImage& img = s.Image();
    EXPECT_EQ(img.pixel(50, 30) & 0xFFFFFF, 0xFF0000u) << "stored 0x0000FF is red";
    EXPECT_FALSE(Lit(img, 50, 20));
    EXPECT_DOUBLE_EQ(s.WorldX(50), 200);
    EXPECT_DOUBLE_EQ(s.WorldY(30), 110);
    s.SetPixelScale(true);
    s.Line(10, 80, 10, 90);
    EXPECT_TRUE(Lit(s.Image(), 10, 85)) << "pixel scale takes pixels";
}

TEST_F(SurfaceTest, RestoreCopyWipesAPreview) {
    s.Circle(300, 150, 40);
    s.SaveCopy();
    s.SetInk(kWhite);
    s.Line(100, 60, 500, 60);
    EXPECT_TRUE(Lit(s.Image(), 100, 5));
    s.RestoreCopy();
    EXPECT_FALSE(Lit(s.Image(), 100, 5));
    EXPECT_TRUE(Lit(s.Image(), 120, 50)) << "the circle (radius 20 pixels) stays";
}

TEST_F(SurfaceTest, TextHangsFromItsTopLeftCorner) {
    s.SetFont(FontSpec{"Sans", 20, false, false});
    s.Text("MMMM", 40, 30, 0, kWhite);
    const QImage& img = s.Image();
    int top = img.height(), left = img.width();
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (Lit(img, x, y)) {
                top = std::min(top, y);
                left = std::min(left, x);
            }
    EXPECT_GE(top, 30) << "nothing above the given top";
    EXPECT_LT(top, 30 + s.TextHeightPixels("M") / 2) << "the capitals start near it";
    EXPECT_GE(left, 40);
    EXPECT_GT(s.TextWidthPixels("MMMM"), s.TextWidthPixels("M"));
}

TEST_F(SurfaceTest, BitmapFileIsARealBmp) {
    QTemporaryDir dir;
    const QString path = dir.filePath("drawing.bmp");
    s.Line(100, 110, 500, 110);
    ASSERT_EQ(s.SaveBitmap(path.toStdString()), "");
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.read(2), QByteArray("BM"));
    const QImage back(path);
    EXPECT_EQ(back.size(), s.Image().size());
    const std::string missing = dir.filePath("missing/drawing.bmp").toStdString();
    EXPECT_EQ(s.SaveBitmap(missing), "Cannot write " + missing + ": " + std::strerror(ENOENT));
}

// A bitmap saved onto a link to a private file: the file is replaced whole, keeps its mode, and
// the link stays.
TEST_F(SurfaceTest, BitmapSavedThroughALinkWritesThePrivateFileItNames) {
    QTemporaryDir dir;
    const std::filesystem::path real = dir.filePath("private.bmp").toStdString();
    const std::filesystem::path link = dir.filePath("drawing.bmp").toStdString();
    std::ofstream(real) << "old";
    std::filesystem::permissions(real, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    std::filesystem::create_symlink(real.filename(), link);
    // A reader that has the old file open goes on reading it whole: the new file replaces
    // it, it is never written over in place.
    std::ifstream held(real);
    ASSERT_EQ(s.SaveBitmap(link.string()), "");
    const std::string kept(std::istreambuf_iterator<char>(held), {});
    EXPECT_TRUE(kept == "old") << "the old file now holds " << kept.size() << " bytes";
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(QImage(QString::fromStdString(real.string())).size(), s.Image().size());
    EXPECT_EQ(std::filesystem::status(real).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

TEST_F(SurfaceTest, ResizeKeepsTheScaleAndThePicture) {
    s.Line(100, 110, 500, 110);
    s.Resize(300, 150);
    const WorldWindow w = s.GetWorldWindow();
    EXPECT_FLOAT_EQ(w.left, 100);
    EXPECT_FLOAT_EQ(w.width, 600);
    EXPECT_FLOAT_EQ(w.height, 300);
    EXPECT_TRUE(Lit(s.Image(), 50, 30));
}

TEST_F(SurfaceTest, AfterAResizeTheWorldLandsOnTheSamePixels) {
    s.Resize(300, 150);
    s.Clear();
    s.Line(100, 250, 700, 250);  // still two units a pixel: row 100, across the grown width
    const QImage& img = s.Image();
    EXPECT_TRUE(Lit(img, 250, 100));
    EXPECT_FALSE(Lit(img, 250, 99));
    EXPECT_DOUBLE_EQ(s.WorldX(250), 600);
    s.SetWorldWindow(WorldWindow{0, 0, 300, 150});  // one unit a pixel
    s.Line(0, 20, 300, 20);
    EXPECT_TRUE(Lit(s.Image(), 250, 20));
}

TEST_F(SurfaceTest, DrawingAfterTheCopyIsTakenStaysOutOfTheCopy) {
    s.Line(100, 110, 500, 110);  // row 30
    s.SaveCopy();
    s.Line(100, 150, 500, 150);  // row 50, drawn without the picture being shown in between
    EXPECT_TRUE(Lit(s.Image(), 50, 50));
    s.RestoreCopy();
    EXPECT_TRUE(Lit(s.Image(), 50, 30));
    EXPECT_FALSE(Lit(s.Image(), 50, 50)) << "the copy holds only what was drawn before it";
    s.Line(100, 190, 500, 190);  // row 70
    s.RestoreCopy();
    EXPECT_FALSE(Lit(s.Image(), 50, 70)) << "a preview drawn over the copy leaves the copy alone";
}

TEST_F(SurfaceTest, LinesGiveThePixelsOfEachLineDrawnWhenAskedFor) {
    // Runs of lines in several pens, with circles and points between them and the copy taken
    // and put back among them, against the same drawn by QPainter one call at a time.
    struct Pen {
        Colour ink;
        DashStyle dash;
        int width;
    };
    const Pen pens[] = {{0x0000FF, DashStyle::Solid, 1}, {0x00FF00, DashStyle::Dash, 1},
                        {0xFF0000, DashStyle::DashDot, 1}, {0x00FF00, DashStyle::Solid, 2},
                        {0x0000FF, DashStyle::Dot, 1},   {0x0000FF, DashStyle::Solid, 3}};
    QImage want(200, 100, QImage::Format_RGB32);
    want.fill(Qt::black);
    QImage saved;
    s.SetPixelScale(true);
    {
        QPainter ref(&want);
        for (int k = 0; k < 60; ++k) {
            const Pen& pen = pens[k / 4 % std::size(pens)];
            s.SetInk(pen.ink);
            s.SetDash(pen.dash);
            s.SetPenWidth(pen.width);
            QPen q(QColor::fromRgb(qt::ToQRgb(pen.ink)));
            q.setStyle(pen.dash == DashStyle::Solid ? Qt::SolidLine
                       : pen.dash == DashStyle::Dash ? Qt::DashLine
                       : pen.dash == DashStyle::Dot  ? Qt::DotLine
                                                     : Qt::DashDotLine);
            q.setWidth(pen.width);
            ref.setPen(q);
            // Lines that cross those of other pens, so that the order shows.
            const double x = 3 * k, y = k % 7 * 13;
            s.Line(x, y, 199 - x, 99 - y);
            ref.drawLine(QPointF(x, y), QPointF(199 - x, 99 - y));
            s.Line(x, 99 - y, 199 - x, y);
            ref.drawLine(QPointF(x, 99 - y), QPointF(199 - x, y));
            if (k % 9 == 4) {
                s.Circle(x, 50, 20);
                ref.drawEllipse(QPointF(x, 50), 20.0, 20.0);
            }
            if (k % 11 == 5) {
                s.Point(x + 1, y + 1);
                ref.drawPoint(QPointF(x + 1, y + 1));
            }
            if (k == 30) {
                s.SaveCopy();
                ref.end();
                saved = want.copy();
                ref.begin(&want);
            }
        }
    }
    s.SetPixelScale(false);
    EXPECT_EQ(s.Image(), want);
    s.RestoreCopy();
    EXPECT_EQ(s.Image(), saved) << "the copy holds the lines drawn before it was taken";
}

// The same line asked for again and again (a file may hold one line thousands of times):
// the picture is that of every call drawn in turn, also where a circle, a point, a text, a
// change of ink or dash, or the copy put back comes between two of them.
TEST_F(SurfaceTest, ALineAskedForAgainGivesThePixelsOfEveryCall) {
    s.SetPixelScale(true);
    s.SetFont(FontSpec{"Sans", 10, false, false});
    QImage want(200, 100, QImage::Format_RGB32);
    want.fill(Qt::black);
    QPainter ref(&want);
    auto pen = [&](Colour ink, DashStyle dash) {
        s.SetInk(ink);
        s.SetDash(dash);
        QPen q(QColor::fromRgb(qt::ToQRgb(ink)));
        q.setStyle(dash == DashStyle::Solid ? Qt::SolidLine : Qt::DashLine);
        ref.setPen(q);
    };
    auto line = [&] {
        for (int k = 0; k < 3; ++k) {
            s.Line(10, 10, 190, 90);
            ref.drawLine(QPointF(10, 10), QPointF(190, 90));
        }
    };
    pen(0xFFFFFF, DashStyle::Solid);
    line();
    s.Circle(100, 50, 8);  // over the line's middle, in white too
    ref.drawEllipse(QPointF(100, 50), 8.0, 8.0);
    pen(0x0000FF, DashStyle::Solid);
    line();  // red over white
    pen(0x00FF00, DashStyle::Dash);
    line();  // dashed green over red
    pen(0x0000FF, DashStyle::Solid);
    line();
    s.Point(55, 30);
    ref.drawPoint(QPointF(55, 30));
    s.Text("W", 90, 40, 0, 0x00FF00);
    ref.setFont(QFont("Sans", 10));
    ref.setPen(QColor::fromRgb(qt::ToQRgb(0x00FF00)));
    ref.drawText(QPointF(90, 40 + QFontMetricsF(QFont("Sans", 10)).ascent()), "W");
    pen(0x0000FF, DashStyle::Solid);
    line();  // over the text
    ref.end();
    s.SetPixelScale(false);
    EXPECT_EQ(s.Image(), want);
    s.SaveCopy();
    s.SetInk(kBlack);
    s.SetPixelScale(true);
    s.Line(10, 10, 190, 90);  // black over the line, then the copy back, then the line again
    s.RestoreCopy();
    s.SetInk(kBlack);
    s.Line(10, 10, 190, 90);
    s.SetPixelScale(false);
    QImage black = want.copy();
    {
        QPainter p(&black);
        p.setPen(QColor(Qt::black));
        p.drawLine(QPointF(10, 10), QPointF(190, 90));
    }
    EXPECT_EQ(s.Image(), black);
}

TEST_F(SurfaceTest, EachPrimitiveUsesTheInkAndDashSetBeforeIt) {
    // Ink and dash changes within one batch of drawing, a text in its own colour between them.
    s.SetFont(FontSpec{"Sans", 10, false, false});
    struct Case {
        Colour ink;
        DashStyle dash;
        bool textBefore;
        unsigned rgb;  // the pixel colour Qt shows
    };
    const Case cases[] = {
        {0x0000FF, DashStyle::Solid, false, 0xFF0000u},
        {0x00FF00, DashStyle::Solid, false, 0x00FF00u},
        {0x00FF00, DashStyle::Solid, true, 0x00FF00u},  // the text's colour is not the ink's
        {0xFF0000, DashStyle::Solid, true, 0x0000FFu},
    };
    int row = 5;
    for (const Case& c : cases) {
        s.SetInk(c.ink);
        s.SetDash(c.dash);
        if (c.textBefore) s.Text("x", 180, 80, 0, kWhite);
        s.SetPixelScale(true);
        s.Line(0, row, 150, row);
        s.SetPixelScale(false);
        EXPECT_EQ(s.Image().pixel(10, row) & 0xFFFFFF, c.rgb) << "row " << row;
        row += 10;
    }
    s.SetInk(kWhite);
    s.SetDash(DashStyle::Dot);
    s.SetPixelScale(true);
    s.Line(0, row, 150, row);
    int lit = 0;
    for (int x = 0; x < 150; ++x) lit += Lit(s.Image(), x, row);
    EXPECT_GT(lit, 20);
    EXPECT_LT(lit, 130) << "a dotted line leaves gaps";
}

TEST_F(SurfaceTest, TextIsMeasuredInTheFontSetLast) {
    s.SetFont(FontSpec{"Sans", 10, false, false});
    const double small = s.TextWidthPixels("MMMM");
    s.SetFont(FontSpec{"Sans", 20, false, false});
    const double large = s.TextWidthPixels("MMMM");
    EXPECT_GT(large, small * 1.5);
    EXPECT_GT(s.TextHeightPixels("M"), 0);
    s.SetFont(FontSpec{"Sans", 10, false, false});
    EXPECT_DOUBLE_EQ(s.TextWidthPixels("MMMM"), small);
    // Many sizes, as zooming produces them, still measure each in its own size.
    for (int size = 1; size <= 100; ++size) {
        s.SetFont(FontSpec{"Sans", static_cast<double>(size), false, false});
        if (size == 20) {
            EXPECT_DOUBLE_EQ(s.TextWidthPixels("MMMM"), large);
        }
        s.Text("M", 10, 10, size % 2 ? 0 : 30, kWhite);
    }
    s.SetFont(FontSpec{"Sans", 20, false, false});
    EXPECT_DOUBLE_EQ(s.TextWidthPixels("MMMM"), large);
}

// Widths come from the fonts' cache: each is what measuring afresh with the same font gives,
// whichever font measured the same text before, through kerning and ligatures, and after the
// cache has let go of old fonts.
TEST_F(SurfaceTest, CachedWidthsAreTheWidthsMeasuredAfresh) {
    const FontSpec fonts[] = {{"DejaVu Sans", 12, false, false}, {"DejaVu Serif", 12, false, false},
                              {"DejaVu Sans", 12, true, false},  {"DejaVu Sans", 12.5, false, true},
                              {"Garamond", 3.25, false, false},  {"DejaVu Sans", 40, false, false}};
    const char* texts[] = {"AVATAR To", "office fi ffi", "1'-2 3/4\"", "\xC3\x85ngstr\xC3\xB6m 45\xC2\xB0",
                           "", " ", "Room 101"};
    auto afresh = [](const FontSpec& f, const char* text) {
        QFont font(QString::fromStdString(f.name));
        font.setPointSizeF(f.size);
        font.setItalic(f.italic);
        font.setUnderline(f.underline);
        return QFontMetricsF(font).horizontalAdvance(QString::fromUtf8(text));
    };
    for (int round = 0; round < 2; ++round) {  // the second round reads the cache
        for (const FontSpec& f : fonts) {
            s.SetFont(f);
            for (const char* text : texts)
                EXPECT_EQ(s.TextWidthPixels(text), afresh(f, text)) << f.name << " " << f.size << " " << text;
        }
    }
    // Three hundred other sizes push the first fonts out of the cache; they measure the same.
    for (int size = 1; size <= 300; ++size) {
        s.SetFont(FontSpec{"DejaVu Sans", 100 + size / 4.0, false, false});
        s.TextWidthPixels("AVATAR To");
    }
    for (const FontSpec& f : fonts) {
        s.SetFont(f);
        EXPECT_EQ(s.TextWidthPixels("AVATAR To"), afresh(f, "AVATAR To")) << f.name << " " << f.size;
    }
}

// What the surface draws of a text is what a plain QPainter::drawText draws of the same text
// in the same font at the same place, whatever the surface measured or drew before it: a text
// measured in one font, size or style and then drawn in another is drawn in the other, and
// drawing in the first again afterwards gives the first's pixels. Fonts the machine lacks are
// drawn in Qt's substitute, as Qt draws them.
TEST(SurfaceText, IsDrawnAsQtDrawsItInTheFontSetLast) {
    struct Case {
        const char* what;
        FontSpec measured, drawn;
        const char* text;
        double angle;
    };
    const Case cases[] = {
        {"another font", {"DejaVu Sans", 12, false, false}, {"DejaVu Serif", 12, false, false}, "AVATAR To", 0},
        {"a larger size", {"DejaVu Sans", 3.125, false, false}, {"DejaVu Sans", 20, false, false}, "Room 101", 30},
        {"a smaller size", {"DejaVu Sans", 20, false, false}, {"DejaVu Sans", 0.3811, false, false}, "Room 101", 30},
        {"a size a quarter point apart", {"DejaVu Sans", 8.25, false, false}, {"DejaVu Sans", 8.5, false, false},
         "office ffi", 0},
        {"italic", {"DejaVu Sans", 12, false, false}, {"DejaVu Sans", 12, true, false}, "Italic", 90},
        {"underlined", {"DejaVu Sans", 12, false, false}, {"DejaVu Sans", 12, false, true}, "Under line", 0},
        {"no longer underlined", {"DejaVu Sans", 12, false, true}, {"DejaVu Sans", 12, false, false}, "no line",
         213.7},
        {"substituted fonts", {"Times New Roman", 14, false, false}, {"Garamond", 14, true, true}, "Substitutes",
         0},
        {"the same font", {"DejaVu Sans", 14, false, false}, {"DejaVu Sans", 14, false, false},
         "\xD0\x96 caf\xC3\xA9 \xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D", 45},
    };
    auto toQFont = [](const FontSpec& f) {
        QFont font(QString::fromStdString(f.name));
        font.setPointSizeF(f.size);
        font.setItalic(f.italic);
        font.setUnderline(f.underline);
        return font;
    };
    for (const Case& c : cases) {
        qt::QtSurface s(300, 200);
        s.SetBackground(kBlack);
        s.Clear();
        QImage want = s.Image().copy();
        QPainter ref(&want);
        // A text placed by the top-left corner of its first cell, turned about it.
        auto drawPlain = [&](const FontSpec& f, double x, double y, Colour colour) {
            const QFont font = toQFont(f);
            ref.setFont(font);
            ref.setPen(QColor::fromRgb(qt::ToQRgb(colour)));
            QTransform turn;
            turn.translate(x, y);
            turn.rotate(-c.angle);
            ref.setTransform(turn);
            ref.drawText(QPointF(0, QFontMetricsF(font).ascent()), QString::fromUtf8(c.text));
            ref.resetTransform();
        };
        s.SetFont(c.measured);
        const double measured = s.TextWidthPixels(c.text);
        EXPECT_GT(measured, 0) << c.what;
        s.SetFont(c.drawn);
        s.Text(c.text, 150, 100, c.angle, 0x00FF00);
        drawPlain(c.drawn, 150, 100, 0x00FF00);
        s.SetFont(c.measured);
        s.Text(c.text, 40, 40, c.angle, 0xFFFFFF);
        drawPlain(c.measured, 40, 40, 0xFFFFFF);
        EXPECT_EQ(s.TextWidthPixels(c.text), measured) << c.what;
        s.SetFont(c.drawn);
        s.Text(c.text, 200, 160, c.angle, 0x0000FF);
        drawPlain(c.drawn, 200, 160, 0x0000FF);
        ref.end();
        int lit = 0;
        for (int y = 0; y < want.height(); ++y)
            for (int x = 0; x < want.width(); ++x) lit += Lit(want, x, y);
        EXPECT_GT(lit, 0) << c.what;
        EXPECT_EQ(s.Image(), want) << c.what;
    }
}

TEST_F(SurfaceTest, TheWidgetIsToldOnceUntilItShowsThePicture) {
    int told = 0;
    s.changed = [&told] { ++told; };
    (void)s.Image();
    s.Line(100, 110, 500, 110);
    s.Circle(300, 150, 40);
    EXPECT_EQ(told, 1);
    (void)s.Image();  // the widget paints
    s.Point(200, 100);
    EXPECT_EQ(told, 2);
}

}  // namespace
}  // namespace vantrel

namespace vantrel {
namespace {

// A text of 65,535 characters on a picture of 400 x 300 pixels, drawn by the surface and,
// as the reference, by a plain QPainter whole. Its characters are ones this font lays out
// without kerning, so that their advances one by one are where Qt puts them in the whole
// text: then what the surface draws of it must be the very pixels of the whole.
struct LongTextCase {
    const char* what;
    double x, y, angle, points;
    bool underline;
    bool seen;              // the whole text drawn by Qt lights pixels of the picture
    std::size_t mostUnits;  // what may be handed to Qt for the part over the picture
};

// A case is shown by what it is, in the test's name and in its parameter.
void PrintTo(const LongTextCase& c, std::ostream* out) { *out << c.what; }
std::string CaseName(const ::testing::TestParamInfo<LongTextCase>& info) {
    std::string name;
    bool up = true;
    for (const char* p = info.param.what; *p; ++p) {
        const char ch = *p;
        if (!std::isalnum(static_cast<unsigned char>(ch))) {
            up = true;
            continue;
        }
        name += up ? static_cast<char>(std::toupper(static_cast<unsigned char>(ch))) : ch;
        up = false;
    }
    return name;
}

class LongTextTest : public ::testing::TestWithParam<LongTextCase> {};

std::string LongDigits() {
    std::string t;
    for (int k = 0; t.size() < 65535; ++k) t += std::to_string(100000 + k) + "x";
    t.resize(65535);
    return t;
}

TEST_P(LongTextTest, DrawsOnlyThePartOverThePictureAndItsPixelsAreThoseOfTheWholeText) {
    const LongTextCase& c = GetParam();
    const std::string text = LongDigits();
    qt::QtSurface s(400, 300);
    s.SetBackground(kBlack);
    s.Clear();
    const FontSpec chosen{"DejaVu Sans", c.points, false, c.underline};
    s.SetFont(chosen);
    s.Text(text, c.x, c.y, c.angle, kWhite);

    QFont font(QString::fromStdString(chosen.name));
    font.setPointSizeF(chosen.size);
    font.setUnderline(chosen.underline);
    const QFontMetricsF metrics(font);
    const QString whole = QString::fromStdString(text);
    double oneByOne = 0;
    for (int i = 0; i < 3000; ++i) oneByOne += metrics.horizontalAdvance(whole[i]);
    ASSERT_DOUBLE_EQ(oneByOne, metrics.horizontalAdvance(whole.left(3000))) << "the text must be one without kerning";

    QImage reference(400, 300, QImage::Format_RGB32);
    reference.fill(Qt::black);
    {
        QPainter p(&reference);
        p.setFont(font);
        p.setPen(Qt::white);
        QTransform turn;
        turn.translate(c.x, c.y);
        turn.rotate(-c.angle);
        p.setTransform(turn);
        p.drawText(QPointF(0, metrics.ascent()), whole);
    }
    const QImage& drawn = s.Image();
    int differ = 0, lit = 0;
    for (int y = 0; y < 300; ++y)
        for (int x = 0; x < 400; ++x) {
            differ += drawn.pixel(x, y) != reference.pixel(x, y);
            lit += Lit(reference, x, y);
        }
    EXPECT_EQ(differ, 0) << c.what << ": pixels differ from the whole text drawn by Qt (" << lit << " lit)";
    EXPECT_LE(s.TextUnitsDrawn(), c.mostUnits) << c.what;
    EXPECT_EQ(lit > 0, c.seen) << c.what;
    // Its width is that of its characters one by one, as it is laid out.
    EXPECT_DOUBLE_EQ(s.TextWidthPixels(text), [&] {
        double w = 0;
        for (const QChar ch : whole) w += metrics.horizontalAdvance(ch);
        return w;
    }()) << c.what;
}

// A long text of words that Qt kerns, ending at an anchor within the picture as a
// right-justified text does (drawn from the anchor less its width): its end is drawn as Qt
// draws the whole text ending there, whatever the width of its characters one by one.
TEST(LongTextEnd, ATextEndingWithinThePictureIsDrawnAsQtDrawsItsEnd) {
    std::string text;
    while (text.size() < 65535) text += "AVATAR WAVE Tyre office; the lazy dog. ";
    text.resize(65535);
    text.back() = '9';
    qt::QtSurface s(400, 300);
    s.SetBackground(kBlack);
    s.Clear();
    const FontSpec chosen{"DejaVu Sans", 14, false, false};
    s.SetFont(chosen);
    const double anchor = 330;
    s.Text(text, anchor - s.TextWidthPixels(text), 120, 0, kWhite);

    QFont font(QString::fromStdString(chosen.name));
    font.setPointSizeF(chosen.size);
    const QFontMetricsF metrics(font);
    const QString whole = QString::fromStdString(text);
    ASSERT_NE(metrics.horizontalAdvance(whole.left(100)), [&] {
        double w = 0;
        for (int i = 0; i < 100; ++i) w += metrics.horizontalAdvance(whole[i]);
        return w;
    }()) << "the text must be one that Qt kerns";
    QImage reference(400, 300, QImage::Format_RGB32);
    reference.fill(Qt::black);
    {
        QPainter p(&reference);
        p.setFont(font);
        p.setPen(Qt::white);
        p.drawText(QPointF(anchor - metrics.horizontalAdvance(whole), 120 + metrics.ascent()), whole);
    }
    const QImage& drawn = s.Image();
    int differ = 0, lit = 0;
    for (int y = 0; y < 300; ++y)
        for (int x = 0; x < 400; ++x) {
            differ += drawn.pixel(x, y) != reference.pixel(x, y);
            lit += Lit(reference, x, y);
        }
    EXPECT_GT(lit, 0);
    EXPECT_EQ(differ, 0);
    EXPECT_LE(s.TextUnitsDrawn(), 200u);
}

// A long text of characters beyond U+FFFF, two UTF-16 units each: mathematical sans-serif
// letters of different widths, all behind the one high surrogate, so that only each pair
// taken whole tells them apart. Across the left edge, what the surface draws of it is the
// very pixels of the whole text drawn by Qt, and its width is that of its characters.
TEST(LongTextBeyondTheBasicPlane, EachSurrogatePairIsOneCharacter) {
    const char* const letters[] = {"\U0001D5BA", "\U0001D5C6", "\U0001D5C2", "\U0001D5B6"};  // a m i W
    std::string text;
    for (int k = 0; k < 3000; ++k) text += letters[(k + k / 3 + k / 7) % 4];
    const FontSpec chosen{"DejaVu Sans", 14, false, false};
    QFont font(QString::fromStdString(chosen.name));
    font.setPointSizeF(chosen.size);
    const QFontMetricsF metrics(font);
    const QString whole = QString::fromStdString(text);
    ASSERT_EQ(whole.size(), 6000);
    double oneByOne = 0;
    for (qsizetype i = 0; i < whole.size(); i += 2) oneByOne += metrics.horizontalAdvance(whole.mid(i, 2));
    ASSERT_TRUE(QFontInfo(font).family() == "DejaVu Sans" && metrics.inFontUcs4(0x1D5C6)) << "the font must have the letters";
    ASSERT_NE(metrics.horizontalAdvance(whole.mid(2, 2)), metrics.horizontalAdvance(whole.mid(4, 2)));
    ASSERT_NEAR(oneByOne, metrics.horizontalAdvance(whole), 1e-6) << "the text must be one without kerning";

    qt::QtSurface s(400, 300);
    s.SetBackground(kBlack);
    s.Clear();
    s.SetFont(chosen);
    EXPECT_DOUBLE_EQ(s.TextWidthPixels(text), oneByOne);
    const double x = std::floor(-0.4 * oneByOne);
    s.Text(text, x, 120, 0, kWhite);
    QImage reference(400, 300, QImage::Format_RGB32);
    reference.fill(Qt::black);
    {
        QPainter p(&reference);
        p.setFont(font);
        p.setPen(Qt::white);
        p.drawText(QPointF(x, 120 + metrics.ascent()), whole);
    }
    const QImage& drawn = s.Image();
    int differ = 0, lit = 0;
    for (int y = 0; y < 300; ++y)
        for (int xp = 0; xp < 400; ++xp) {
            differ += drawn.pixel(xp, y) != reference.pixel(xp, y);
            lit += Lit(reference, xp, y);
        }
    EXPECT_GT(lit, 0);
    EXPECT_EQ(differ, 0);
    EXPECT_LE(s.TextUnitsDrawn(), 200u);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LongTextTest,
    ::testing::Values(LongTextCase{"across the left edge", -30000, 120, 0, 14, false, true, 200},
                      LongTextCase{"from within, off the right edge", 35, 120, 0, 14, true, true, 200},
                      LongTextCase{"turned a quarter, up across the picture", 200, 20000, 90, 14, false, true, 200},
                      LongTextCase{"turned 30 degrees across the picture", -20000, 11700, 30, 10, false, true, 400},
                      LongTextCase{"its line of cells below the picture", -3000, 400, 0, 14, false, false, 0},
                      LongTextCase{"in a font too small for a pixel, underlined", 50, 50, 0, 0.2, true, true, 2}),
    CaseName);

}  // namespace
}  // namespace vantrel
