// Base of every kitchen station: its name, upgrade record and level, whether the player has
// unlocked it, where the cook stands to use it, and its working state.
#pragma once

#include <string>
#include <vector>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/config/TableRecords.h"
#include "game/level/IClickInteraction.h"
#include "game/stations/CraftingName.h"

namespace ct {

class FoodsBase;
class CraftingTimer;

class CraftingTableBase : public eng::Behaviour, public IClickInteraction {
  public:
    int id = 0;              // upgrade id
    CraftingTableData data;  // id 0 until loaded
    int rt = 0;
    int lv = 1;
    eng::Ref<eng::SkeletonAnimation> anim;  // the station's own animation, where it has one
    std::string skinNamePath;
    bool Unlock = false;
    CraftingName craftingName = CraftingName::LaJiTong;
    CraftingState state = CraftingState::None;
    std::vector<eng::Vec3> targetPoints;   // where the cook may stand
    eng::Ref<eng::Node> checkmarks;        // the tap mark
    std::vector<std::string> spriteNames;  // the station's picture for levels 1, 2, 3...

    // Prefab paths below the station's node; empty: none.
    std::string animPath;
    std::string checkmarksPath = "checkmarks";

    void Load(const nlohmann::json& fields) override;
    void Awake() override;

    virtual void Init();
    virtual void InitAnimation() {}
    void Click(PlayerController* player, Action callBack, Action noviceCallBack) override = 0;
    virtual void ResetCraftingTable();
    virtual void StopAnimation() {}
    virtual void CloseCheckmarks() {}
    // The foods on the station right now (cooking, parked, poured), for the snapshot.
    virtual std::vector<const FoodsBase*> HeldFoods() const { return {}; }

    // Sets the mark's visibility only when it differs; whether it is now visible.
    bool CheckmarksShow(eng::Node* mark, bool show);
    static int ReturnCraftingId(CraftingName name) { return ct::ReturnCraftingId(name); }

    // ---- shared by the stations
    // Looks up `data` for `id`; false and a log line when the table has no such record.
    bool LoadData();
    // Seconds a timed station works: its level's make time, or GUIDCOOKTIME while any tutorial
    // is running.
    float MakeTime() const;
    // Stations act on taps only while the level is playing or paused.
    static bool IsClickAllowed();
    // Shows the picture of the station's level on its own sprite renderer (the last one listed
    // past the list's end); nothing without a list.
    void ApplyLevelSprite();
    // Sends the cook to this station's stand points with the arrival action.
    void MoveHere(PlayerController* player, Action onArrival);
    // The dial at that path below the station; a node without one gets the shared dial
    // prefab ("CraftingTimer") built into it. None and a log line without the node.
    CraftingTimer* ResolveTimer(const std::string& path);
    // Plays a named animation of the station's own skeleton; nothing without one (its
    // skeleton data may not be drawn yet). The entry, or empty.
    eng::TrackEntryRef PlayAnim(const char* name, bool loop, int track = 0);
    void SetAnimSkin(const std::string& skin);
    void ResetAnimPose();
};

}  // namespace ct
