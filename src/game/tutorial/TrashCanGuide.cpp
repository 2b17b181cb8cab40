/*
 * Teaches the player to throw burnt food away. Show picks the burnt griddle, pauses the level and
 * the other stations and has the cook put his items aside, then the base class runs the steps from
 * Script. Finish undoes those pauses and closes the guide, and Hide records it as done. The burnt
 * field links them: it decides both the pause list and the second step.
 */
#include "game/tutorial/TrashCanGuide.h"

#include "engine/scene/Node.h"
#include "game/characters/PlayerController.h"
#include "game/characters/PlayerHands.h"
#include "game/level/SceneController.h"
#include "game/stations/CookingTable.h"
#include "game/tutorial/GuideLevel.h"
#include "game/tutorial/NoviceGuideController.h"

namespace ct {

namespace {

using CN = CraftingName;
constexpr GuidePos kAt = GuidePos::RightTop;
constexpr GuidePos kBox = GuidePos::RightMiddle;
// The hand on the trash can sits a little above it (its lid).
constexpr float kTrashRaise = 1;

}  // namespace

// Show and Finish each build this list, so burnt must stay the same between them or the stations
// resumed would differ from those paused.
std::vector<CraftingName> TrashCanGuide::PausedStations() const {
    std::vector<CN> out;
    for (CN n : {CN::LuZao1, CN::luZao2, CN::YinLiao_KeLe, CN::YinLiao_ChengZhi, CN::Qie_PeiGen,
                 CN::Qie_ShengCai, CN::Qie_ZhiShi})
        if (n != burnt) out.push_back(n);
    return out;
}

void TrashCanGuide::Show(const std::vector<int>& values) {
    auto* first = dynamic_cast<CookingTable*>(guide::Station(CN::LuZao1));
    burnt = first && first->isBurn ? CN::LuZao1 : CN::luZao2;
    guide::PauseLevel();
    for (CN n : PausedStations()) guide::PauseStation(n, true);
    if (PlayerController* cook = guide::Cook()) cook->OpenTrashCanGuide();
    // Comes last because the base builds the script on opening, and Script reads burnt.
    StepGuide::Show(values);
}

std::vector<GuideStep> TrashCanGuide::Script() {
    GuideStep trash = TapStation(CN::LaJiTong, 80, kAt);
    trash.raise = kTrashRaise;
    return {Box(78, kBox, true, true), TapStation(burnt, 79, kAt), trash,
            Box(81, kBox, true, true)};
}

void TrashCanGuide::Finish() {
    if (SceneController* sc = guide::Level()) sc->SetGameTimeState(true);
    for (CN n : PausedStations()) guide::PauseStation(n, false);
    if (PlayerController* cook = guide::Cook())
        if (cook->hands) cook->hands->GetGuideFood();
    if (NoviceGuideController* c = controller.get()) c->CloseNovice();
}

void TrashCanGuide::Hide() {
    // Read before the base hides the node, so hiding a guide that was not open does not mark it
    // finished.
    const bool was = node().activeSelf();
    StepGuide::Hide();
    if (was) NoviceGuideController::MarkFinished(static_cast<int>(NoviceNum::TrashCanGuide));
}

}  // namespace ct
