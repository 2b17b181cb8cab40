/*
 * Fills the decoration screen's cards from config data and turns taps into callbacks. Awake looks
 * up the child nodes; InitData or OnInit then stores the data pointer, sets texts, sprites and
 * faces, and wires the button. The cards neither charge nor unlock: a tap only passes the card to
 * whatever callback its owner has set, and an unset callback leaves the tap without effect. The
 * config data is held by pointer, so it must outlive the card's use of it.
 */
#include "game/screens/decoration/UIDecorateCards.h"

#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "engine/ui/Graphic.h"
#include "game/config/DataManager.h"
#include "game/decor/DecorateController.h"
#include "game/decor/DecorateScenePoint.h"
#include "game/economy/NumericalValueManager.h"
#include "game/screens/common/UpgradeScreenUi.h"

namespace ct {

using namespace upui;

namespace {
eng::Node* Opt(eng::Node& root, const char* path) {
    return root.Find(path);
}
}  // namespace

void DecorateType::Awake() {
    eng::Node& n = node();
    _typePointIcon = Opt(n, "Icon");
    _typePointTitleText = Opt(n, "Title");
    _typePointLock = Opt(n, "Lock");
    _typePointBtn = _typePointLock;
    _typePointCoinText = Opt(n, "Lock/Coin");
    _typePointUnlock = Opt(n, "Unlock");
    _redPoint = Opt(n, "RedPoint");
}

int DecorateType::Cost() const {
    return m_Tpl ? m_Tpl->unlockStar : 0;
}

// Can be called again to refresh the card: every face, text and handler is set anew from the
// current state. Without an economy service the coin count is taken as 0.
void DecorateType::InitData(const DecorateMissonData& mission, DecorateController& decorater) {
    m_Tpl = &mission;
    m_Decorater = &decorater;
    const int point = mission.positionId;
    auto* economy = NumericalValueManager::Existing(world());
    const int coins = economy ? economy->GetDecorateCoinNum() : 0;
    DecorateScenePoint* p = decorater.GetPoint(point);
    // A true result means the point is already unlocked, so the card shows its done face and takes
    // an empty tap handler.
    if (decorater.Data().HasLockByPosId(point)) {
        SetActive(_typePointLock.get(), false);
        SetActive(_typePointUnlock.get(), true);
        Wire(_typePointBtn.get(), [] {});
        _isFinish = true;
    } else {
        _isFinish = false;
        SetActive(_typePointLock.get(), true);
        SetActive(_typePointUnlock.get(), false);
        SetText(_typePointCoinText.get(), std::to_string(mission.unlockStar));
        // Decided once here and captured by the tap handler, so a change in coins reaches the card
        // only through another InitData. With a cost of 3, 2 coins give the gray sprite and
        // onShort, while 3 give the green one and onOpen.
        const bool enough = coins >= mission.unlockStar;
        SetSprite(_typePointLock.get(), enough ? _enoughCoinSprite : _notEnoughCoinSprite);
        eng::Ref<DecorateType> self(this);
        Wire(_typePointBtn.get(), [self, enough] {
            DecorateType* t = self.get();
            if (!t) return;
            if (enough) {
                if (t->onOpen) t->onOpen(*t);
            } else if (t->onShort) {
                t->onShort(*t);
            }
        });
    }
    SetSprite(_typePointIcon.get(), p ? p->_uiName + "_1" : std::string());
    SetText(_typePointTitleText.get(), Loc(mission.describe));
    SetActive(_redPoint.get(),
              !_isFinish && decorater.CheckRedPointState(point) && coins >= mission.unlockStar);
}

void DecorateType::HideRedPoint() {
    SetActive(_redPoint.get(), false);
}

void DecorateItem::Awake() {
    eng::Node& n = node();
    _itemBgImage = Opt(n, "Bg");
    _itemPointIcon = Opt(n, "Icon");
    tjObj = Opt(n, "Tj");
    ownedObj = Opt(n, "Owned");
    priceObj = Opt(n, "Price");
    priceIcon = Opt(n, "Price/Icon");
    priceText = Opt(n, "Price/Text");
}

// Type 0 is priced in gold and any other type in diamonds; a card without data counts as gold with
// a price of 0.
bool DecorateItem::IsCoin() const {
    return !_data || _data->type == 0;
}

int DecorateItem::Spent() const {
    return _data ? _data->goldCoins : 0;
}

void DecorateItem::OnInit(bool isFirstUnlock, bool isLock, int typeIndex, int detailIndex,
                          const std::string& pointUIName, const DecorationItemData* data) {
    m_IsFirstUnlock = isFirstUnlock;
    m_TypeId = typeIndex;
    m_DetailId = detailIndex;
    // Set before the calls below, since IsCoin, Spent and SetLock all read the price from it.
    _data = data;
    SetActive(tjObj.get(), !IsCoin());
    SetSprite(priceIcon.get(), IsCoin() ? "jinbi" : "zuanshi");
    SetText(priceText.get(), std::to_string(Spent()));
    SetLock(isLock);
    node().SetActive(true);
    eng::Ref<DecorateItem> self(this);
    Wire(&node(), [self] {
        DecorateItem* i = self.get();
        if (i && i->OnClickEvent) i->OnClickEvent(*i);
    });
    // The index picks the picture: a point named "table" with index 2 shows "table_2".
    SetSprite(_itemPointIcon.get(), pointUIName + "_" + std::to_string(detailIndex));
}

// Despite the name, true means owned. It can be called alone after a purchase to swap the price
// for the owned mark, once OnInit has set the data.
void DecorateItem::SetLock(bool owned) {
    m_IsLock = owned;
    SetActive(ownedObj.get(), owned);
    // A free style (the default one) has no price to show.
    SetActive(priceObj.get(), !owned && Spent() > 0);
}

void DecorateItem::SetBackGround(const std::string& sprite) {
    SetSprite(_itemBgImage.get(), sprite);
}

}  // namespace ct
