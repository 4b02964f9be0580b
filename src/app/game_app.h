#pragma once

namespace cw::app {

// Runs the game from the command line: in a window when there is a display, headless otherwise.
int Run(int argc, char** argv);

}  // namespace cw::app
