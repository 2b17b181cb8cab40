/*
 * Builds and reads a map of headers keyed by lower-case name. AddHeaderBlock cuts a block into
 * lines and hands each to AddHeaderLine, which lowers the name before storing it; Header lowers
 * the name it is asked for in the same way, so lookups match in any ASCII case.
 */
#include "engine/io/HttpHeaders.h"

#include "engine/core/Text.h"
#include "engine/io/Http.h"

namespace eng {

std::string LowerAscii(std::string s) {
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
}

void AddHeaderLine(std::map<std::string, std::string>& headers, std::string_view line) {
    const auto colon = line.find(':');
    if (colon == std::string_view::npos) return;
    std::string name = LowerAscii(std::string(TrimBlank(line.substr(0, colon))));
    if (name.empty()) return;
    std::string value(TrimBlank(line.substr(colon + 1)));
    auto [it, fresh] = headers.emplace(std::move(name), value);
    // "Accept: a" then "Accept: b" leaves "a, b"; emplace got a copy of value because it is still
    // needed here.
    if (!fresh) it->second += ", " + value;
}

void AddHeaderBlock(std::map<std::string, std::string>& headers, std::string_view block) {
    while (!block.empty()) {
        const auto end = block.find('\n');
        // With no line feed left, end is npos and substr takes the rest, so an unterminated last
        // line still counts.
        AddHeaderLine(headers, block.substr(0, end));
        if (end == std::string_view::npos) break;
        block.remove_prefix(end + 1);
    }
}

std::string HttpResponse::Header(const std::string& name) const {
    auto it = headers.find(LowerAscii(name));
    return it == headers.end() ? std::string() : it->second;
}

}  // namespace eng
