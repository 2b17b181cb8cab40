/*
 * Hashes bytes with liblzma's CRC-64, either as a number or as zero-padded hex text.
 */
#include "engine/io/Checksum.h"

#include <lzma.h>

#include <cstdio>

namespace eng {

uint64_t Crc64(std::string_view bytes) {
    return lzma_crc64(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), 0);
}

std::string Crc64Hex(std::string_view bytes) {
    // Sixteen digits and the terminating null.
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(Crc64(bytes)));
    return text;
}

}  // namespace eng
