#pragma once

namespace vantrel::qt {

// Starts the program: builds the main window over a fresh program state, runs the event loop.
int RunProgram(int argc, char** argv);

}  // namespace vantrel::qt
