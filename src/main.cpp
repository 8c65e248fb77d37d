// paperdoll: the game binary. See README.md and docs/driver.md.
#include "platform/AppMain.h"

int main(int argc, char** argv) { return platform::appMain(argc, argv); }
