#pragma once
// Small text helpers shared by the readers of numbers, headers and tables.

#include <string_view>

namespace eng {

// The text without the spaces, tabs and line ends around it.
inline std::string_view TrimBlank(std::string_view s) {
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!s.empty() && blank(s.front())) s.remove_prefix(1);
    while (!s.empty() && blank(s.back())) s.remove_suffix(1);
    return s;
}

}  // namespace eng
