// The door to the host around the game: the host activity, the ad SDK and the analytics SDK,
// reached through named methods on named host objects. The host answers later through named
// messages to named receivers (a receiver name and a method name carry one text). Each World
// has one bridge; without one set, the desktop host serves.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace eng {
class World;
}

namespace ct {

class HostObject;

// An argument or a result of a host call. Host objects pass as handles (the activity).
using HostValue = std::variant<std::monostate, bool, int, double, std::string, HostObject*>;

// Tolerant reads of a host answer: a missing or other kind of value gives def.
bool HostBool(const HostValue& v, bool def = false);
int HostInt(const HostValue& v, int def = 0);
double HostDouble(const HostValue& v, double def = 0);
std::string HostString(const HostValue& v, std::string_view def = {});

class HostObject {
  public:
    virtual ~HostObject() = default;
    // Calls a method by name. A name the object lacks is logged and answers nothing.
    virtual HostValue Call(std::string_view method, const std::vector<HostValue>& args) = 0;
};

class HostBridge {
  public:
    using Receiver = std::function<void(std::string_view method, std::string_view text)>;

    virtual ~HostBridge() = default;

    // The static instance of a host class ("com.quillory.ads.AdsManager"); null when the host
    // has no such class.
    virtual HostObject* GetStatic(std::string_view className) = 0;
    // The host activity; null without a host.
    virtual HostObject* Activity() = 0;

    // Game objects that hear the host's messages register under their name ("AdsManager").
    // A later registration under the same name replaces the earlier one.
    void SetReceiver(const std::string& name, Receiver receiver);
    void RemoveReceiver(const std::string& name);
    // Delivers one message. A receiver that is not registered: logged, dropped.
    void SendMessage(std::string_view receiver, std::string_view method, std::string_view text);

    // The bridge of a World: the one set, or a desktop host made on first use.
    static HostBridge& Of(eng::World& world);
    static HostBridge* Current();  // of the current World; null when there is none
    static void Set(eng::World& world, std::shared_ptr<HostBridge> bridge);

  private:
    std::map<std::string, Receiver, std::less<>> receivers_;
};

}  // namespace ct
