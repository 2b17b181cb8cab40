// Tolerant conversions and file helpers shared by the game: bad or missing input gives 0,
// empty text or the game date, never an error. "None" is a null pointer or a JSON null.
#pragma once

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/time/DateTime.h"

namespace ct::CFunc {

// The value's text: empty for none; a JSON string's contents, any other JSON value's text.
std::string ObjToStr(std::string_view text);
std::string ObjToStr(const char* text);
std::string ObjToStr(const std::string& text);
std::string ObjToStr(const nlohmann::json& v);

// Whole text as a 32-bit integer (surrounding blanks allowed); 0 when it is not one.
int ObjToInt32(std::string_view text);
int ObjToInt32(const char* text);
int ObjToInt32(const std::string& text);
int ObjToInt32(const nlohmann::json& v);

// Whole text as a float (surrounding blanks allowed); 0 when it is not one.
float ObjToFloat(std::string_view text);
float ObjToFloat(const char* text);
float ObjToFloat(const std::string& text);
float ObjToFloat(const nlohmann::json& v);

// The text as a date-time; the game date when it is none or no date.
eng::DateTime ObjToDateTime(std::string_view text);
eng::DateTime ObjToDateTime(const char* text);
eng::DateTime ObjToDateTime(const std::string& text);
eng::DateTime ObjToDateTime(const nlohmann::json& v);

// "yyyy-MM-dd HH:mm:ss".
std::string DateTime2Str(eng::DateTime t);

// The n-th decimal digit of text counted from its end (n below 1 counts as 1); 0 when the
// text has fewer digits. Other characters are skipped.
int Get_EndNumber(std::string_view text, int n = 1);

// "RRGGBB" (a leading '#' allowed) with each channel / 255 and the given alpha; white when the
// text is not six hexadecimal digits.
eng::Color StrToColor(std::string_view hex, float alpha = 1);

// "file://" + the current World's persistent-data folder.
std::string GetLocalPath();
// path without a leading "file://".
std::string ReplaceFileStart(std::string_view path);
// The folder part of path (backslashes as '/', no "file://"); empty when it names no folder.
std::string GetFileDirectory(std::string_view path);
bool FileExists(std::string_view path);
// Writes the whole file atomically, creating its folder: a failed write leaves the previous
// file whole. A failure is logged ("文件写入失败:") and reported as false.
bool StreamWriter(std::string_view path, const std::vector<uint8_t>& bytes);
bool StreamWriter(std::string_view path, std::string_view text);
// The whole file as text; empty when it is missing or unreadable.
std::string StreamReader(std::string_view path);

}  // namespace ct::CFunc
