#pragma once
// Start-up of the wiring: hands the services (app/) the command records and the procedures
// above them that a click, a mouse move or a zoom runs (app/handlers.h). The program's main()
// and the tests' and benchmarks' mains call it once, before anything else runs.

namespace vantrel {

void InstallHooks();

}  // namespace vantrel
