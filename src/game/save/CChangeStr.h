// The save files' text scrambling: each UTF-8 byte of the JSON text goes through a fixed byte
// map and the results are stored as ISO-8859-1 characters in a UTF-8 file.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace ct {

// The two masks and the key of the byte map. Every file of one install uses the same values;
// a file written with other values reads back as garbage and counts as unreadable.
struct ScrambleSettings {
    uint8_t m1 = 0x6B;
    uint8_t m2 = 0xA5;
    uint8_t k = 0x3D;
};

namespace CChangeStr {

// One byte, writing direction: ((b ^ m1) - k) ^ m2, modulo 256.
uint8_t jiad(uint8_t c, const ScrambleSettings& s = {});
// One byte, reading direction: ((b ^ m2) + k) ^ m1, modulo 256.
uint8_t jied(uint8_t c, const ScrambleSettings& s = {});

// JSON text (UTF-8) to file text: every byte mapped, then written as one ISO-8859-1 character
// in UTF-8 (bytes of 128 or more take two bytes in the file).
std::string jja(std::string_view text, const ScrambleSettings& s = {});
// File text back to the JSON text's bytes. None when the file text is not UTF-8 made only of
// characters below 256, which no file of ours ever is. A leading byte-order mark is skipped.
std::optional<std::string> jje(std::string_view fileText, const ScrambleSettings& s = {});

}  // namespace CChangeStr
}  // namespace ct
