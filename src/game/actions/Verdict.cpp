/*
 * Turns a refusal into the fixed text that callers outside the code read, so renaming an
 * enumerator need not change what they see.
 */
#include "game/actions/Verdict.h"

namespace ct::act {

const char* RefusalName(Refusal r) {
    switch (r) {
        case Refusal::None:
            return "none";
        case Refusal::NotEnoughGold:
            return "notEnoughGold";
        case Refusal::NotEnoughDiamonds:
            return "notEnoughDiamonds";
        case Refusal::NotEnoughDecorateCoins:
            return "notEnoughDecorateCoins";
        case Refusal::NotEnoughEnergy:
            return "notEnoughEnergy";
        case Refusal::NotEnoughKeys:
            return "notEnoughKeys";
        case Refusal::AlreadyOwned:
            return "alreadyOwned";
        case Refusal::AtMax:
            return "atMax";
        case Refusal::Locked:
            return "locked";
        case Refusal::NotNow:
            return "notNow";
        case Refusal::Unknown:
            return "unknown";
    }
    // Reached only by a value that matches no enumerator. The switch has no default, which lets a
    // compiler warn when a new refusal is added without a name.
    return "";
}

}  // namespace ct::act
