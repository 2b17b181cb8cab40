// The LZMA-alone container (.lzma): 5 bytes of coder properties, the uncompressed length as
// 8 little-endian bytes, then the raw LZMA stream. Failures are an empty result and a reason.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace eng::Lzma {

constexpr size_t kAloneHeaderSize = 13;
// Output cap of a decode: a corrupt header must not make us allocate gigabytes.
constexpr uint64_t kDefaultMaxOutput = 256ull << 20;

// Decodes the stated number of bytes. A header of all-ones length means "until the end
// marker". Truncated, corrupt or oversized input gives nullopt and, when asked, the reason.
std::optional<std::string> DecompressAlone(std::string_view data, std::string* error = nullptr,
                                           uint64_t maxOutput = kDefaultMaxOutput);

// Encodes with the given preset (0..9) and writes the real uncompressed length into the
// header, so any decoder that reads the length knows where to stop.
std::optional<std::string> CompressAlone(std::string_view data, uint32_t preset = 6,
                                         std::string* error = nullptr);

}  // namespace eng::Lzma
