#include <cstdio>

#include "engine/scene/World.h"

int main(int argc, char** argv) {
    (void)argc;
    (void)argv;
    eng::World world;
    world.RunFrames(120);
    std::printf("{\"frame\":%lld}\n", static_cast<long long>(world.clock().frameCount()));
    return 0;
}
