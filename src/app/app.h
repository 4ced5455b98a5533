#pragma once

namespace sb {

// The program: parses the command line and runs the game windowed or headless.
int RunApp(int argc, char** argv);

}  // namespace sb
