// Tolerant conversions shared by the game: bad or missing input gives 0 or empty text, never
// an error.
#pragma once

#include <string>
#include <string_view>

namespace ct::CFunc {

// Whole text as a 32-bit integer (surrounding blanks allowed); 0 when it is not one.
int ObjToInt32(std::string_view text);
// Whole text as a float (surrounding blanks allowed); 0 when it is not one.
float ObjToFloat(std::string_view text);

}  // namespace ct::CFunc
