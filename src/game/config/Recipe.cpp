/*
 * Turns component ids into one canonical text key and looks dishes up by it in DataManager's
 * synthesisFoodsDic. Every key is built by RecipeKey, so the order in which ingredients are added
 * does not matter. The same split and sort order decide whether a stored recipe is in canonical
 * form.
 */
#include "game/config/Recipe.h"

#include <algorithm>

#include "game/config/DataManager.h"

namespace ct {

std::vector<std::string> SplitIds(std::string_view text) {
    std::vector<std::string> out;
    size_t start = 0;
    // Empty pieces are kept: "" gives one empty piece and "5," gives "5" and "". IsCanonicalRecipe
    // relies on this to refuse stray commas.
    for (;;) {
        size_t at = text.find(',', start);
        out.emplace_back(
            text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
        if (at == std::string_view::npos) return out;
        start = at + 1;
    }
}

std::string RecipeKey(std::vector<std::string> parts) {
    // Text order, not number order: 9, 23 and 100 become "100,23,9".
    std::sort(parts.begin(), parts.end());
    std::string key;
    for (size_t i = 0; i < parts.size(); ++i) {
        if (i) key += ',';
        key += parts[i];
    }
    return key;
}

std::string RecipeKeyOf(int foodId, int ingredientId) {
    return RecipeKey({std::to_string(foodId), std::to_string(ingredientId)});
}

std::string RecipeKeyAdding(std::string_view compositeId, int ingredientId) {
    auto parts = SplitIds(compositeId);
    parts.push_back(std::to_string(ingredientId));
    return RecipeKey(std::move(parts));
}

int FindSynthesisFood(const std::string& key) {
    const auto& dic = DataManager::Instance().synthesisFoodsDic;
    auto it = dic.find(key);
    return it == dic.end() ? -1 : it->second;
}

bool CompositeContains(std::string_view compositeId, int id) {
    return CompositeContains(compositeId, std::to_string(id));
}

bool CompositeContains(std::string_view compositeId, std::string_view part) {
    if (compositeId.empty() || part.empty()) return false;
    // The added commas let the first and last ids match like the inner ones.
    std::string whole = "," + std::string(compositeId) + ",";
    return whole.find("," + std::string(part) + ",") != std::string::npos;
}

bool IsCanonicalRecipe(std::string_view compositeId) {
    std::vector<std::string> ids = SplitIds(compositeId);
    // Requiring each id to be strictly greater than the one before rejects wrong order and repeats
    // in one test: "9,23" and "23,23" both fail.
    for (size_t i = 0; i < ids.size(); ++i)
        if (ids[i].empty() || (i > 0 && !(ids[i - 1] < ids[i]))) return false;
    return true;
}

}  // namespace ct
