/*
 * Answers the named calls on the desktop's host objects by comparing method names as text. The ad
 * object turns requests into state messages sent through the host, and holds an overlay while a
 * video plays; the overlay's end comes back through OnVideoEnd. The analytics object shapes
 * positional arguments into one JSON record per call and appends it to the host's log. Messages
 * are delivered synchronously, so the ad object has to update its state before it sends.
 */
#include "game/services/DesktopServices.h"

#include <array>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/io/Json.h"
#include "engine/scene/World.h"
#include "game/services/DesktopHost.h"
#include "game/services/RewardVideoOverlay.h"

namespace ct {

namespace {

using nlohmann::json;

// A missing argument or one of another kind reads as empty text, so callers may pass short lists.
std::string Arg(const std::vector<HostValue>& args, size_t i) {
    return i < args.size() ? HostString(args[i]) : std::string();
}

bool ArgBool(const std::vector<HostValue>& args, size_t i) {
    return i < args.size() && HostBool(args[i]);
}

// A host object is a bare pointer with no JSON form, so a fixed text stands for it; an empty value
// becomes JSON null.
json ToJson(const HostValue& v) {
    if (auto* b = std::get_if<bool>(&v)) return *b;
    if (auto* i = std::get_if<int>(&v)) return *i;
    if (auto* d = std::get_if<double>(&v)) return *d;
    if (auto* s = std::get_if<std::string>(&v)) return *s;
    if (std::holds_alternative<HostObject*>(v)) return "<host object>";
    return nullptr;
}

void Unknown(std::string_view object, std::string_view method) {
    eng::Log::Error("desktop host: " + std::string(object) + " has no method " +
                    std::string(method));
}

// N is deduced from the array, so a name can be added to a list without touching a count.
template <size_t N>
bool OneOf(std::string_view m, const std::array<const char*, N>& names) {
    for (const char* n : names)
        if (m == n) return true;
    return false;
}

}  // namespace

// ---- activity

HostValue DesktopActivity::Call(std::string_view method, const std::vector<HostValue>&) {
    const auto& s = host_.settings();
    if (method == "showStoreUI") return s.showStoreUI;
    if (method == "showAgePanel") return s.showAgePanel;
    if (method == "getCopyRight") return s.copyRight;
    static constexpr std::array kNoAnswer = {"onClickSucContinue", "onClickFailContinue",
                                             "clickTermOfUse", "clickFeedBack",
                                             "clickPrivacyPolicy"};
    // The phone opens the host's own pages here; the desktop has none to open.
    if (OneOf(method, kNoAnswer)) return {};
    Unknown("activity", method);
    return {};
}

// ---- ads

DesktopAdService::~DesktopAdService() {
    // A video still playing must not call back into a host that is gone.
    if (RewardVideoOverlay* o = overlay_.get()) o->Detach();
}

// The receiver runs inside this call and may call the service again before Send returns.
void DesktopAdService::Send(std::string_view message) {
    host_.SendMessage(kReceiver, kCallback, message);
}

// Nothing is really loaded: the setting alone decides the answer, which goes out at once.
void DesktopAdService::LoadReward() {
    Send(host_.settings().rewardVideoAvailable ? "REWARD_LOADED" : "REWARD_FAILED");
}

void DesktopAdService::ShowReward(std::string scene) {
    if (!host_.settings().rewardVideoAvailable) {
        Send("REWARD_PLAY_ERROR");
        return;
    }
    // A second request during a video is logged and dropped without a message; the running video
    // keeps its scene text.
    if (overlay_) {
        eng::Log::Error("desktop host: a rewarded video is already playing");
        return;
    }
    scene_ = std::move(scene);
    // overlay_ is set before REWARD_OPEN goes out, so a receiver that asks hasRewardVideo during
    // that message already gets false.
    overlay_ = RewardVideoOverlay::Create(host_.world(), host_.settings().rewardVideoSeconds,
                                          [this](bool completed) { OnVideoEnd(completed); });
    Send("REWARD_OPEN");
}

// With videos available, a full run sends REWARD_OPEN, REWARD_COMPLETE, REWARD_LOADED; one ended
// early sends REWARD_CLOSE in the middle place.
void DesktopAdService::OnVideoEnd(bool completed) {
    // Cleared before the message, so a receiver that asks for another video while handling it is
    // not turned away as already playing.
    overlay_ = nullptr;
    Send(completed ? "REWARD_COMPLETE" : "REWARD_CLOSE");
    LoadReward();  // the SDK readies the next video at once
}

HostValue DesktopAdService::Call(std::string_view method, const std::vector<HostValue>& args) {
    if (method == "initAds") {
        Send("INIT_SUCCEED");
        LoadReward();
        return {};
    }
    if (method == "hasRewardVideo") return host_.settings().rewardVideoAvailable && !overlay_;
    if (method == "showRewardVideo") {
        // The scene is the second argument; the first is not read.
        ShowReward(Arg(args, 1));
        return {};
    }
    if (method == "loadRewardedAd") {
        Send("REWARD_REQUESTING");
        LoadReward();
        return {};
    }
    // The desktop serves rewarded videos only.
    static constexpr std::array kNo = {"hasInterstitial", "hasIntersPage", "hasNative",
                                       "getGDPRStatus"};
    if (OneOf(method, kNo)) return false;
    if (method == "showInterstitial" || method == "loadInterstitialAd") {
        // Loading and showing both report failure as a message, so a caller that listens for the
        // outcome hears one.
        Send("INTERSTITIAL_FAILED");
        return {};
    }
    if (method == "showIntersPage") {
        Send("INTERSPAGE_FAILED");
        return {};
    }
    if (method == "getRealCountry") return std::string();
    if (method == "isValidUser") return true;
    static constexpr std::array kAccepted = {"showBanner",    "hideBanner",
                                             "loadSplash",    "showSplash",
                                             "loadNativeAd",  "showNativeAd",
                                             "hideNative",    "agreeGDPR",
                                             "agreeCOPPA",    "setAdSoundEnable",
                                             "setChannel",    "setSubChannel",
                                             "showAppDialog", "showOpenOrInstallAppDialog"};
    // These return nothing, send no message and are not logged as unknown.
    if (OneOf(method, kAccepted)) return {};
    Unknown("ads", method);
    return {};
}

// ---- analytics

HostValue DesktopAnalyticsService::Call(std::string_view method,
                                        const std::vector<HostValue>& args) {
    json rec = json::object();
    rec["time"] = host_.world().deviceClock().Now().ToString();
    rec["method"] = std::string(method);
    // Turns an argument's text into JSON. Empty text gives {}, and text that does not parse stays
    // a string. With listOfOne, [{"id":1}] is unwrapped to {"id":1}, while a list of two stays a
    // list.
    auto parse = [](const std::string& text, bool listOfOne) -> json {
        if (text.empty()) return json::object();
        auto v = eng::Json::Parse(text);
        if (!v) return text;  // kept as sent
        if (listOfOne && v->is_array() && v->size() == 1) return (*v)[0];
        return *v;
    };
    static constexpr std::array kPage = {"logPageViewBeginEventWithPage",
                                         "logPageViewEndEventWithPage"};
    static constexpr std::array kEvent = {"logClickEventWithPage", "logShowEventWithPage"};
    if (OneOf(method, kPage)) {
        rec["page"] = Arg(args, 0);
        rec["params"] = parse(Arg(args, 1), true);
    } else if (OneOf(method, kEvent)) {
        rec["page"] = Arg(args, 0);
        rec["container"] = Arg(args, 1);
        rec["action"] = Arg(args, 2);
        // The index of the params follows the argument layout: 1 for page events, 3 here after
        // container and action, and 4 for task events, which put a status flag before them.
        rec["params"] = parse(Arg(args, 3), true);
    } else if (method == "logTaskEventWithPage") {
        rec["page"] = Arg(args, 0);
        rec["container"] = Arg(args, 1);
        rec["action"] = Arg(args, 2);
        rec["status"] = ArgBool(args, 3);
        rec["params"] = parse(Arg(args, 4), true);
    } else if (method == "setUserProperty") {
        // Not unwrapped: a property text that is a list of one stays a list.
        rec["properties"] = parse(Arg(args, 0), false);
        rec["once"] = ArgBool(args, 1);
    } else if (method == "addUserProperty") {
        rec["properties"] = parse(Arg(args, 0), false);
    } else {
        // An unknown method is still recorded, with its raw arguments in call order under "args".
        Unknown("analytics", method);
        json a = json::array();
        for (const auto& v : args) a.push_back(ToJson(v));
        rec["args"] = std::move(a);
    }
    // The result is dropped on purpose of the contract: a failed write is logged by the log itself
    // and does not reach the caller.
    host_.analyticsLog().Append(rec);
    return {};
}

// ---- accepted and ignored

HostValue DesktopNullService::Call(std::string_view, const std::vector<HostValue>&) {
    return {};
}

// ---- device utilities

HostValue DesktopCommonUtils::Call(std::string_view method, const std::vector<HostValue>& args) {
    const auto& s = host_.settings();
    // The conditional yields a std::string on both sides, which is the kind HostString reads; any
    // key but CHANNEL_NAME gives empty text.
    if (method == "getMetaData") return Arg(args, 0) == "CHANNEL_NAME" ? s.channelName : "";
    if (method == "getVerName") return s.versionName;
    if (method == "getVerCode") return s.versionCode;
    if (method == "getLocation") return s.location;
    if (method == "showAppleSystemCommentDialog") {
        // The desktop shows no prompt; the log line is the whole effect.
        eng::Log::Info("ShowAppleSystemCommentDialog");
        return {};
    }
    Unknown("CommonUtils", method);
    return {};
}

}  // namespace ct
