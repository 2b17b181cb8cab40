/*
 * Packs and unpacks whole buffers in memory with liblzma. Both directions work alike: hand the
 * coder all the input at once, let it fill a string that grows when full, and trim the string to
 * the bytes produced. The header's length field is handled by hand on both sides: decoding checks
 * it before and after the coder runs, and encoding fills it in once the coder is done.
 */
#include "engine/io/Lzma.h"

#include <lzma.h>

#include <algorithm>

namespace eng::Lzma {

namespace {

// Codes not listed here, LZMA_PROG_ERROR among them, share the general text.
const char* ReasonOf(lzma_ret r) {
    switch (r) {
        case LZMA_MEM_ERROR:
            return "out of memory";
        case LZMA_MEMLIMIT_ERROR:
            return "memory limit reached";
        case LZMA_FORMAT_ERROR:
            return "not an LZMA-alone stream";
        case LZMA_OPTIONS_ERROR:
            return "unsupported coder properties";
        case LZMA_DATA_ERROR:
            return "corrupt data";
        case LZMA_BUF_ERROR:
            return "truncated data";
        default:
            return "coder error";
    }
}

void SetError(std::string* error, std::string text) {
    if (error) *error = std::move(text);
}

// Frees the coder on every path out.
struct Stream {
    // The initialiser puts the stream in a state lzma_end accepts even when setting up the coder
    // failed.
    lzma_stream s = LZMA_STREAM_INIT;
    ~Stream() { lzma_end(&s); }
};

}  // namespace

std::optional<std::string> DecompressAlone(std::string_view data, std::string* error,
                                           uint64_t maxOutput) {
    if (data.size() < kAloneHeaderSize) {
        SetError(error, "shorter than the 13-byte header");
        return std::nullopt;
    }
    uint64_t stated = 0;
    // Reads bytes 12 down to 5, so the lowest byte comes last: 2C 01 followed by six zeros gives
    // 0x012C = 300.
    for (int i = 7; i >= 0; --i) stated = (stated << 8) | static_cast<uint8_t>(data[5 + i]);
    const bool unknown = stated == UINT64_MAX;
    // Refused before any coder or buffer is set up. The all-ones mark is left out of the test, as
    // it would always exceed a smaller limit.
    if (!unknown && stated > maxOutput) {
        SetError(error, "stated length " + std::to_string(stated) + " exceeds the limit");
        return std::nullopt;
    }

    Stream st;
    // The memory limit covers the dictionary a hostile header may ask for; our packages use
    // an 8 MiB dictionary.
    lzma_ret r = lzma_alone_decoder(&st.s, 128ull << 20);
    if (r != LZMA_OK) {
        SetError(error, ReasonOf(r));
        return std::nullopt;
    }
    std::string out;
    size_t reserve = unknown ? data.size() * 4 : static_cast<size_t>(stated);
    // The first buffer is at most 16 MiB whatever the header states, and grows only as real output
    // arrives. At least 64 bytes are needed because doubling an empty buffer would leave it empty.
    out.resize(std::max<size_t>(std::min<size_t>(reserve, 16u << 20), 64));
    st.s.next_in = reinterpret_cast<const uint8_t*>(data.data());
    st.s.avail_in = data.size();
    size_t produced = 0;
    for (;;) {
        if (produced == out.size()) {
            if (out.size() >= maxOutput) {
                SetError(error, "output exceeds the limit");
                return std::nullopt;
            }
            out.resize(static_cast<size_t>(std::min<uint64_t>(out.size() * 2, maxOutput)));
        }
        // Set again on each round because resize may have moved the buffer.
        st.s.next_out = reinterpret_cast<uint8_t*>(out.data()) + produced;
        st.s.avail_out = out.size() - produced;
        // LZMA_FINISH says that no input follows. With a cut stream, repeated calls then make no
        // progress and liblzma answers LZMA_BUF_ERROR, which ends the loop.
        r = lzma_code(&st.s, LZMA_FINISH);
        produced = out.size() - st.s.avail_out;
        if (r == LZMA_STREAM_END) break;
        if (r == LZMA_OK) continue;  // more room needed
        SetError(error, ReasonOf(r));
        return std::nullopt;
    }
    if (!unknown && produced != stated) {
        SetError(error, "decoded " + std::to_string(produced) + " of " + std::to_string(stated) +
                            " bytes");
        return std::nullopt;
    }
    out.resize(produced);
    return out;
}

std::optional<std::string> CompressAlone(std::string_view data, uint32_t preset,
                                         std::string* error) {
    lzma_options_lzma opt;
    // The call returns true on failure. Presets above 9 are lowered to 9.
    if (lzma_lzma_preset(&opt, std::min<uint32_t>(preset, 9))) {
        SetError(error, "unsupported preset");
        return std::nullopt;
    }
    // A dictionary larger than the data buys nothing, and the decoder allocates all of it.
    uint32_t fit = LZMA_DICT_SIZE_MIN;
    while (fit < data.size() && fit < opt.dict_size) fit <<= 1;
    // For 10000 bytes the size doubles from 4096 to 8192 to 16384 and stops there. The smaller
    // value is taken because the doubling may step past the preset's own size.
    opt.dict_size = std::min(opt.dict_size, fit);
    Stream st;
    lzma_ret r = lzma_alone_encoder(&st.s, &opt);
    if (r != LZMA_OK) {
        SetError(error, ReasonOf(r));
        return std::nullopt;
    }
    // Leaves room for data that does not compress, and is never empty, so the doubling below works
    // for empty input too.
    std::string out(data.size() + data.size() / 3 + 128, '\0');
    st.s.next_in = reinterpret_cast<const uint8_t*>(data.data());
    st.s.avail_in = data.size();
    size_t produced = 0;
    for (;;) {
        if (produced == out.size()) out.resize(out.size() * 2);
        st.s.next_out = reinterpret_cast<uint8_t*>(out.data()) + produced;
        st.s.avail_out = out.size() - produced;
        r = lzma_code(&st.s, LZMA_FINISH);
        produced = out.size() - st.s.avail_out;
        if (r == LZMA_STREAM_END) break;
        // LZMA_OK means the output space ran out, so the loop goes round with a larger buffer.
        if (r != LZMA_OK) {
            SetError(error, ReasonOf(r));
            return std::nullopt;
        }
    }
    out.resize(produced);
    // liblzma writes "length unknown" and an end marker; state the length as the container
    // asks. Decoders stop at the length and accept the marker after it.
    uint64_t len = data.size();
    // Must follow the encoding, which writes its own header first. Lowest byte first: a length of
    // 300 puts 0x2C at offset 5 and 0x01 at offset 6.
    for (int i = 0; i < 8; ++i) out[5 + i] = static_cast<char>((len >> (8 * i)) & 0xff);
    return out;
}

}  // namespace eng::Lzma
