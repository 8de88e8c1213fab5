// Faults of the real windows found by using the program, checked offscreen.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QLabel>

#include "qt/settup_dialog.h"
#include "support/fixture.h"

namespace vantrel {
namespace {

// The Interface Color Scheme window cut its three long captions short ("Change Main Form
// Colo") because the font standing in for the window's own is wider.
TEST(InterfaceColourWindow, EveryCaptionFitsItsLabel) {
    test::Program p;
    qt::SettupDialog dialog(*p.v, nullptr, [] {});
    const auto labels = dialog.findChildren<QLabel*>();
    ASSERT_EQ(labels.size(), 4);
    for (const QLabel* l : labels) {
        ASSERT_FALSE(l->text().isEmpty());
        EXPECT_LE(l->fontMetrics().horizontalAdvance(l->text()), l->width())
            << l->text().toStdString();
    }
}

}  // namespace
}  // namespace vantrel
