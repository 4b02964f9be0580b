/*
 * Passes the command line to Run and returns its exit code.
 */
#include "app/game_app.h"

int main(int argc, char** argv) { return cw::app::Run(argc, argv); }
