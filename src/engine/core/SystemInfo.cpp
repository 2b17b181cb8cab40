/*
 * Maps locale texts to language names by normalising the text and matching it against a prefix
 * table. Detection from the environment and lookup by game code both go through that one function.
 */
#include "engine/core/SystemInfo.h"

#include <cctype>
#include <cstdlib>

namespace eng {

namespace {
struct LangName {
    const char* prefix;
    const char* name;
};
// Longer prefixes first, so "zh_tw" wins over "zh".
const LangName kLocales[] = {
    {"zh_tw", "ChineseTraditional"},
    {"zh_hk", "ChineseTraditional"},
    {"zh_mo", "ChineseTraditional"},
    {"zh_hant", "ChineseTraditional"},
    {"zh", "ChineseSimplified"},
    {"en", "English"},
    {"de", "German"},
    {"es", "Spanish"},
    {"fr", "French"},
    {"it", "Italian"},
    {"ja", "Japanese"},
    {"ko", "Korean"},
    {"pt", "Portuguese"},
    {"ru", "Russian"},
    {"th", "Thai"},
    {"vi", "Vietnamese"},
    {"id", "Indonesian"},
    {"ar", "Arabic"},
    {"nl", "Dutch"},
    {"pl", "Polish"},
    {"tr", "Turkish"},
};
}  // namespace

std::string SystemInfo::LanguageFromLocale(const std::string& locale) {
    std::string l;
    for (char c : locale) {
        // Drops the encoding and modifier, so "zh-TW.UTF-8" becomes "zh_tw".
        if (c == '.' || c == '@') break;
        l += c == '-' ? '_' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    if (l.empty() || l == "c" || l == "posix") return "English";
    for (const auto& e : kLocales) {
        std::string p = e.prefix;
        // The prefix must end the text or be followed by an underscore: "en_gb" matches "en",
        // "eng" does not.
        if (l.compare(0, p.size(), p) == 0 && (l.size() == p.size() || l[p.size()] == '_'))
            return e.name;
    }
    return "Unknown";
}

std::string SystemInfo::DetectLanguage() {
    for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* v = std::getenv(var);
        // A variable that is set but empty is skipped like an unset one.
        if (v && *v) return LanguageFromLocale(v);
    }
    return "English";
}

std::string SystemInfo::LanguageFromCode(const std::string& code) {
    // Handled first because the table has no "ch" entry.
    if (code == "ch") return "ChineseTraditional";
    std::string n = LanguageFromLocale(code);
    return n == "Unknown" ? "" : n;
}

}  // namespace eng
