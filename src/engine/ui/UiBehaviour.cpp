#include "engine/ui/UiBehaviour.h"

#include "engine/scene/Node.h"

namespace eng {

RectTransform& UiBehaviour::rectTransform() {
    // Once found it stays: while a node is torn down its rect ends before the other parts'
    // OnDisable, which must not add a new one.
    if (!rt_) {
        RectTransform* rt = EnsureRect(&node());
        rt_ = std::static_pointer_cast<RectTransform>(rt->SharedSelf());
        rt->Register(this);
    }
    return *rt_;
}

void UiBehaviour::Awake() {
    rectTransform();
}

void UiBehaviour::OnDestroy() {
    if (rt_) rt_->Unregister(this);
}

}  // namespace eng
