// The remote configuration "game.json": tuning values, experiments, the distribution-channel
// block and the content-package version. Every key has the default of a new object.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/config/ABData.h"
#include "game/config/JsonPackage.h"

namespace ct {

struct configJson {
    std::string state = "suc";
    int ver = 1;
    int NetStatus = 0;
    int saveTime = 60;
    std::string cdnUrl;
    std::string webUrl;
    std::optional<PkgDataList> pkg;
    std::string apk_channel = "{}";  // JSON object text: channel name -> block
    int apkautoupdate = 0;
    int apkvercode = 0;
    int apkaddr = 0;
    int ad_version = 0;
    int store_icon = 0;
    std::string apkurl;
    std::string apkver;
    int ad_cd = 15;
    int ad_interstitial = 1;
    std::string upgradeShop;
    int ttUpdateHour = 8;
    std::map<std::string, ABData> ABTest;  // experiments by name
    int testInt = 1;
    int goldDeficit = 0;
    int hyposthenia = 0;
    int hypostheniaDia = 30;
    int doubleGold = 0;
    int doubleGoldLevel = 3;
    int resurgence = 0;
    int resurgenceTime = 40;
    int resurgenceGuest = 3;
    int resurgenceDia = 30;
    float infiniteStrengthTime = 30.0f;
    std::vector<int> infiniteStrengthLevelList{3};
    int rewardGold = 500;
    int rewardDiamond = 10;
    float playerSpeed = 10.0f;
    int fcm = 0;
    int weakGuidLevel = 3;
    int zsLevel = 4;
    int autoPickup = 0;
    int prizeLevel = 5;
    int shoreShow = 1;

    // The per-World "statics": the device's language-and-platform tag ("configJson" until
    // start-up settles it) and the auto-save interval in seconds.
    static std::string& lan_sys();
    static int& gAutoSaveTime();

    // The JSON form, one key per field (the cache and "game.json" share it).
    std::string ToJson() const;
    // Sets one field from a JSON value text, as an experiment override does. False when no
    // field has that name or the value does not fit it; the field is then unchanged.
    bool SetField(const std::string& name, const std::string& valueJson);
};

// Parses one configuration text. None when it is not a configuration; with isLocal 1 the
// failure is also logged ("CdnConfig error" + reason).
std::optional<configJson> initCdnConfig(const std::string& text, int isLocal);

}  // namespace ct
