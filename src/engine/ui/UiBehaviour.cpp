#include "engine/ui/UiBehaviour.h"

#include "engine/scene/Node.h"

namespace eng {

RectTransform& UiBehaviour::rectTransform() {
    if (!rt_ || rt_->IsDestroyed()) {
        RectTransform* rt = EnsureRect(&node());
        rt_ = std::static_pointer_cast<RectTransform>(rt->SharedSelf());
        rt->Register(this);
    }
    return *rt_;
}

void UiBehaviour::Awake() { rectTransform(); }

void UiBehaviour::OnDestroy() {
    if (rt_) rt_->Unregister(this);
}

}  // namespace eng
