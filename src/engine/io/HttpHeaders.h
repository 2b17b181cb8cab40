// An answer's headers as every transport hands them over, a "Name: value" line at a time:
// names in lower case, blanks around names and values trimmed, a repeated header folded into
// one comma-separated list (as HTTP allows).
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace eng {

// Adds one header line (its line end may be there or not); a line with no name, such as the
// blank line that ends the block or a status line, adds nothing.
void AddHeaderLine(std::map<std::string, std::string>& headers, std::string_view line);
// Every line of a header block, as the browser's fetch gives it whole.
void AddHeaderBlock(std::map<std::string, std::string>& headers, std::string_view block);
std::string LowerAscii(std::string s);

}  // namespace eng
