/*
 * Hands the command line to RunApp and returns its result.
 */
#include "app/app.h"

int main(int argc, char** argv) { return sb::RunApp(argc, argv); }
