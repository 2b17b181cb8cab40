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
// A plain text search, as the order checks use it ("23" is found in "123").
bool CompositeContains(std::string_view compositeId, int id);

}  // namespace ct
