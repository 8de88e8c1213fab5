// What the services read of the command records: a record by function, and the entry box's
// rule at the current step. The records themselves are the command wiring's
// (wiring/commands.cpp), installed as a hook (app/handlers.h).
#include "app/commands.h"

#include <optional>

#include "app/handlers.h"

namespace vantrel {

const CommandRecord& Command(FunctionId id) { return CommandRecords()[static_cast<std::size_t>(id)]; }

const CommandRecord* FindCommand(const HeldFunction& function) {
    const std::optional<FunctionId> id = function.Id();
    return id ? &Command(*id) : nullptr;
}

const CommandRecord* FindCommand(std::string_view name) {
    const std::optional<FunctionId> id = FindFunction(name);
    return id ? &Command(*id) : nullptr;
}

bool StepHolds(StepRule rule, int bound, int step) {
    switch (rule) {
        case StepRule::None: return false;
        case StepRule::Exactly: return step == bound;
        case StepRule::Above: return step > bound;
        case StepRule::Any: return true;
    }
    return false;
}

TypedEntry ExpectedEntry(const Vary& v) {
    const CommandRecord* r = FindCommand(v.CurFunction);
    if (r)
        for (const TypedEntry& e : r->entries)
            if (StepHolds(e.rule, e.step, v.CurStep)) return e;
    const int counter = r && r->mouse == MousePath::Blank ? v.BlankStep : v.CurStep;
    if (counter < 1) return {StepRule::Any, 0, KeyClass::FreeText, EnterAction::Nothing};
    return {StepRule::Any, 0, KeyClass::LengthKeys, EnterAction::TypedLength};
}

}  // namespace vantrel
