// The tutorials a guest's order starts: the level's first-time guide, the first-shop guide's
// scripted steps and the weak hand of the early levels.
#pragma once

namespace ct {

// The guide a guest's first order opens in this restaurant and level, -1 for none.
int OrderGuide(int restaurant, int level);
// Runs when a guest's order has been written and its patience starts.
void RunOrderGuides();

}  // namespace ct
