/*
 * Owns the desktop's host objects and hands them out by class name. Those that need the host keep
 * a reference to it and read its settings during each call, so a changed setting shows in the next
 * answer.
 */
#include "game/services/DesktopHost.h"

#include "engine/io/Paths.h"
#include "engine/scene/World.h"
#include "game/services/DesktopServices.h"

namespace ct {

// The services receive *this before the host is fully built, so their constructors may store the
// reference but not use it.
DesktopHost::DesktopHost(eng::World& world, DesktopHostSettings settings)
    : world_(world),
      settings_(std::move(settings)),
      activity_(std::make_unique<DesktopActivity>(*this)),
      ads_(std::make_unique<DesktopAdService>(*this)),
      thinking_(std::make_unique<DesktopAnalyticsService>(*this)),
      reyun_(std::make_unique<DesktopNullService>(kAnalyticsClass)),
      utils_(std::make_unique<DesktopCommonUtils>(*this)) {}

// Defined here because unique_ptr needs the complete service types to delete them.
DesktopHost::~DesktopHost() = default;

HostObject* DesktopHost::GetStatic(std::string_view className) {
    if (className == kAdsClass) return ads_.get();
    if (className == kThinkingClass) return thinking_.get();
    if (className == kAnalyticsClass) return reyun_.get();
    if (className == kCommonUtilsClass) return utils_.get();
    return nullptr;
}

HostObject* DesktopHost::Activity() {
    return activity_.get();
}

AnalyticsLog& DesktopHost::analyticsLog() {
    if (!log_) {
        std::string path = world_.Service<eng::Paths>().PersistentFile(AnalyticsLog::kFileName);
        log_ = std::make_unique<AnalyticsLog>(path, settings_.analyticsMaxBytes);
    }
    // Applied on every access, so a changed limit reaches the open log.
    log_->SetMaxBytes(settings_.analyticsMaxBytes);
    return *log_;
}

DesktopHost* DesktopHost::Of(eng::World& world) {
    return dynamic_cast<DesktopHost*>(&HostBridge::Of(world));
}

}  // namespace ct
