// The LZMA-alone container: any input decodes or fails cleanly; what decodes re-encodes to the
// same bytes.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/io/Lzma.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view in(reinterpret_cast<const char*>(data), size);
    std::string why;
    auto out = eng::Lzma::DecompressAlone(in, &why, 8u << 20);
    if (!out) {
        if (why.empty()) std::abort();
        return 0;
    }
    auto again = eng::Lzma::CompressAlone(*out, 0);
    if (!again) std::abort();
    auto back = eng::Lzma::DecompressAlone(*again);
    if (!back || *back != *out) std::abort();
    return 0;
}
