/*
 * Runs the decoration box of the main screen, from its key bar to its reward panel.
 * RefreshDecorateProgress draws the bar and, once the keys reach the price, schedules CheckBox;
 * that opens the box through act::OpenDecorateBox, starts the reward show and refreshes the bar
 * for the following box, which may be due as well. ShowDecorateEmoji leads into the same refresh
 * when its emoji lands. The show pays nothing itself: it counts from totals read before the
 * action. Delayed steps reach the screen and the panel through eng::Ref and stop quietly if either
 * is gone.
 */
#include "game/screens/main/DecorateBox.h"

#include <algorithm>
#include <string>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "engine/time/Routines.h"
#include "engine/time/Tweens.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/actions/Boxes.h"
#include "game/config/DataManager.h"
#include "game/decor/DecorateScenePoint.h"
#include "game/economy/NumericalValueManager.h"
#include "game/presentation/TweenUtility.h"
#include "game/screens/common/UpgradeScreenUi.h"
#include "game/screens/main/UIMain.h"
#include "game/services/MyAnalytics.h"

namespace ct {

using namespace upui;

namespace {

// The name links the delayed check to its CancelInvoke, so both must use this constant.
constexpr const char* kCheckBox = "CheckBox";
constexpr const char* kRewardPrefab = "ui/DecorateBoxReward";
constexpr const char* kDivider = "bar_divider";
constexpr const char* kIdleCoinImage = "smileEmojiHint";
// The box skeleton's design times: "tanchu", the end of the opening, one glow cycle.
constexpr float kTanchuSeconds = 0.8f, kOpenSeconds = 1.4f, kGlowSeconds = 1.0f;

// Which opening of the reward panel is the newest.
struct BoxPanelState {
    // Kept as a service of the world, so all openings there share one counter; the first opening
    // gets number 1.
    int opening = 0;
};

// Null when the table has no box at the current index. The pointer leads into placeBoxDic itself
// and is not a copy.
const BoxData* CurrentBox(const NumericalValueManager& economy) {
    const auto& boxes = DataManager::Instance().placeBoxDic;
    auto it = boxes.find(economy.GetDecorateBoxIndex());
    return it == boxes.end() ? nullptr : &it->second;
}

eng::Text* TextAt(eng::Node* root, const char* path) {
    eng::Node* n = root ? root->Find(path) : nullptr;
    return n ? n->GetComponent<eng::Text>() : nullptr;
}

// The reward panel's content, made under the main screen's reward panel on first use.
eng::Node* RewardContent(UIMain& m) {
    eng::Node* panel = m.node().FindDeep("rewardPanel");
    if (!panel) return nullptr;
    if (eng::Node* made = panel->Find("DecorateBoxReward")) return made;
    eng::Node* made = Spawn(m.world(), kRewardPrefab, panel);
    // The name is what the Find above looks for. Without it each opening would spawn another copy.
    if (made) made->name = "DecorateBoxReward";
    return made;
}

// The panel is only switched off; its content stays for the next opening.
void CloseRewardPanel(UIMain& m) {
    SetActive(m.node().FindDeep("rewardPanel"), false);
}

// Counts the panel's amount down while images fly to the total, which then counts up.
void PayRow(UIMain&, eng::Node* content, bool diamond, int amount, int before) {
    const char* row = diamond ? "Content/DiamondRow" : "Content/GoldRow";
    const char* total = diamond ? "CurDiamond/Text" : "CurGold/Text";
    Sound(diamond ? "box_gem" : "box_gold");
    // With 50 gold and 200 before, the row runs from 50 to 0 at once, and the total runs from 200
    // to 250 when the images land. The old total is passed in because the real balance already
    // includes the reward.
    TweenUtility::PlayScrollNum(TextAt(content, (std::string(row) + "/Text").c_str()), "{0}",
                                amount, 0, 1.0f);
    eng::Node* from = content->Find((std::string(row) + "/Icon").c_str());
    eng::Node* to = content->Find(diamond ? "CurDiamond/Icon" : "CurGold/Icon");
    eng::Ref<eng::Node> ref(content);
    auto landed = [ref, total, before, amount] {
        // The images land later, when the content may already be gone.
        eng::Node* c = ref.get();
        if (!c) return;
        TweenUtility::PlayScrollNum(TextAt(c, total), "{0}", before, before + amount, 1.0f);
    };
    // A missing icon is replaced by the content's own position, so the flight and the count after
    // it still take place.
    const eng::Vec3 a = from ? from->position() : content->position();
    const eng::Vec3 b = to ? to->position() : content->position();
    if (diamond)
        TweenUtility::PlayDiamFlyScale(landed, a, b, 2.0f, 0.36f, 1.0f);
    else
        TweenUtility::PlayCoinFlyScale(amount, landed, a, b, 2.0f, 0.36f, 1.0f);
}

void ShowIdleBoxRewardPanel(UIMain& m, const act::BoxReward& reward, int goldBefore,
                            int diamondsBefore) {
    const int gold = reward.gold, diamond = reward.diamonds;
    // Each opening pays and closes on its own clock: a second box may restart the shared
    // panel's animation before the first has paid (only the newest opening closes the panel).
    const int opening = ++m.world().Service<BoxPanelState>().opening;
    // The number goes into each timer's name, so opening 3 schedules "BoxPay3" and "BoxClose3"
    // beside those of opening 2.
    const std::string tag = std::to_string(opening);
    m._rewardGoldNum = gold;
    m._rewardDiamondNum = diamond;
    eng::Node* content = RewardContent(m);
    if (!content) {
        eng::Log::Error("UIMain: no reward panel for the decoration box");
        return;
    }
    SetActive(m.node().FindDeep("rewardPanel"), true);
    // The content is reused, so the rows of the last box are hidden until "tanchu", while the old
    // totals are visible from the start.
    SetActive(content->Find("Content"), false);
    SetActive(content->Find("Content/GoldRow"), false);
    SetActive(content->Find("Content/DiamondRow"), false);
    SetText(content->Find("CurGold/Text"), std::to_string(goldBefore));
    SetText(content->Find("CurDiamond/Text"), std::to_string(diamondsBefore));
    eng::Ref<UIMain> self(&m);
    eng::Ref<eng::Node> ref(content);
    // The box pops open; at "tanchu" the rewards rise out of it.
    auto tanchu = [self, ref, gold, diamond] {
        eng::Node* c = ref.get();
        if (!c || !self) return;
        // A currency the box did not give keeps its row hidden.
        SetActive(c->Find("Content/GoldRow"), gold > 0);
        SetActive(c->Find("Content/DiamondRow"), diamond > 0);
        SetText(c->Find("Content/GoldRow/Text"), std::to_string(gold));
        SetText(c->Find("Content/DiamondRow/Text"), std::to_string(diamond));
        eng::Node* body = c->Find("Content");
        SetActive(body, true);
        if (auto* rt = body ? eng::RectOf(body) : nullptr) {
            // The rewards start small and low, then rise 464 units, from -331 to 133, while
            // growing to full size in the same second.
            rt->SetAnchoredPosition({40, -331});
            body->localScale = {0.1f, 0.1f, 1};
            auto& tw = c->world().System<eng::Tweens>();
            tw.To<float>(
                self.get(), [rt] { return rt->anchoredPosition().y; },
                [rt](float y) {
                    rt->SetAnchoredPosition({40, y});
                },
                133.0f, 1.0f);
            tw.Scale(*body, eng::Vec3{1, 1, 1}, 1.0f);
        }
        // The burst out of the opened box.
        if (eng::Node* boom = c->Find("boomEffect"))
            if (auto* fx = boom->GetComponent<eng::SkeletonAnimation>()) {
                // The burst may not have been set up yet, as its panel has only just been switched
                // on.
                if (!fx->valid()) fx->Initialize();
                if (fx->valid() && fx->HasAnimation("play")) fx->SetAnimation(0, "play", false);
            }
        Sound("box_open");
    };
    // After the opening, the gold then the diamonds go over to the totals (paid when the box
    // opened).
    auto pay = [self, ref, gold, diamond, tag, goldBefore, diamondsBefore] {
        UIMain* main = self.get();
        eng::Node* c = ref.get();
        if (!main || !c) return;
        PayRow(*main, c, false, gold, goldBefore);
        // The diamonds leave half a second after the gold. By then this closure has finished, so
        // the inner one takes its own Refs and amounts.
        eng::Invoke(*main, "BoxDiamonds" + tag, 0.5, [self, ref, diamond, diamondsBefore] {
            UIMain* mm = self.get();
            eng::Node* cc = ref.get();
            if (!mm || !cc) return;
            PayRow(*mm, cc, true, diamond, diamondsBefore);
            // The main screen's own texts are set to the real balance here, not to the old total
            // plus the reward, so other changes in the meantime are included.
            if (auto* economy = NumericalValueManager::Existing(mm->world())) {
                mm->SetGoldText(economy->GetGoldNum());
                mm->SetDiamondText(economy->GetDiamondNum());
            }
        });
    };
    eng::World* w = &m.world();
    auto close = [self, w, opening] {
        UIMain* main = self.get();
        // If box 2 opens before box 1 has closed, the counter reads 2: the first close does
        // nothing and the second closes the panel. The screen is tested first, so w is used only
        // while the screen exists.
        if (main && w->Service<BoxPanelState>().opening == opening) CloseRewardPanel(*main);
    };
    eng::Node* box = content->Find("Box");
    auto* anim = box ? box->GetComponent<eng::SkeletonAnimation>() : nullptr;
    // A missing box or skeleton leaves the entry empty, which leads to the timed branch below.
    auto entry = anim ? anim->SetAnimation(0, "animation3", false) : eng::TrackEntryRef{};
    float opened = kOpenSeconds, glow = kGlowSeconds;
    if (entry) {
        // The real length of the animation replaces the design time, so payment and closing follow
        // the skeleton that is loaded.
        opened = entry->duration();
        entry->onEvent = [tanchu](eng::TrackEntry&, const eng::Event& ev) {
            if (ev.name() == "tanchu")
                tanchu();
            else if (ev.name() != "tanchu_stop")
                eng::Log::Error("Anim state error");
        };
        eng::Ref<eng::SkeletonAnimation> a(anim);
        entry->onComplete = [a](eng::TrackEntry&) {
            // Once open, the box glows in a loop until the panel is closed or another opening
            // replaces the animation.
            if (eng::SkeletonAnimation* s = a.get()) s->SetAnimation(0, "animation4", true);
        };
        if (anim->HasAnimation("animation4")) glow = anim->AnimationDuration("animation4");
    } else {
        // Without the box's skeleton its events come at the times of its design.
        eng::Invoke(m, "BoxTanchu" + tag, kTanchuSeconds, tanchu);
    }
    // With the design times the gold goes at 1.4 + 0.8 = 2.2 s, the diamonds at 2.7 s, and the
    // panel closes at 1.4 + 1.0 + 1.5 = 3.9 s.
    eng::Invoke(m, "BoxPay" + tag, opened + 0.8, pay);
    eng::Invoke(m, "BoxClose" + tag, opened + glow + 1.5, close);
}

void CheckBox(UIMain& m) {
    auto* economy = NumericalValueManager::Existing(m.world());
    const BoxData* box = economy ? CurrentBox(*economy) : nullptr;
    if (!box) return;
    // The panel shows the totals from before the box, then counts them up to its payment.
    const int gold = Gold(), diamonds = Diamonds();
    act::BoxReward reward;
    // If the action refuses, nothing is shown and the bar stays as it is.
    if (!act::OpenDecorateBox{}.Execute(m.world(), &reward)) return;
    ShowIdleBoxRewardPanel(m, reward, gold, diamonds);
    // Looked up again because opening the box may have moved the index. With no further box the
    // price is passed as 0, which empties the bar.
    const BoxData* next = CurrentBox(*economy);
    RefreshDecorateProgress(m, economy->GetDecorateBoxKey(), next ? next->consumeNum : 0);
    SetActive(m._maskImage, false);
}

}  // namespace

// The two arguments only shape the drawing. Whether a box is due is decided further down from the
// economy's own values, so passing other numbers here cannot open one.
void RefreshDecorateProgress(UIMain& m, int currentKey, int maxKey) {
    eng::Node* fill = m.node().FindDeep("boxFieldImage");
    if (auto* img = fill ? fill->GetComponent<eng::Image>() : nullptr) {
        img->type = eng::ImageType::Filled;
        img->fillMethod = eng::FillMethod::Horizontal;
        img->fillOrigin = 0;
        // 3 keys of 5 fill 0.6, 7 of 5 stop at 1, and a maxKey of 0 gives 0 instead of a division
        // by zero.
        const float to =
            maxKey > 0 ? std::clamp(static_cast<float>(currentKey) / maxKey, 0.f, 1.f) : 0.f;
        // The tween starts at the fill shown at that moment, so a refresh in mid-animation carries
        // on without a jump.
        eng::Ref<eng::Image> ref(img);
        m.world().System<eng::Tweens>().To<float>(
            &m, [ref] { return ref ? ref->fillAmount : 0.0f; },
            [ref](float v) {
                if (ref) ref->SetFillAmount(v);
            },
            to, 0.5f);
        // maxKey - 1 dividers, evenly spaced; the ones past them stay as they are.
        eng::Node* bar = fill->parent();
        auto* rt = bar ? eng::RectOf(bar) : nullptr;
        const float w = rt ? rt->size().x : 0;
        // Dividers from earlier refreshes are reused, and new ones continue the numbering: with 2
        // present and maxKey 5, divider2 and divider3 are added. The loop below finds them by
        // these numbers.
        int have = 0;
        for (auto& c : bar ? bar->children() : std::vector<std::shared_ptr<eng::Node>>{})
            if (c->name.rfind("divider", 0) == 0) ++have;
        for (int i = have; i < maxKey - 1 && bar; ++i) {
            eng::Node* d = m.world().CreateNode("divider" + std::to_string(i), bar);
            eng::EnsureRect(d)->SetSize({8, 44});
            auto* di = d->AddComponent<eng::Image>();
            di->sprite = kDivider;
            di->raycastTarget = false;
        }
        for (int i = 0; i < maxKey - 1 && bar; ++i)
            if (eng::Node* d = bar->Find("divider" + std::to_string(i))) {
                d->SetActive(true);
                // The spacing depends on maxKey, so old dividers are moved too. A bar 500 wide
                // with maxKey 5 puts them at -150, -50, 50 and 150, measured from its centre.
                if (auto* dr = eng::RectOf(d))
                    dr->SetAnchoredPosition({-w / 2 + w * static_cast<float>(i + 1) / maxKey, 0});
            }
    }
    auto* economy = NumericalValueManager::Existing(m.world());
    const BoxData* box = economy ? CurrentBox(*economy) : nullptr;
    // A box priced at no key is never due (it would open again at every refresh).
    if (!box || box->consumeNum <= 0 || economy->GetDecorateBoxKey() < box->consumeNum) {
        SetActive(m._maskImage, false);
        return;
    }
    eng::Ref<UIMain> self(&m);
    // Several refreshes may come within one second. Dropping the pending check leaves a single
    // one, and its wait begins anew.
    m.world().System<eng::Routines>().CancelInvoke(&m, kCheckBox);
    // The wait of 1 s lets the bar's 0.5 s fill finish before the box opens.
    eng::Invoke(m, kCheckBox, 1.0, [self] {
        if (UIMain* main = self.get()) CheckBox(*main);
    });
}

void ShowDecorateEmoji(UIMain& m, DecorateScenePoint* point) {
    // The emoji resting at the start of the box bar is where it lands.
    eng::Node* idle = m.node().FindDeep(kIdleCoinImage);
    // Used when there is no point, or when its position cannot be brought into the screen's rect.
    eng::Vec3 start = m.node().position();
    if (point) {
        // The points drawn by two renderers are framed by their camera anchor; the others by
        // the point itself.
        const bool framed = point->node().name == "2" || point->node().name == "3";
        eng::Node* anchor = framed && point->_cameraPos ? point->_cameraPos.get() : &point->node();
        eng::Vec2 local;
        if (auto* rt = eng::RectOf(&m.node());
            rt && rt->WorldToLocalPoint(anchor->position(), local)) {
            const eng::Vec2 p = m.node().TransformPoint(local);
            start = {p.x, p.y, 0};
        }
    }
    // Without the resting emoji the flight ends where it began, and the bar is still refreshed
    // afterwards.
    const eng::Vec3 end = idle ? idle->position() : start;
    eng::Ref<UIMain> self(&m);
    auto refresh = [self] {
        UIMain* main = self.get();
        auto* economy = main ? NumericalValueManager::Existing(main->world()) : nullptr;
        if (!economy) return;
        // Box and keys are read when the emoji lands, so the bar shows the values of that moment
        // and not those at the call.
        const BoxData* b = CurrentBox(*economy);
        main->RefreshDecorateProgress(economy->GetDecorateBoxKey(), b ? b->consumeNum : 0);
    };
    eng::WorldScope scope(m.world());
    // The first flight starts and ends at the same place, so the emoji just pops up there; its
    // callback then sends it to the bar. The 1.5 that ends the first is also what the second
    // starts from, which keeps the size from jumping.
    TweenUtility::PlayImageFlyScale(
        "emoji_kaixin",
        [start, end, refresh] {
            TweenUtility::PlayImageFlyScale("emoji_kaixin", refresh, start, end, 1.5f, 1.0f, 0.5f);
        },
        start, start, 0.0f, 1.5f, 0.5f);
}

}  // namespace ct
