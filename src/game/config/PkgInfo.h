// One unpacked content package: its version and its named JSON texts in file order.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace ct {

struct PkgInfo {
    int pkgver = 0;
    int size = 0;                             // number of entries
    std::vector<std::string> list;            // entry names in file order
    std::map<std::string, std::string> data;  // name -> text
};

}  // namespace ct
