// Whether a player action may happen now and, if not, why: what a button, the bot and the
// control interface all read before acting, so all three refuse alike.
#pragma once

#include <string>

namespace ct::act {

enum class Refusal {
    None,
    NotEnoughGold,
    NotEnoughDiamonds,
    NotEnoughDecorateCoins,
    NotEnoughEnergy,
    NotEnoughKeys,
    AlreadyOwned,
    AtMax,
    Locked,
    NotNow,   // the game is somewhere the action does not belong (a level running, a spin)
    Unknown,  // no such level, card, point or restaurant
};

// The refusal's name as the control interface reports it ("notEnoughGold").
const char* RefusalName(Refusal r);

struct Verdict {
    Refusal refusal = Refusal::None;
    std::string why;  // for a log line or a reply, in plain words

    bool ok() const { return refusal == Refusal::None; }
    explicit operator bool() const { return ok(); }
    static Verdict Yes() { return {}; }
    static Verdict No(Refusal r, std::string why) { return {r, std::move(why)}; }
};

// What a price or a reward is counted in.
enum class Currency { Gold, Diamonds };

}  // namespace ct::act
