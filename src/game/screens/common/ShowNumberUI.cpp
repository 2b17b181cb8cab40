#include "game/screens/common/ShowNumberUI.h"

#include <string>

#include "engine/scene/Camera.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "engine/time/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace ct {

void ShowNumberUI::ShowNumber(eng::Vec3 worldPosition, int num) {
    if (!text) text = node().GetComponentInChildren<eng::Text>(true);
    if (eng::Text* t = text.get()) t->SetText((num >= 0 ? "+" : "") + std::to_string(num));

    // The parent's local point of the screen point where the scene point is seen.
    eng::Vec2 local;
    eng::Camera* cam = eng::Camera::Main(world());
    eng::RectTransform* parentRect = node().parent() ? eng::RectOf(node().parent()) : nullptr;
    if (cam && parentRect)
        parentRect->ScreenToLocalPoint(cam->WorldToScreenPoint(worldPosition), local);
    // A number just made takes its place from its anchors at its first layout: settle that now,
    // or it would put the number back in the middle of the screen.
    if (eng::RectTransform* own = eng::RectOf(&node())) own->Sync();
    eng::Random& r = world().random();
    local += eng::Vec2(static_cast<float>(r.Range(-30, 30)), static_cast<float>(r.Range(-30, 30)));
    node().localPosition = eng::Vec3(local, 0);
    node().SetAsFirstSibling();

    auto& tweens = world().System<eng::Tweens>();
    tweens.MoveLocal(node(), node().localPosition + eng::Vec3(0, kRise, 0), kRiseTime)
        .SetOwner(this);
    eng::Text* t = text.get();
    if (!t) {
        tweens.NewSequence(this).AppendInterval(kFadeDelay + kFadeTime).OnComplete([this] {
            world().Destroy(&node());
        });
        return;
    }
    eng::Ref<eng::Text> fade = t;
    auto alpha = tweens.To<float>(
        this, [fade] { return fade ? fade->alpha() : 0.f; },
        [fade](float a) {
            if (fade) fade->SetAlpha(a);
        },
        0.f, kFadeTime);
    tweens.NewSequence(this).AppendInterval(kFadeDelay).Append(alpha).OnComplete([this] {
        world().Destroy(&node());
    });
}

}  // namespace ct
