// The cook's two hands: which hand takes, which gives, how a held item is combined with a
// station's ingredient, and which of two items is parked or thrown. A single item is always
// in the right hand; the left hand holds only a second one.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SpriteRenderer.h"

namespace eng {
class Node;
}  // namespace eng

namespace ct {

class FoodsBase;
class PlayerController;

class PlayerHands : public eng::Behaviour {
  public:
    eng::Ref<PlayerController> player;
    eng::Ref<eng::Node> rightHand, leftHand;
    eng::Ref<eng::SpriteRenderer> rightHandSprite, leftHandSprite;  // drawn at the cook's + 1
    eng::Ref<FoodsBase> rightFood, leftFood;
    int currentFoodCount = 0;
    eng::Ref<FoodsBase> rightFoodTemp, leftFoodTemp;  // put aside by the trash-can tutorial

    std::string rightHandPath = "rightHand", leftHandPath = "leftHand";
    std::string rightHandSpritePath = "rightHand", leftHandSpritePath = "leftHand";

    void Load(const nlohmann::json& fields) override;
    void Awake() override;

    int HeldCount() const { return currentFoodCount; }

    // Takes an item into the right hand, or the left when the right is full; nothing with two.
    void PickUpFoods(FoodsBase* food);
    void PickRight(FoodsBase* food);
    void PickLeft(FoodsBase* food);
    void PutDownRight();
    void PutDownLeft();

    // Gives up the held item with that id (right hand first); the caller takes it over.
    FoodsBase* PutDownForId(int foodId);
    // A hand holds a raw item a griddle or oven can cook (left hand tested first).
    bool IsPutDownKitchenRange() const;
    FoodsBase* PutDownKitchenRangeFood();
    // The item a place table takes, chosen so that what a guest waits for stays in hand.
    FoodsBase* PlaceTablePutDown();
    // The open dish that should get an ingredient table's topping; it stays in hand.
    FoodsBase* PutDownCutting(int cuttingFoodId);
    // Combines one held item with a supply station's ingredient (bun, pearls / creams).
    void Synthetic(int craftingFoodId);
    void SyntheticCake(int craftingFoodId);
    // Throws one item away (burnt ones first, left before right); its price, 0 with none.
    int ThrowFoods();

    // Right hand first, then left.
    std::vector<FoodsBase*> CurrentHoldingFood() const;
    bool IsHaveSyntheticCooked() const;
    // Virtual so the cook can be tested with stand-in hands.
    virtual void SetSpawnLayer(int layer);
    virtual void ResetHand();
    virtual void ClearHandGuide();
    void GetGuideFood();

  private:
    void Take(FoodsBase* food, bool right);
    // After the right hand lost its item, a left item moves over.
    void MoveLeftToRight();
    void DrawAtLayer(FoodsBase* food, int layer);
    int CookLayer() const;
    // Combines the held item with the ingredient if a recipe has the pair; whether it did.
    bool TryCombine(bool right, int ingredientId);
    bool ChoiceCase(int wantedBase, int ingredientId);
    void CombineOtherwise(int ingredientId);
    void ShowHand(bool right, bool show);
};

}  // namespace ct
