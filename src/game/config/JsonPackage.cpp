/*
 * Converts between the package's binary form, its entries in memory and the JSON description it is
 * built from. On the reading side Decompress yields the plain bytes and GetJsonFromPkg splits them
 * into a PkgInfo. On the building side ReadGameJsonToPkg parses the description, reads each listed
 * file, lays the entries out with WritePkg and compresses the result. GetJsonFromPkg and WritePkg
 * must agree on the layout: version, count, a table of length pairs, then the names and texts.
 * Failures come back as nullopt, with a reason where the caller passed an error string.
 */
#include "game/config/JsonPackage.h"

#include <cstdint>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/io/File.h"
#include "engine/io/Lzma.h"
#include "game/config/JsonFields.h"

namespace ct {

namespace {

void SetError(std::string* error, std::string text) {
    if (error) *error = std::move(text);
}

// Assembles four bytes, lowest first, whatever the machine's own byte order: 02 01 00 00 gives
// 258. Going through uint8_t keeps a byte above 0x7f from being sign-extended over the higher
// ones. The caller must have checked that at + 4 lies within b.
uint32_t ReadU32(std::string_view b, size_t at) {
    return static_cast<uint32_t>(static_cast<uint8_t>(b[at])) |
           static_cast<uint32_t>(static_cast<uint8_t>(b[at + 1])) << 8 |
           static_cast<uint32_t>(static_cast<uint8_t>(b[at + 2])) << 16 |
           static_cast<uint32_t>(static_cast<uint8_t>(b[at + 3])) << 24;
}

// The inverse of ReadU32: the lowest byte is appended first.
void WriteU32(std::string& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
}

const std::array<fields::Field<PkgData>, 4> kPkgDataFields{{
    {"n", &PkgData::n},
    {"dir", &PkgData::dir},
    {"v", &PkgData::v},
    {"file", &PkgData::file},
}};

}  // namespace

namespace LZMA4 {
std::optional<std::string> Decompress(std::string_view bytes, std::string* error) {
    return eng::Lzma::DecompressAlone(bytes, error);
}
std::optional<std::string> Compress(std::string_view bytes) {
    return eng::Lzma::CompressAlone(bytes);
}
}  // namespace LZMA4

namespace JsonPackage {

std::optional<PkgInfo> GetJsonFromPkg(std::string_view b, std::string* error) {
    if (b.size() < 8) {
        SetError(error, "package shorter than its 8-byte head");
        return std::nullopt;
    }
    PkgInfo info;
    info.pkgver = static_cast<int32_t>(ReadU32(b, 0));
    int32_t count = static_cast<int32_t>(ReadU32(b, 4));
    // The count is read as signed, so four ff bytes mean -1 and are refused here instead of
    // becoming a huge unsigned number below.
    if (count < 0) {
        SetError(error, "negative entry count " + std::to_string(count));
        return std::nullopt;
    }
    // Widened to 64 bits so that 8 + 8 * n cannot wrap, even for the largest count, before it is
    // compared with the size.
    const uint64_t n = static_cast<uint64_t>(count);
    if (8 + 8 * n > b.size()) {
        SetError(error, "entry count " + std::to_string(n) + " does not fit the package");
        return std::nullopt;
    }
    // Names and texts start after the head and the length table. With two entries the pairs take
    // bytes 8 to 23 and the first name begins at 24.
    uint64_t at = 8 + 8 * n;
    for (uint64_t i = 0; i < n; ++i) {
        const uint64_t nameLen = ReadU32(b, 8 + 8 * i);
        const uint64_t textLen = ReadU32(b, 12 + 8 * i);
        // The position never exceeds b.size(), so the first subtraction cannot wrap, and the
        // second is evaluated only once nameLen is known to fit. Adding the lengths to the
        // position is thereby avoided.
        if (nameLen > b.size() - at || textLen > b.size() - at - nameLen) {
            SetError(error, "entry " + std::to_string(i) + " runs past the end of the package");
            return std::nullopt;
        }
        // Copies the bytes, so the resulting PkgInfo stays valid after the buffer behind b is
        // gone.
        std::string name(b.substr(at, nameLen));
        at += nameLen;
        std::string text(b.substr(at, textLen));
        at += textLen;
        if (info.data.count(name)) {
            SetError(error, "repeated entry name \"" + name + "\"");
            return std::nullopt;
        }
        // The list takes its copy first, because the next step moves the name away.
        info.list.push_back(name);
        info.data.emplace(std::move(name), std::move(text));
    }
    info.size = count;
    return info;
}

// All length pairs come before the first name, since the reader finds the start of the bodies from
// the count alone. One entry "a" with the text "{}" takes 8 + 8 + 1 + 2 = 19 bytes.
std::string WritePkg(int pkgver, const std::vector<std::pair<std::string, std::string>>& entries) {
    std::string out;
    WriteU32(out, static_cast<uint32_t>(pkgver));
    WriteU32(out, static_cast<uint32_t>(entries.size()));
    for (const auto& [name, text] : entries) {
        WriteU32(out, static_cast<uint32_t>(name.size()));
        WriteU32(out, static_cast<uint32_t>(text.size()));
    }
    for (const auto& [name, text] : entries) out += name + text;
    return out;
}

std::optional<PkgDataList> ReadPkgDataList(const std::string& text, std::string* error) {
    // With exceptions switched off, malformed text yields a discarded value, which is tested next.
    auto doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        SetError(error, "description is not a JSON object");
        return std::nullopt;
    }
    for (auto it = doc.begin(); it != doc.end(); ++it) {
        if (fields::SameKey(it.key(), "pkg") && it.value().is_object()) {
            // The nested object is copied out before doc is overwritten, as it lives inside doc.
            // The assignment invalidates the iterator, so the loop has to end right away.
            doc = nlohmann::json(it.value());
            break;
        }
    }
    PkgDataList list;
    bool sawVersion = false;
    for (auto it = doc.begin(); it != doc.end(); ++it) {
        if (fields::SameKey(it.key(), "pkgver")) {
            // A whole number written as 3.0 is accepted as 3, while 3.5 or a quoted number is
            // refused.
            if (!fields::ToInt(it.value(), list.pkgver)) {
                SetError(error, "pkgver is not an integer");
                return std::nullopt;
            }
            sawVersion = true;
        } else if (fields::SameKey(it.key(), "pkgdatas")) {
            // A null list counts as an empty one, as does a missing key; only pkgver is required.
            if (it.value().is_null()) continue;
            if (!it.value().is_array()) {
                SetError(error, "pkgdatas is not an array");
                return std::nullopt;
            }
            for (const auto& e : it.value()) {
                PkgData d;
                std::string why;
                if (!fields::ReadFields(e, d, kPkgDataFields, &why)) {
                    SetError(error, "pkgdatas entry: " + why);
                    return std::nullopt;
                }
                list.pkgdatas.push_back(std::move(d));
            }
        }
    }
    if (!sawVersion) {
        SetError(error, "description has no pkgver");
        return std::nullopt;
    }
    return list;
}

std::optional<std::string> ReadGameJsonToPkg(const std::string& text, const std::string& tablesDir,
                                             std::string* error) {
    auto list = ReadPkgDataList(text, error);
    if (!list) return std::nullopt;
    std::vector<std::pair<std::string, std::string>> entries;
    // Description order becomes package order. The first unreadable file ends the build, so no
    // partial package is returned.
    for (const auto& d : list->pkgdatas) {
        std::string path =
            eng::File::Join(eng::File::Join(eng::File::Join(tablesDir, d.dir), d.v), d.file);
        eng::Log::Info("path:" + path);
        auto body = eng::File::ReadAll(path);
        if (!body) {
            SetError(error, "cannot read " + path);
            return std::nullopt;
        }
        for (const auto& e : entries) {
            if (e.first == d.n) {  // the reader refuses it, so never write one
                SetError(error, "repeated entry name \"" + d.n + "\"");
                return std::nullopt;
            }
        }
        entries.emplace_back(d.n, std::move(*body));
    }
    auto packed = LZMA4::Compress(WritePkg(list->pkgver, entries));
    if (!packed) SetError(error, "compression failed");
    return packed;
}

}  // namespace JsonPackage

}  // namespace ct
