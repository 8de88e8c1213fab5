#pragma once
// A fresh program state over fake platform services.
#include <memory>

#include "core/vary.h"
#include "support/fake_dialogs.h"
#include "support/fake_surface.h"

namespace vantrel::test {

struct Program {
    FakeSurface surface;
    FakeDialogs dialogs;
    std::unique_ptr<Vary> v = std::make_unique<Vary>(surface, dialogs);
};

}  // namespace vantrel::test
