/*
 * Reduces the control interface's state to a checksum and describes the loaded content as compact
 * JSON, keeping no state of its own.
 */
#include "game/boot/StateHash.h"

#include <nlohmann/json.hpp>

#include "engine/control/ControlInterface.h"
#include "engine/io/Checksum.h"
#include "engine/scene/World.h"
#include "game/boot/GameManager.h"
#include "game/config/configJson.h"

namespace ct {

std::string StateHash(const eng::ControlInterface& control) {
    nlohmann::json state = nlohmann::json::object();
    control.FillState(state);
    state.erase("paths");
    // Invalid UTF-8 in a string is replaced here, where the default handler would throw, so odd
    // text in the state cannot stop the hash.
    return eng::Crc64Hex(state.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

std::string ContentIdentity(eng::World& world) {
    GameManager* gm = GameManager::Existing(world);
    // LoadPkg sets the digest together with the package version, so an empty digest means that no
    // package has been loaded.
    if (!gm || gm->pkgDigest.empty()) return {};
    nlohmann::json c = {{"config", gm->config ? gm->config->ver : 0},
                        {"package", gm->pkgVersion},
                        {"packageDigest", gm->pkgDigest}};
    return c.dump();
}

}  // namespace ct
