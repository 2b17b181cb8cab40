// A cheap, stable checksum of bytes: CRC-64 (ECMA-182, as the xz format uses it), the same on
// every machine and build, for telling whether two runs reached the same state.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace eng {

uint64_t Crc64(std::string_view bytes);
// Sixteen lowercase hex digits.
std::string Crc64Hex(std::string_view bytes);

}  // namespace eng
