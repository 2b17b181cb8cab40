/*
 * Scrambles save text byte by byte and restores it. jja maps each byte with jiad and writes the
 * result as a character in UTF-8; jje undoes the UTF-8 step first and then applies jied. Both
 * directions need the same ScrambleSettings.
 */
#include "game/save/CChangeStr.h"

namespace ct::CChangeStr {

uint8_t jiad(uint8_t c, const ScrambleSettings& s) {
    return static_cast<uint8_t>(static_cast<uint8_t>((c ^ s.m1) - s.k) ^ s.m2);
}

// Takes jiad's steps back in reverse order. With the default settings jiad turns 0x41 into 0x2A,
// 0xED and finally 0x48; here 0x48 goes back through 0xED and 0x2A to 0x41.
uint8_t jied(uint8_t c, const ScrambleSettings& s) {
    return static_cast<uint8_t>(static_cast<uint8_t>((c ^ s.m2) + s.k) ^ s.m1);
}

std::string jja(std::string_view text, const ScrambleSettings& s) {
    uint8_t map[256];
    for (int b = 0; b < 256; ++b) map[b] = jiad(static_cast<uint8_t>(b), s);
    // Sized for the worst case, every byte taking two, then cut to what was written.
    std::string out(text.size() * 2, '\0');
    char* o = out.data();
    for (char ch : text) {
        uint8_t b = map[static_cast<uint8_t>(ch)];
        if (b < 0x80) {
            *o++ = static_cast<char>(b);
        } else {  // U+0080..U+00FF in UTF-8
            *o++ = static_cast<char>(0xC0 | (b >> 6));
            *o++ = static_cast<char>(0x80 | (b & 0x3F));
        }
    }
    out.resize(static_cast<size_t>(o - out.data()));
    return out;
}

std::optional<std::string> jje(std::string_view in, const ScrambleSettings& s) {
    if (in.size() >= 3 && static_cast<uint8_t>(in[0]) == 0xEF &&
        static_cast<uint8_t>(in[1]) == 0xBB && static_cast<uint8_t>(in[2]) == 0xBF)
        in.remove_prefix(3);
    std::string out;
    out.reserve(in.size());
    for (size_t i = 0; i < in.size(); ++i) {
        uint8_t b = static_cast<uint8_t>(in[i]);
        if (b >= 0x80) {
            // Only the two-byte forms of U+0080..U+00FF can occur: C2 or C3, then a continuation.
            if ((b != 0xC2 && b != 0xC3) || i + 1 >= in.size()) return std::nullopt;
            uint8_t c = static_cast<uint8_t>(in[++i]);
            if ((c & 0xC0) != 0x80) return std::nullopt;
            // The low two bits of the first byte become the top two of the result: C3 A9 gives
            // 0xC0 | 0x29 = 0xE9.
            b = static_cast<uint8_t>(((b & 0x03) << 6) | (c & 0x3F));
        }
        out.push_back(static_cast<char>(jied(b, s)));
    }
    return out;
}

}  // namespace ct::CChangeStr
