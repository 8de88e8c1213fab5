// The entity states' words: the text each state reads and writes as, and how a failing check
// shows a state.
#include "core/entity.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

namespace vantrel {
namespace {

TEST(EntityState, EachStateReadsBackFromItsWordAndPrintsAsIt) {
    const struct {
        EntStateCode state;
        const char* text;     // StateText
        const char* printed;  // as a failing check shows it
    } kCases[] = {
        {EntStateCode::On, "on", "on"},
        {EntStateCode::Sel, "sel", "sel"},
        {EntStateCode::Off, "off", "off"},
        {EntStateCode::Out, "out", "out"},
        {EntStateCode::Empty, "", "empty"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.printed);
        EXPECT_STREQ(StateText(c.state), c.text);
        EXPECT_EQ(StateFromText(c.text), c.state);
        EXPECT_EQ(testing::PrintToString(c.state), c.printed);
    }
    EXPECT_EQ(StateFromText("ON"), EntStateCode::Empty);
    EXPECT_EQ(testing::PrintToString(static_cast<EntStateCode>(9)), "state 9");
}

TEST(EntityState, AFailedComparisonNamesBothStates) {
    EntStateCode shown = EntStateCode::Out;
    EXPECT_NONFATAL_FAILURE(EXPECT_EQ(shown, EntStateCode::Sel), "Which is: out");
    EXPECT_NONFATAL_FAILURE(EXPECT_EQ(shown, EntStateCode::Sel), "EntStateCode::Sel\n    Which is: sel");
}

}  // namespace
}  // namespace vantrel
