/*
 * Exposes the ad state to the control interface and lets a command change the desktop host's video
 * settings. The state provider works with any host and falls back to defaults, while the "ads"
 * command fails unless the host is the desktop one.
 */
#include "game/services/ServicesControl.h"

#include <nlohmann/json.hpp>

#include "engine/control/ControlInterface.h"
#include "engine/scene/World.h"
#include "game/services/DesktopHost.h"
#include "game/services/DesktopServices.h"
#include "game/services/MyAds.h"

namespace ct {

void AddServicesControl(eng::ControlInterface& control, eng::World& world) {
    // Both lambdas keep this pointer, so the World must outlive their use by control. Facade, host
    // and overlay are looked up afresh on each call because they may come and go.
    eng::World* w = &world;
    control.AddStateProvider([w](nlohmann::json& state) {
        nlohmann::json ads = nlohmann::json::object();
        MyAds* facade = MyAds::Inst(*w);
        ads["rewardType"] = facade ? facade->rewardType : -1;
        DesktopHost* host = DesktopHost::Of(*w);
        RewardVideoOverlay* overlay = host ? host->ads().overlay() : nullptr;
        ads["playing"] = overlay != nullptr;
        ads["secondsLeft"] = overlay ? overlay->SecondsLeft() : 0;
        // This key is left out without a desktop host; the other keys are always written.
        if (host) ads["videoAvailable"] = host->settings().rewardVideoAvailable;
        state["ads"] = std::move(ads);
    });
    control.SetCommand(
        "ads", [w](const nlohmann::json& cmd, nlohmann::json& reply, std::string& err) {
            DesktopHost* host = DesktopHost::Of(*w);
            if (!host) {
                err = "ads: the host is not the desktop host";
                return false;
            }
            auto& s = host->settings();
            // Both keys are optional and an absent one leaves its setting alone, so a command with
            // neither just reads the current values back.
            if (auto it = cmd.find("available"); it != cmd.end()) {
                if (!it->is_boolean()) {
                    err = "ads: \"available\" must be true or false";
                    return false;
                }
                s.rewardVideoAvailable = it->get<bool>();
            }
            if (auto it = cmd.find("seconds"); it != cmd.end()) {
                // The type test must come first, since get<double> throws on a string. Both bounds
                // are allowed: 0 and 600 pass, 600.5 is refused.
                if (!it->is_number() || it->get<double>() < 0 || it->get<double>() > 600) {
                    err = "ads: \"seconds\" must be a number from 0 to 600";
                    return false;
                }
                s.rewardVideoSeconds = it->get<double>();
            }
            reply["available"] = s.rewardVideoAvailable;
            reply["seconds"] = s.rewardVideoSeconds;
            return true;
        });
}

}  // namespace ct
