// The content package: LZMA-alone over a length-prefixed list of named JSON texts. Reading
// unpacks and checks every length; writing is for the content tool.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/config/PkgInfo.h"

namespace ct {

// The container coder of the package files.
namespace LZMA4 {
std::optional<std::string> Decompress(std::string_view bytes, std::string* error = nullptr);
std::optional<std::string> Compress(std::string_view bytes);
}  // namespace LZMA4

struct PkgData {
    std::string n;     // entry name
    std::string dir;   // source folder of the entry's JSON (builder only)
    std::string v;     // version folder (builder only)
    std::string file;  // file name (builder only)
};

struct PkgDataList {
    int pkgver = 0;
    std::vector<PkgData> pkgdatas;
};

namespace JsonPackage {

// Unpacks decompressed bytes. Lengths past the end, a negative count or a repeated name give
// nullopt and the reason in *error.
std::optional<PkgInfo> GetJsonFromPkg(std::string_view bytes, std::string* error = nullptr);

// The uncompressed layout of the given entries, in order.
std::string WritePkg(int pkgver, const std::vector<std::pair<std::string, std::string>>& entries);

// Reads a package description (a PkgDataList, or a whole configuration carrying one under
// "pkg"). nullopt and a reason when it is not one.
std::optional<PkgDataList> ReadPkgDataList(const std::string& text, std::string* error = nullptr);

// The package builder: reads tablesDir/<dir>/<v>/<file> for every entry of the description
// and returns the compressed package. Logs "path:" + each path read.
std::optional<std::string> ReadGameJsonToPkg(const std::string& text, const std::string& tablesDir,
                                             std::string* error = nullptr);

}  // namespace JsonPackage

}  // namespace ct
