// The services' hooks: a service reached before InstallHooks ends the program at once with a
// line that names InstallHooks, rather than with a call through a null pointer.
#include <gtest/gtest.h>

#include "app/commands.h"
#include "app/engine.h"
#include "app/events.h"
#include "app/handlers.h"
#include "support/fixture.h"

namespace vantrel {
namespace {

struct Reach {
    const char* what;
    void (*run)(Vary&);
};

// Every reader of a hook, and the first click of a program that never installed them.
constexpr Reach kReaches[] = {
    {"Command", [](Vary&) {
         volatile FunctionId id = Command(FunctionId::TangentLine).id;  // the record is read
         (void)id;
     }},
    {"RunSnapToPoint", [](Vary& v) { RunSnapToPoint(v); }},
    {"RunArmedClickSnap", [](Vary& v) { RunArmedClickSnap(v); }},
    {"RunArmedBlankSnap", [](Vary& v) { RunArmedBlankSnap(v); }},
    {"RunWindowClick", [](Vary& v) { RunWindowClick(v); }},
    {"RunWindowPreview", [](Vary& v) { RunWindowPreview(v); }},
    {"RunDrawCurrentText", [](Vary& v) { RunDrawCurrentText(v); }},
    {"RunDrawPickedText", [](Vary& v) { RunDrawPickedText(v, 1); }},
    {"a click in the drawing area", [](Vary& v) { PicMouseDown(v, MouseButton::Left, 0, 10, 10); }},
};

TEST(ServiceHooks, AServiceReachedBeforeInstallHooksStopsAndNamesIt) {
    test::Program p;
    for (const Reach& r : kReaches) {
        SCOPED_TRACE(r.what);
        // The hooks are emptied in the child process only; this one keeps them.
        EXPECT_DEATH(
            {
                Hooks() = ServiceHooks{};
                r.run(*p.v);
            },
            "InstallHooks\\(\\) was not called");
    }
    EXPECT_EQ(Command(FunctionId::TangentLine).id, FunctionId::TangentLine);
}

}  // namespace
}  // namespace vantrel
