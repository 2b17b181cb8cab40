/*
 * Gets the table of front end entry points in one of three ways fixed at build time: from a shared
 * library opened at run time, from code linked into the program, or not at all, with a reason.
 * With a library, the outcome of the first call is kept for later callers.
 */
#include "FrontendModule.h"

#ifdef CT_FRONTEND_MODULE
#include <dlfcn.h>
#include <unistd.h>

#include <climits>
#include <vector>
#endif

namespace app {

#ifdef CT_FRONTEND_MODULE
namespace {

std::string ProgramFolder() {
    char buf[PATH_MAX];
    // readlink writes no terminating zero, so the path is built from the returned length.
    ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
    if (n <= 0) return ".";
    std::string path(buf, static_cast<size_t>(n));
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? "." : path.substr(0, slash);
}

}  // namespace

const fe::ModuleApi* FrontendModule(std::string& error) {
    static const fe::ModuleApi* api = nullptr;
    static std::string why;
    // A failure is remembered as well as a success, so a later call repeats the reason without
    // trying the paths again.
    if (api || !why.empty()) {
        error = why;
        return api;
    }
    // Installed: where the install layout puts modules, from the program's folder; in the build
    // tree: beside the program.
    const std::string folder = ProgramFolder();
    std::vector<std::string> candidates = {
        folder + "/" CT_MODULES_FROM_BINDIR "/" CT_FRONTEND_MODULE,
        folder + "/" CT_FRONTEND_MODULE,
    };
    std::string tried;
    for (const std::string& path : candidates) {
        void* lib = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!lib) {
            const char* e = dlerror();
            tried += (tried.empty() ? "" : "; ") + std::string(e ? e : path);
            continue;
        }
        using Entry = const fe::ModuleApi* (*)();
        auto entry = reinterpret_cast<Entry>(dlsym(lib, "ct_frontend_module"));
        const fe::ModuleApi* a = entry ? entry() : nullptr;
        // The library stays open on success, since the table comes from it; a missing entry point
        // or another version closes it and moves on to the next path.
        if (a && a->version == 1) return api = a;
        tried += "; " + path + ": not this build's front end";
        dlclose(lib);
    }
    why = "the front end module cannot be opened (" + tried + ")";
    error = why;
    return nullptr;
}

#elif defined(CT_HAVE_FRONTEND)

// Linked in (the browser build): no module to open.
const fe::ModuleApi* FrontendModule(std::string&) {
    return ct_frontend_module();
}

#else

const fe::ModuleApi* FrontendModule(std::string& error) {
    error = "this build has no front end (SDL 2 was not found)";
    return nullptr;
}

#endif

}  // namespace app
