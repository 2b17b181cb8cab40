// The two card kinds of the decoration screen: a mission card (one decoration point to unlock
// for decoration coins) and a style card (one look of a point, priced in gold or diamonds).
#pragma once

#include <functional>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace eng {
class Node;
}

namespace ct {

struct DecorateMissonData;
struct DecorationItemData;
class DecorateController;
class DecorateData;

class DecorateType : public eng::Behaviour {
  public:
    const DecorateMissonData* m_Tpl = nullptr;
    DecorateController* m_Decorater = nullptr;
    // Children: "Icon", "Title", "Lock" (the locked face, the card's button, with "Lock/Coin"),
    // "Unlock" (the done face), "RedPoint".
    eng::Ref<eng::Node> _typePointBtn, _typePointIcon, _typePointTitleText, _typePointCoinText,
        _typePointLock, _typePointUnlock, _redPoint;
    std::string _enoughCoinSprite = "btn_green", _notEnoughCoinSprite = "btn_gray";
    bool _isFinish = false;

    // Told when a locked card is tapped: with enough coins, or without.
    std::function<void(DecorateType&)> onOpen;
    std::function<void(DecorateType&)> onShort;

    void Awake() override;
    void InitData(const DecorateMissonData& mission, DecorateController& decorater);
    void HideRedPoint();
    int Cost() const;
};

class DecorateItem : public eng::Behaviour {
  public:
    const DecorationItemData* _data = nullptr;
    // Children: "Bg", "Icon", "Tj" (the mark of a diamond-priced style), "Owned"; the card is
    // its own button.
    eng::Ref<eng::Node> _itemBgImage, _itemPointIcon, tjObj, ownedObj;
    // The style's price on the card, shown until it is owned.
    eng::Ref<eng::Node> priceObj, priceIcon, priceText;
    int m_DetailId = -1;
    int m_TypeId = -1;
    bool m_IsLock = false;  // owned
    bool m_IsFirstUnlock = false;
    std::function<void(DecorateItem&)> OnClickEvent;

    void Awake() override;
    void OnInit(bool isFirstUnlock, bool isLock, int typeIndex, int detailIndex,
                const std::string& pointUIName, const DecorationItemData* data);
    int TypeIndex() const { return m_TypeId; }
    int DetailIndex() const { return m_DetailId; }
    bool IsCoin() const;
    int Spent() const;
    bool IsLock() const { return m_IsLock; }
    bool IsFirstUnlock() const { return m_IsFirstUnlock; }
    void SetLock(bool owned);
    void SetBackGround(const std::string& sprite);
};

}  // namespace ct
