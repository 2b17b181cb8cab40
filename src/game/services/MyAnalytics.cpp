/*
 * Each event method fills the shared map m_Dt with its parameters and then calls one of the kind
 * methods, which takes the map as JSON text, empties it and passes the text to PtAnalytics with
 * the World. Page, click, show and task events carry the map inside a JSON array, while user
 * properties carry it as a bare object. Since there is a single map, whatever is already in m_Dt
 * when an event starts goes out with that event, so a caller that sets parameters by hand must
 * send them before the next event. Game values come from the state hooks at the moment the event
 * is built.
 */
#include "game/services/MyAnalytics.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "game/services/PtAnalytics.h"

namespace ct {

namespace {

// Uses ordered_json because the plain json type sorts its keys, which would lose the order
// AnalyticsParams keeps. The visitor stores each alternative under its own JSON type, so int64_t 5
// is written as 5 and the string "5" keeps its quotes.
nlohmann::ordered_json ToOrdered(const AnalyticsParams& map) {
    nlohmann::ordered_json o = nlohmann::ordered_json::object();
    for (const auto& entry : map.entries()) {
        const auto& key = entry.first;  // not a structured binding: clang 14 cannot capture one
        std::visit([&](const auto& x) { o[key] = x; }, entry.second);
    }
    return o;
}

// Writes compact text on one line and leaves non-ASCII characters as UTF-8. The replace handler
// matters for caller-supplied strings: with the default strict handler, dump throws on invalid
// UTF-8, while here the bad bytes become the replacement character.
std::string DumpOrdered(const nlohmann::ordered_json& j) {
    return j.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

// A template so that it serves both the int and the int64_t hooks. The test comes first because
// calling an empty std::function throws.
template <class F>
int64_t Read(const F& f) {
    return f ? static_cast<int64_t>(f()) : 0;
}

}  // namespace

// A linear search keeps names unique and ordered: setting "a", "b" and then "a" again leaves two
// entries, "a" first with its new value.
void AnalyticsParams::Set(const std::string& key, AnalyticsValue value) {
    for (auto& e : entries_)
        if (e.first == key) {
            e.second = std::move(value);
            return;
        }
    entries_.emplace_back(key, std::move(value));
}

// An empty map gives "{}" here, whereas ListText gives an empty string.
std::string AnalyticsParams::ToJson() const {
    return DumpOrdered(ToOrdered(*this));
}

// A map with shop 1 and lvid 5 becomes [{"shop":1,"lvid":5}].
std::string MyAnalytics::ListText(const AnalyticsParams& map) {
    // Without this test an empty map would be sent as [{}], an array holding one empty object.
    if (map.empty()) return "";
    nlohmann::ordered_json a = nlohmann::ordered_json::array();
    a.push_back(ToOrdered(map));
    return DumpOrdered(a);
}

// The text has to be built before m_Dt is cleared. The clear is what keeps one event's parameters
// out of the next.
std::string MyAnalytics::TakeList() {
    m_List.clear();
    m_List.push_back(m_Dt);
    std::string text = ListText(m_Dt);
    m_Dt.clear();
    m_List.clear();
    return text;
}

// Counterpart of TakeList for user properties: no array around the object, and m_List is left
// alone.
std::string MyAnalytics::TakeMap() {
    std::string text = m_Dt.ToJson();
    m_Dt.clear();
    return text;
}

// Restaurant index 0 is reported as shop 1. An unset hook reads 0 and so also reports 1.
int MyAnalytics::Shop() const {
    return static_cast<int>(Read(state.restaurant)) + 1;
}
int MyAnalytics::CurrentLevel() const {
    return static_cast<int>(Read(state.level));
}

// ---- kinds

void MyAnalytics::PVBegin(const std::string& page) {
    PtAnalytics::logPageViewBeginEventWithPage(world(), page, TakeList());
}

void MyAnalytics::PVEnd(const std::string& page) {
    PtAnalytics::logPageViewEndEventWithPage(world(), page, TakeList());
}

void MyAnalytics::Click(const std::string& page, const std::string& container,
                        const std::string& action) {
    PtAnalytics::logClickEventWithPage(world(), page, container, action, TakeList());
}

void MyAnalytics::Show(const std::string& page, const std::string& container,
                       const std::string& action) {
    PtAnalytics::logShowEventWithPage(world(), page, container, action, TakeList());
}

void MyAnalytics::Task(const std::string& page, const std::string& container,
                       const std::string& action, bool status) {
    PtAnalytics::logTaskEventWithPage(world(), page, container, action, status, TakeList());
}

// Differs from SetUserProperty only in the final argument, the once flag passed on to the SDK.
void MyAnalytics::SetOnceUser() {
    PtAnalytics::setUserProperty(world(), TakeMap(), true);
}
void MyAnalytics::SetUserProperty() {
    PtAnalytics::setUserProperty(world(), TakeMap(), false);
}
void MyAnalytics::AddUserProperty() {
    PtAnalytics::addUserProperty(world(), TakeMap());
}

// ---- events

void MyAnalytics::StartLevel_Show(int lvid) {
    // The braces choose the int64_t alternative explicitly, since an int also converts to the
    // variant's double and bool. They also reject a narrowing conversion at compile time.
    m_Dt.Set("shop", int64_t{Shop()});
    m_Dt.Set("lvid", int64_t{lvid});
    Show("level", "content", "show");
}

void MyAnalytics::SuccessLevel_Show(int lvid, int keys) {
    m_Dt.Set("shop", int64_t{Shop()});
    m_Dt.Set("lvid", int64_t{lvid});
    m_Dt.Set("keys", int64_t{keys});
    Show("levelwin", "window", "show");
}

void MyAnalytics::FailLevel_Show(int lvid) {
    m_Dt.Set("shop", int64_t{Shop()});
    m_Dt.Set("lvid", int64_t{lvid});
    Show("levellose", "window", "show");
}

// Shares page, container and kind with ConsumeCurrency_Task; the action "get" or "use" and the
// parameter names tell the two apart. num is already int64_t, so it needs no wrapping.
void MyAnalytics::GetCurrency_Task(int moneyid, int way, int64_t num) {
    m_Dt.Set("shop", int64_t{Shop()});
    m_Dt.Set("moneyid", int64_t{moneyid});
    m_Dt.Set("way", int64_t{way});
    m_Dt.Set("num", num);
    Task("homepage", "content", "get", true);
}

void MyAnalytics::ConsumeCurrency_Task(int moneyid, int channel1, int64_t num1) {
    m_Dt.Set("shop", int64_t{Shop()});
    m_Dt.Set("moneyid", int64_t{moneyid});
    m_Dt.Set("channel1", int64_t{channel1});
    m_Dt.Set("num1", num1);
    Task("homepage", "content", "use", true);
}

void MyAnalytics::GetDecorativeCoin_Task() {
    m_Dt.Set("shop", int64_t{Shop()});
    Task("homepage", "window", "get", true);
}

void MyAnalytics::ConsumeDecorativeCoin_Task(int64_t num2, int lvid) {
    m_Dt.Set("shop", int64_t{Shop()});
    m_Dt.Set("num2", num2);
    m_Dt.Set("lvid", int64_t{lvid});
    Task("homepage", "window", "use", true);
}

void MyAnalytics::BoxOpen_Show(int boxid) {
    m_Dt.Set("boxid", int64_t{boxid});
    Show("homepage", "content", "open");
}

void MyAnalytics::Upgrade_Click(int itemid, int lvid) {
    m_Dt.Set("shop", int64_t{Shop()});
    m_Dt.Set("itemid", int64_t{itemid});
    m_Dt.Set("lvid", int64_t{lvid});
    Click("upgrade", "content", "click");
}

// Sent with the same page, container and parameter as FinishGuide_Task, so only the action, "show"
// here and "end" there, separates the start of a guide from its finish.
void MyAnalytics::OpenGuide_Task(int guideid) {
    m_Dt.Set("guideid", int64_t{guideid});
    Task("level", "content", "show", true);
}

void MyAnalytics::FinishGuide_Task(int guideid) {
    m_Dt.Set("guideid", int64_t{guideid});
    Task("level", "content", "end", true);
}

// Adds a snapshot of the level and the three balances, read from the hooks during this call. A
// balance whose hook is unset is sent as 0 rather than left out.
void MyAnalytics::UIPage_Show(int menuid) {
    m_Dt.Set("menuid", int64_t{menuid});
    m_Dt.Set("lvid", int64_t{CurrentLevel()});
    m_Dt.Set("usergem", Read(state.diamonds));
    m_Dt.Set("usergold", Read(state.gold));
    m_Dt.Set("userpower", Read(state.power));
    Show("homepage", "window", "show");
}

void MyAnalytics::UnLockRt_Task(int shop) {
    // The caller's number goes out as given: Shop() is not used, so no 1 is added here.
    m_Dt.Set("shop", int64_t{shop});
    Task("homepage", "content", "unlock", true);
}

void MyAnalytics::Urge_Click() {
    m_Dt.Set("rewardid", Read(state.restaurant));  // the index itself, not counted from 1
    m_Dt.Set("lvid", int64_t{CurrentLevel()});
    Click("homepage", "content", "urge");
}

void MyAnalytics::FirstDecMisson_Click(int missonID, const std::string& iconName) {
    m_Dt.Set("missonID", int64_t{missonID});
    // iconName is already a std::string and lands in the string alternative. A bare const char*
    // also converts to bool, which older standard libraries would choose.
    m_Dt.Set("iconName", iconName);
    Click("decorate", "content", "choose");
}

void MyAnalytics::RewardVideo_Click(int rewardid) {
    m_Dt.Set("rewardid", int64_t{rewardid});
    m_Dt.Set("lvid", int64_t{CurrentLevel()});
    Click("homepage", "content", "click");
}

void MyAnalytics::RewardVideoOK_Show(int rewardid) {
    m_Dt.Set("rewardid", int64_t{rewardid});
    m_Dt.Set("lvid", int64_t{CurrentLevel()});
    Show("homepage", "content", "show");
}

void MyAnalytics::FCM_Task(int passid) {
    m_Dt.Set("passid", int64_t{passid});
    Task("homepage", "window", "pass", true);
}

// ---- user properties

void MyAnalytics::SucressLevel_User() {
    // Sends the constant 1 on each call through AddUserProperty, so the caller must call once per
    // occurrence. TotalCoins_User, by contrast, passes on the caller's figure through
    // SetUserProperty.
    m_Dt.Set("shop1_level", int64_t{1});
    AddUserProperty();
}

void MyAnalytics::Decorate_User() {
    m_Dt.Set("shop1_decorate", int64_t{1});
    AddUserProperty();
}

void MyAnalytics::Upgrade_User() {
    m_Dt.Set("shop1_upgrade", int64_t{1});
    AddUserProperty();
}

void MyAnalytics::RewardNum_User() {
    m_Dt.Set("total_reward", int64_t{1});
    AddUserProperty();
}

void MyAnalytics::PowerRecovery_User(int64_t n) {
    m_Dt.Set("power_recovery", n);
    AddUserProperty();
}

void MyAnalytics::PowerConsume_User(int64_t n) {
    m_Dt.Set("power_consume", n);
    AddUserProperty();
}

void MyAnalytics::TotalCoins_User(int64_t n) {
    m_Dt.Set("total_coins", n);
    SetUserProperty();
}

void MyAnalytics::TotalStars_User(int64_t n) {
    m_Dt.Set("total_stars", n);
    SetUserProperty();
}

void MyAnalytics::TotalGems_User(int64_t n) {
    m_Dt.Set("total_gems", n);
    SetUserProperty();
}

// The one property here sent through SetOnceUser, so it carries the once flag as true.
void MyAnalytics::Realname_User(const std::string& t) {
    m_Dt.Set("realname", t);
    SetOnceUser();
}

// The property name itself comes from the caller, so it must differ from the fixed names used by
// the other user properties, such as "total_coins".
void MyAnalytics::SetABTest_User(const std::string& key, const std::string& value) {
    eng::Log::Info("<color=#0000a0ff>ABTest---> Key : " + key + " , value : " + value + "</color>");
    m_Dt.Set(key, value);
    SetUserProperty();
}

}  // namespace ct
