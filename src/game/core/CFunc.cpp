#include "game/core/CFunc.h"

#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/io/File.h"
#include "engine/io/Paths.h"
#include "engine/scene/World.h"
#include "game/core/Fun.h"

namespace ct::CFunc {

namespace {

constexpr std::string_view kFileScheme = "file://";

// A null pointer becomes an empty view here, because building a string_view from null is
// undefined.
std::string_view Or(const char* text) {
    return text ? std::string_view(text) : std::string_view();
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

std::string ObjToStr(std::string_view text) {
    return std::string(text);
}
std::string ObjToStr(const char* text) {
    return std::string(Or(text));
}
std::string ObjToStr(const std::string& text) {
    return text;
}
std::string ObjToStr(const nlohmann::json& v) {
    if (v.is_null()) return "";
    if (v.is_string()) return v.get<std::string>();
    if (v.is_number_float()) {  // a whole number reads as one ("5", not "5.0")
        const double d = v.get<double>();
        // Below 9e15 a double still holds every whole number exactly and fits int64_t; larger,
        // infinite or fractional values fall through to dump().
        if (std::isfinite(d) && d == std::floor(d) && std::fabs(d) < 9e15)
            return std::to_string(static_cast<int64_t>(d));
    }
    return v.dump();
}

int ObjToInt32(std::string_view text) {
    text = eng::TrimBlank(text);
    // from_chars takes a leading minus but no plus, so "+5" needs its sign dropped to give 5.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    int v = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    // Requiring the parse to end at the last character turns "12a" into 0 instead of 12;
    // 2147483648 is out of range and also gives 0.
    if (ec != std::errc() || end != text.data() + text.size()) return 0;
    return v;
}
int ObjToInt32(const char* text) {
    return ObjToInt32(Or(text));
}
int ObjToInt32(const std::string& text) {
    return ObjToInt32(std::string_view(text));
}
// Going through the text means 5.0 reads as "5" and gives 5, while 5.5, true and null give 0.
int ObjToInt32(const nlohmann::json& v) {
    return ObjToInt32(std::string_view(ObjToStr(v)));
}

float ObjToFloat(std::string_view text) {
    text = eng::TrimBlank(text);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    float v = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    // from_chars also accepts "inf" and "nan", so the finite check keeps them out of the game's
    // arithmetic.
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(v)) return 0;
    return v;
}
float ObjToFloat(const char* text) {
    return ObjToFloat(Or(text));
}
float ObjToFloat(const std::string& text) {
    return ObjToFloat(std::string_view(text));
}
float ObjToFloat(const nlohmann::json& v) {
    return ObjToFloat(std::string_view(ObjToStr(v)));
}

eng::DateTime ObjToDateTime(std::string_view text) {
    if (auto t = eng::DateTime::Parse(text)) return *t;
    return Fun::GetServerDate();
}
eng::DateTime ObjToDateTime(const char* text) {
    return ObjToDateTime(Or(text));
}
eng::DateTime ObjToDateTime(const std::string& text) {
    return ObjToDateTime(std::string_view(text));
}
eng::DateTime ObjToDateTime(const nlohmann::json& v) {
    return v.is_string() ? ObjToDateTime(v.get<std::string>()) : Fun::GetServerDate();
}

std::string DateTime2Str(eng::DateTime t) {
    return t.ToString();
}

int Get_EndNumber(std::string_view text, int n) {
    if (n < 1) n = 1;
    // The test runs before the decrement, so the unsigned index stops at 0 without wrapping. With
    // "a12b3" and n = 2, the 3 is counted, b is skipped and 2 is returned.
    for (size_t i = text.size(); i-- > 0;) {
        if (text[i] < '0' || text[i] > '9') continue;
        if (--n == 0) return text[i] - '0';
    }
    return 0;
}

eng::Color StrToColor(std::string_view hex, float alpha) {
    if (!hex.empty() && hex.front() == '#') hex.remove_prefix(1);
    if (hex.size() != 6) return eng::Color::White();
    float ch[3];
    for (int i = 0; i < 3; ++i) {
        int hi = HexDigit(hex[2 * i]), lo = HexDigit(hex[2 * i + 1]);
        if (hi < 0 || lo < 0) return eng::Color::White();
        // Two hex digits make one channel: "80" is 8 * 16 + 0 = 128, or about 0.502.
        ch[i] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    return {ch[0], ch[1], ch[2], alpha};
}

std::string GetLocalPath() {
    eng::World* w = eng::World::Current();
    std::string dir =
        w ? w->Service<eng::Paths>().persistentDataPath() : eng::Paths::DefaultPersistentDataPath();
    return std::string(kFileScheme) + dir;
}

std::string ReplaceFileStart(std::string_view path) {
    if (path.substr(0, kFileScheme.size()) == kFileScheme) path.remove_prefix(kFileScheme.size());
    return std::string(path);
}

std::string GetFileDirectory(std::string_view path) {
    std::string p(path);
    // Backslashes are converted before the prefix is stripped, so a prefix written with them is
    // recognised too.
    for (char& c : p)
        if (c == '\\') c = '/';
    p = ReplaceFileStart(p);
    size_t slash = p.rfind('/');
    if (slash == std::string::npos) return "";
    // For "/a.txt" the slash is at 0 and the root "/" is kept, since an empty result would mean no
    // folder; "a/b.txt" gives "a".
    return p.substr(0, slash == 0 ? 1 : slash);
}

bool FileExists(std::string_view path) {
    std::string p = ReplaceFileStart(path);
    return eng::File::Exists(p) && !eng::File::IsDirectory(p);
}

bool StreamWriter(std::string_view path, std::string_view text) {
    std::string p = ReplaceFileStart(path);
    // An empty folder means a bare file name, so there is nothing to create. The checks below stop
    // at the first failure, whose reason is logged.
    std::string dir = GetFileDirectory(p);
    std::string why;
    if (p.empty())
        why = "no file name";
    else if (!dir.empty() && !eng::File::CreateDirectories(dir))
        why = "cannot create folder " + dir;
    else if (!eng::File::WriteAtomic(p, std::string(text)))
        why = "write failed";
    if (why.empty()) return true;
    eng::Log::Error("文件写入失败:" + p + " Error:" + why);
    return false;
}

bool StreamWriter(std::string_view path, const std::vector<uint8_t>& bytes) {
    // The view carries an explicit length, so zero bytes inside the data are written too.
    return StreamWriter(
        path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

std::string StreamReader(std::string_view path) {
    std::string p = ReplaceFileStart(path);
    if (p.empty() || eng::File::IsDirectory(p)) return "";
    return eng::File::ReadAll(p).value_or("");
}

}  // namespace ct::CFunc
