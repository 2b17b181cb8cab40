/*
 * Enlists slots with the World current at their construction, unlists them when they die, and
 * names the required ones still empty.
 */
#include "engine/scene/Slot.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/World.h"

namespace eng {

SlotBase::SlotBase(const char* name, SlotKind kind, bool enlist) : name_(name), kind_(kind) {
    if (!enlist) return;
    if (World* w = World::Current()) {
        // Sharing ownership keeps the registry alive for a slot that outlives its World, so the
        // destructor can still unlist it.
        registry_ = w->slotRegistry();
        registry_->slots_.push_back(this);
    }
}

SlotBase::~SlotBase() {
    if (!registry_) return;
    auto& v = registry_->slots_;
    // Slots usually die in the reverse order of their making: search from the back.
    auto it = std::find(v.rbegin(), v.rend(), this);
    // base() of a reverse iterator points one element past it, so stepping on first lands on this
    // slot.
    if (it != v.rend()) v.erase(std::next(it).base());
}

void SlotBase::ReportUnbound() const {
    if (reported_) return;
    reported_ = true;
    Log::Error(std::string("unbound slot called: ") + name_);
}

std::vector<std::string> SlotRegistry::Unbound() const {
    std::vector<std::string> out;
    for (const SlotBase* s : slots_)
        if (s->kind() == SlotKind::Required && !s->bound()) out.emplace_back(s->name());
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}

}  // namespace eng
