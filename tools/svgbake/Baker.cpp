#include "Baker.h"
#include <cstdio>
namespace svgbake {
int bake(const BakeOptions&) { std::fprintf(stderr, "svgbake: --bake not ready yet\n"); return 1; }
}
