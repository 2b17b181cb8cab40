// The recipe rule: a dish is found by its component ids, written as decimal text, sorted as
// text and joined by commas, so "9" and "23" make the key "23,9".
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace ct {

std::vector<std::string> SplitIds(std::string_view text);
// Sorts the pieces as text and joins them with commas.
std::string RecipeKey(std::vector<std::string> parts);
// The key of a food plus one ingredient by their own ids.
std::string RecipeKeyOf(int foodId, int ingredientId);
// The key of a dish's components plus one more (a topping).
std::string RecipeKeyAdding(std::string_view compositeId, int ingredientId);
// The food registered under the key, or -1 when no recipe has it.
int FindSynthesisFood(const std::string& key);
// Whole ids: the recipe uses X (an id, or a dish's whole recipe text) when ","+recipe+","
// holds ","+X+",", so "2" is not found in "20,23" and a plain food's "-1" in nothing.
bool CompositeContains(std::string_view compositeId, int id);
bool CompositeContains(std::string_view compositeId, std::string_view part);
// Sorted as text, no id twice, nothing empty: the only form the recipe lookups find.
bool IsCanonicalRecipe(std::string_view compositeId);

}  // namespace ct
