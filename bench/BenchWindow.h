// The window the drawing benchmarks open: no vsync (frames as fast as they draw), no audio.
#pragma once

#include "frontend/Frontend.h"

namespace bench {

inline fe::WindowOptions BenchWindow(int width, int height, bool software) {
    fe::WindowOptions o;
    o.window.width = width;
    o.window.height = height;
    o.window.vsync = false;
    o.window.software = software;
    o.audio = false;
    return o;
}

}  // namespace bench
