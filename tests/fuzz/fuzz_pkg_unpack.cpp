// The package layout after decompression: any input unpacks or fails cleanly; what unpacks
// writes back to a package that unpacks to the same entries.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "game/config/JsonPackage.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view in(reinterpret_cast<const char*>(data), size);
    std::string why;
    auto info = ct::JsonPackage::GetJsonFromPkg(in, &why);
    if (!info) {
        if (why.empty()) std::abort();
        return 0;
    }
    if (info->list.size() != info->data.size() || info->size != static_cast<int>(info->list.size()))
        std::abort();
    std::vector<std::pair<std::string, std::string>> entries;
    for (const auto& n : info->list) entries.emplace_back(n, info->data.at(n));
    auto again = ct::JsonPackage::GetJsonFromPkg(ct::JsonPackage::WritePkg(info->pkgver, entries));
    if (!again || again->list != info->list || again->data != info->data) std::abort();
    return 0;
}
