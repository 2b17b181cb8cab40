// One card of the restaurant list: an unlocked or locked restaurant with its progress bar and
// progress box, or the last coming-soon card.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/RecyclingList.h"
#include "game/config/TableRecords.h"

namespace ct {

class RestaurantUI;

struct RestaurantItemModel {
    bool isCheck = false;  // the current restaurant
    ShopData shopData;     // id 0: the coming-soon card
};

class RestaurantItem : public eng::Behaviour {
  public:
    static constexpr float kBarWidth = 352;
    RestaurantItemModel data;
    eng::Ref<eng::Node> check, titleText, bg, btn, nonePage, urgemoreBtn, urgemoreBtnText, page,
        pageTieleText, lockPanel, unLockConText, unLockPanel, progressRect, progressText, boxBtn,
        dui, box, red;
    ShopBoxData boxData;
    bool hasBox = false;
    std::string boxAnim;  // the box animation playing
    eng::Ref<RestaurantUI> owner;

    void Awake() override;
    void UpdateView(const RestaurantItemModel& model);
    void UrgeMoreBtnEvent();
    void BoxBtnEvent();
    void SwitchEvent();
    // Rewards taken, progress reached and the goal of the next reward.
    int Taken() const;
    int Progress() const;
    int Goal() const;

  private:
    void PlayBox(const std::string& name, bool loop);
};

struct RestaurantVH {
    eng::Ref<RestaurantItem> item;
};

class RestaurantListAdapter : public eng::RecyclingListAdapter {
  public:
    explicit RestaurantListAdapter(RestaurantUI* owner) : owner_(owner) {}
    void SetList(const std::vector<RestaurantItemModel>& list) { list_ = list; }
    int GetItemCount() override { return static_cast<int>(list_.size()); }
    eng::Node* CreateCard(eng::Node* content) override;
    void BindCard(eng::Node* card, int index) override;

  private:
    eng::Ref<RestaurantUI> owner_;
    std::vector<RestaurantItemModel> list_;
};

}  // namespace ct
