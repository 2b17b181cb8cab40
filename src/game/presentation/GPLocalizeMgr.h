// The game's text table for the device language, loaded from the built-in tab-separated asset
// "gp", answering lookups by key with {0}, {1}, ... arguments.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "game/core/LSingleTonMono.h"

namespace ct {

class GPLocalizeMgr : public LSingleTonMono<GPLocalizeMgr> {
  public:
    static constexpr const char* ZH = "zh";
    static constexpr const char* CH = "ch";
    static constexpr const char* EN = "en";
    static constexpr const char* DE = "de";
    static constexpr const char* ES = "es";
    static constexpr const char* FR = "fr";
    static constexpr const char* IT = "it";
    static constexpr const char* JA = "ja";
    static constexpr const char* KO = "ko";
    static constexpr const char* PT = "pt";
    static constexpr const char* RU = "ru";

    // The two-letter code of the device language, for the remote configuration request.
    // Per World (the system keeps it static); "zh" until start-up sets it.
    static std::string& lang();
    // Device language (engine name) -> code.
    static std::string GetNowLangue();
    static std::string CodeForLanguage(const std::string& engineLanguage);

    std::map<std::string, std::string> localizedText;
    bool isReady = false;
    std::string missingTextString;
    std::string chineseFont = "wqy-microhei", thaiFont = "thai", otherFont = "other";

    // The preference that keeps the player's choice of language (an engine language name).
    static constexpr const char* kLanguagePref = "gameLanguage";

    void OnInit(const std::string& text);
    // The languages the table has a column for (engine names, in column order).
    std::vector<std::string> Languages() const;
    // Reads the table again in another language; the interface elements that follow the
    // language take their texts again. The device language the remote configuration was named
    // after stays as it was.
    void UseLanguage(const std::string& engineLanguage);
    // How a language names itself in the language list.
    static std::string NativeName(const std::string& engineLanguage);
    std::string GetLocalizedValue(const std::string& key,
                                  const std::vector<std::string>& args = {}) const;
    bool GetIsReady() const { return isReady; }
    const std::string& systemLanguage();
    const std::string& CurFont();

    // Fills {0}, {1}, ... with the arguments; other braces stay as they are.
    static std::string Format(const std::string& pattern, const std::vector<std::string>& args);

  private:
    std::string systemLanguage_;
    std::string table_;  // the text of "gp", kept for a change of language
};

}  // namespace ct
