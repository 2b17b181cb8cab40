/*
 * Supplies the diamond side of the shared offer flow: the configured amount, its payout, and the
 * main screen's diamond text and button. The main screen is looked up on every use and may be
 * absent, in which case the lookups return null and the updates to it are skipped.
 */
#include "game/screens/offers/UINotEnoughDiamond.h"

#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/actions/Rewards.h"
#include "game/economy/GameConfig.h"
#include "game/economy/NumericalValueManager.h"
#include "game/screens/common/ScreenLookup.h"
#include "game/screens/main/UIMain.h"

namespace ct {

int UINotEnoughDiamond::Amount() const {
    return GameConfig().rewardDiamond;
}
// The base takes the result as the balance after the reward and counts up to it from the result
// minus Amount.
int UINotEnoughDiamond::Grant() {
    int total = Amount();
    act::TakeReward{act::Currency::Diamonds, Amount()}.Execute(world(), &total);
    return total;
}
eng::Node* UINotEnoughDiamond::MainDisplay() const {
    UIMain* m = FindScreen<UIMain>(world());
    return m && m->_diamondText ? m->_diamondText->node().parent() : nullptr;
}
eng::Text* UINotEnoughDiamond::MainText() const {
    UIMain* m = FindScreen<UIMain>(world());
    return m ? m->_diamondText : nullptr;
}
void UINotEnoughDiamond::ShowMainTotal(int total) const {
    if (UIMain* m = FindScreen<UIMain>(world())) m->SetDiamondText(total);
}
void UINotEnoughDiamond::ShowGetButtons() {
    if (UIMain* m = FindScreen<UIMain>(world()); m && m->_getDiamondBtn)
        m->_getDiamondBtn->node().SetActive(true);
    showDecorateGetButton();
}

}  // namespace ct
