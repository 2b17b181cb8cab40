/*
 * Reads a tab-separated table into a key-to-text map for one language and answers lookups from it.
 * OnInit picks the column whose header starts with systemLanguage(), stores its texts and sets
 * isReady; GetLocalizedValue then finds a key and lets Format put in the arguments. UseLanguage
 * switches the language, runs OnInit again on the kept table_ and has the text elements apply
 * themselves anew. The short code behind lang() is separate state, held per World, and UseLanguage
 * leaves it alone.
 */
#include "game/presentation/GPLocalizeMgr.h"

#include <cctype>
#include "engine/core/Log.h"

#include "engine/core/SystemInfo.h"
#include "engine/scene/World.h"
#include "game/presentation/GPLocalizedText.h"

namespace ct {

namespace {
// Kept as a World service, so each World has its own code, starting at ZH.
struct LangState {
    std::string code = GPLocalizeMgr::ZH;
};

// Empty fields are kept so that column positions hold: a, tab, tab, b gives "a", "" and "b". The
// loop runs one step past the end to push the last field, so an empty string gives one empty
// field.
std::vector<std::string> Split(const std::string& s, char sep) {
    std::vector<std::string> out;
    size_t start = 0;
    for (size_t i = 0; i <= s.size(); ++i) {
        if (i == s.size() || s[i] == sep) {
            out.push_back(s.substr(start, i - start));
            start = i + 1;
        }
    }
    return out;
}

// Turns a backslash followed by n into a line break, since a real one would end the table row.
// Other backslashes stay, a trailing one included.
std::string Unescape(const std::string& s) {
    std::string out;
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '\\' && i + 1 < s.size() && s[i + 1] == 'n') {
            out += '\n';
            ++i;
        } else {
            out += s[i];
        }
    }
    return out;
}
}  // namespace

std::string& GPLocalizeMgr::lang() {
    return eng::World::Current()->Service<LangState>().code;
}

// Names not listed here, such as Thai or an empty string, give EN.
std::string GPLocalizeMgr::CodeForLanguage(const std::string& l) {
    if (l == "ChineseSimplified" || l == "Chinese") return ZH;
    if (l == "ChineseTraditional") return CH;
    if (l == "English") return EN;
    if (l == "German") return DE;
    if (l == "Spanish") return ES;
    if (l == "French") return FR;
    if (l == "Italian") return IT;
    if (l == "Japanese") return JA;
    if (l == "Korean") return KO;
    if (l == "Portuguese") return PT;
    if (l == "Russian") return RU;
    return EN;
}

// Asks the device directly rather than systemLanguage(), so a choice made through UseLanguage does
// not show here.
std::string GPLocalizeMgr::GetNowLangue() {
    return CodeForLanguage(eng::World::Current()->Service<eng::SystemInfo>().systemLanguage);
}

// Filled from the device on first use and then kept. A value set earlier by UseLanguage wins,
// because the device is asked only while the field is empty.
const std::string& GPLocalizeMgr::systemLanguage() {
    if (systemLanguage_.empty())
        systemLanguage_ = world().Service<eng::SystemInfo>().systemLanguage;
    return systemLanguage_;
}

const std::string& GPLocalizeMgr::CurFont() {
    const std::string& l = systemLanguage();
    if (l == "ChineseSimplified" || l == "Chinese" || l == "English") return chineseFont;
    if (l == "Thai") return thaiFont;
    return otherFont;
}

