// What the platform tells the game about the device: its language (by the engine's language
// names, "ChineseSimplified", "English", ...), the frame-rate target and the quality level.
// A per-World service; the desktop program fills it from the locale and its flags.
#pragma once

#include <string>

namespace eng {

struct SystemInfo {
    std::string systemLanguage = "English";
    int targetFrameRate = 60;
    int qualityLevel = 2;

    // The engine language name for a locale text such as "zh_CN.UTF-8" or "en_GB".
    static std::string LanguageFromLocale(const std::string& locale);
    // From LC_ALL, LC_MESSAGES, LANG (in that order), "English" when none is set.
    static std::string DetectLanguage();
    // The engine language name for a two-letter game code ("zh", "ch", "en", ...); "" if unknown.
    static std::string LanguageFromCode(const std::string& code);
};

}  // namespace eng