void GPLocalizeMgr::OnInit(const std::string& text) {
    InitSingleTon();
    table_ = text;
    localizedText.clear();
    std::vector<std::string> lines = Split(text, '\n');
    for (auto& l : lines)
        if (!l.empty() && l.back() == '\r') l.pop_back();
    if (lines.empty()) {
        isReady = true;
        return;
    }
    std::vector<std::string> header = Split(lines[0], '\t');
    // Column 0 holds the keys, so the first language column serves when no header matches.
    size_t column = 1;
    const std::string& sys = systemLanguage();
    for (size_t c = 1; c < header.size(); ++c) {
        // Matching the start lets a header carry a note after the name. The leftmost match wins,
        // so plain "Chinese" takes the first column whose header begins that way.
        if (!sys.empty() && header[c].compare(0, sys.size(), sys) == 0) {
            column = c;
            break;
        }
    }
    for (size_t i = 1; i < lines.size(); ++i) {
        if (lines[i].size() <= 1) continue;
        std::vector<std::string> cols = Split(lines[i], '\t');
        // Rows without a tab or without a key are passed over without a log line.
        if (cols.size() < 2 || cols[0].empty()) continue;
        // A short row or a repeated key is skipped with a log line; the first text stays.
        if (cols.size() <= column) {
            eng::Log::Error("gp: line " + std::to_string(i) + " (" + cols[0] +
                            ") has no text for the chosen language");
            continue;
        }
        if (!localizedText.emplace(cols[0], Unescape(cols[column])).second)
            eng::Log::Error("gp: repeated key " + cols[0]);
    }
    isReady = true;
}

// Works on the header row of the kept table, so the list is empty until OnInit has run.
std::vector<std::string> GPLocalizeMgr::Languages() const {
    std::vector<std::string> out;
    std::string first = table_.substr(0, table_.find('\n'));
    if (!first.empty() && first.back() == '\r') first.pop_back();
    std::vector<std::string> header = Split(first, '\t');
    for (size_t c = 1; c < header.size(); ++c) {
        // A header may carry a note after the engine name ("ChineseSimplified(简体)").
        std::string name = header[c];
        // The cast matters: isalpha needs an unsigned char value, and the UTF-8 bytes of a note
        // can be negative as plain char.
        size_t end = 0;
        while (end < name.size() && std::isalpha(static_cast<unsigned char>(name[end]))) ++end;
        name.resize(end);
        if (!name.empty()) out.push_back(name);
    }
    return out;
}

void GPLocalizeMgr::UseLanguage(const std::string& engineLanguage) {
    if (engineLanguage.empty()) return;
    systemLanguage_ = engineLanguage;
    if (!isReady) return;
    // systemLanguage_ is already set here because OnInit picks its column by it. A choice made
    // before the first load is just remembered, and the later OnInit uses it.
    OnInit(std::string(table_));
    for (GPLocalizedText* t : world().root()->GetComponentsInChildren<GPLocalizedText>(true))
        t->Apply();
}

std::string GPLocalizeMgr::NativeName(const std::string& l) {
    if (l == "ChineseSimplified" || l == "Chinese") return "简体中文";
    if (l == "ChineseTraditional") return "繁體中文";
    if (l == "German") return "Deutsch";
    if (l == "French") return "Français";
    if (l == "Spanish") return "Español";
    if (l == "Japanese") return "日本語";
    return l;
}

// One pass over the pattern; inserted arguments are not scanned again. "{0}/{1}" with "3" and "5"
// gives "3/5", while "{2}" stays as text because there is no third argument.
std::string GPLocalizeMgr::Format(const std::string& p, const std::vector<std::string>& args) {
    std::string out;
    for (size_t i = 0; i < p.size(); ++i) {
        if (p[i] == '{') {
            size_t close = p.find('}', i);
            if (close != std::string::npos && close > i + 1) {
                std::string num = p.substr(i + 1, close - i - 1);
                bool digits = num.find_first_not_of("0123456789") == std::string::npos;
                // At most three digits, so stoul cannot overflow and throw.
                if (digits && num.size() < 4) {
                    size_t n = std::stoul(num);
                    if (n < args.size()) {
                        out += args[n];
                        i = close;
                        continue;
                    }
                }
            }
        }
        out += p[i];
    }
    return out;
}

// An unknown key gives missingTextString. Without arguments the text comes back unformatted, its
// placeholders still in it.
std::string GPLocalizeMgr::GetLocalizedValue(const std::string& key,
                                             const std::vector<std::string>& args) const {
    auto it = localizedText.find(key);
    if (it == localizedText.end()) return missingTextString;
    return args.empty() ? it->second : Format(it->second, args);
}

}  // namespace ct
