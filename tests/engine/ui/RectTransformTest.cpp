#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "engine/scene/Camera.h"
#include "engine/ui/RectTransform.h"

namespace {

using eng::Rect;
using eng::Vec2;

void ExpectRect(Rect got, Rect want) {
    EXPECT_NEAR(got.x, want.x, 0.01f);
    EXPECT_NEAR(got.y, want.y, 0.01f);
    EXPECT_NEAR(got.w, want.w, 0.01f);
    EXPECT_NEAR(got.h, want.h, 0.01f);
}

TEST(CanvasScaler, ScaleFactorFollowsTheReferenceAndTheMatch) {
    struct Case {
        int sw, sh;
        Vec2 ref;
        float match;
        float want;
    } cases[] = {
        {1920, 1080, {2560, 1440}, 0, 0.75f},  // same shape: the match does not matter
        {1920, 1080, {2560, 1440}, 1, 0.75f},
        {2560, 1440, {1920, 1080}, 0.5f, 4.0f / 3},
        {1920, 1080, {1920, 1080}, 0, 1},
        {2048, 1536, {2560, 1440}, 0, 0.8f},            // 4:3 tablet, follow the width
        {2048, 1536, {2560, 1440}, 1, 1536.0f / 1440},  // follow the height
        {2048, 1536, {2560, 1440}, 0.5f, std::sqrt(0.8f * 1536.0f / 1440)},  // log-space blend
        {2048, 1536, {3792, 2133}, 0, 2048.0f / 3792},
    };
    for (const Case& c : cases) {
        uitest::UiWorld u;
        u.w.SetScreenSize(c.sw, c.sh);
        u.scaler->referenceResolution = c.ref;
        u.scaler->matchWidthOrHeight = c.match;
        EXPECT_NEAR(u.canvas->ScaleFactor(), c.want, 1e-4f)
            << c.sw << "x" << c.sh << " match " << c.match;
        Vec2 size = u.canvas->CanvasSize();
        EXPECT_NEAR(size.x, c.sw / c.want, 0.05f);
    }
    uitest::UiWorld u;
    u.scaler->SetEnabled(false);  // without a scaler the canvas's own factor holds
    u.canvas->scaleFactor = 2;
    EXPECT_FLOAT_EQ(u.canvas->ScaleFactor(), 2);
}

TEST(RectTransform, AnchorsAndPivotPlaceTheRectInTheParent) {
    uitest::UiWorld u;  // canvas 1920x1080 units, origin at its centre
    eng::Node* parent = u.Element("Panel", nullptr, {0, 0}, {1000, 600});
    struct Case {
        Vec2 aMin, aMax, pivot, size, pos;
        Rect wantCanvas;  // in canvas coordinates
    } cases[] = {
        {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 50}, {0, 0}, {-50, -25, 100, 50}},
        {{0, 1}, {0, 1}, {0, 1}, {100, 50}, {10, -20}, {-490, 230, 100, 50}},        // top left
        {{1, 0}, {1, 0}, {1, 0}, {100, 50}, {-10, 10}, {390, -290, 100, 50}},        // bottom right
        {{0, 0}, {1, 1}, {0.5f, 0.5f}, {-40, -20}, {0, 0}, {-480, -290, 960, 580}},  // stretch
        {{0, 0}, {1, 0}, {0.5f, 0}, {0, 80}, {0, 0}, {-500, -300, 1000, 80}},        // bottom bar
    };
    for (const auto& c : cases) {
        eng::Node* n = u.w.CreateNode("child", parent);
        auto* rt = eng::EnsureRect(n);
        rt->anchorMin = c.aMin;
        rt->anchorMax = c.aMax;
        rt->pivot = c.pivot;
        rt->sizeDelta = c.size;
        rt->SetAnchoredPosition(c.pos);
        ExpectRect(rt->CanvasRect(), c.wantCanvas);
        Rect s = rt->ScreenRect();  // at scale 1 the screen is the canvas moved by half the screen
        ExpectRect(s, {c.wantCanvas.x + 960, c.wantCanvas.y + 540, c.wantCanvas.w, c.wantCanvas.h});
    }
}

TEST(RectTransform, AnchoredPositionStaysWhenTheParentResizesAndTweensMayMoveTheNode) {
    uitest::UiWorld u;
    eng::Node* parent = u.Element("Panel", nullptr, {0, 0}, {1000, 600});
    eng::Node* n = u.Element("Close", parent, {0, 0}, {80, 80});
    auto* rt = eng::RectOf(n);
    rt->anchorMin = rt->anchorMax = rt->pivot = {1, 1};
    rt->SetAnchoredPosition({-20, -20});
    ExpectRect(rt->CanvasRect(), {400, 200, 80, 80});
    eng::RectOf(parent)->sizeDelta = {1200, 800};
    ExpectRect(rt->CanvasRect(), {500, 300, 80, 80});
    EXPECT_EQ(rt->anchoredPosition(), (Vec2{-20, -20}));
    n->localPosition.y -= 100;  // what a move tween does
    EXPECT_EQ(rt->anchoredPosition(), (Vec2{-20, -120}));
    // The whole canvas follows the screen: a bigger reference shrinks everything.
    u.scaler->referenceResolution = {3840, 2160};
    Rect s = rt->ScreenRect();
    EXPECT_NEAR(s.w, 40, 0.01f);
    EXPECT_NEAR(s.xMax(), 960 + 600 * 0.5f - 10, 0.01f);
}

TEST(RectTransform, RotationScaleAndConversions) {
    uitest::UiWorld u;
    eng::Node* n = u.Element("Dial", nullptr, {100, 0}, {200, 100});
    n->localRotation = 90;
    n->localScale = {2, 2, 1};
    auto* rt = eng::RectOf(n);
    Rect s = rt->ScreenRect();  // turned a quarter and doubled: 200 wide, 400 high
    ExpectRect(s, {960 + 100 - 100, 540 - 200, 200, 400});
    Vec2 local;
    ASSERT_TRUE(rt->ScreenToLocalPoint({1060, 540 + 100}, local));
    EXPECT_NEAR(local.x, 50, 0.01f);  // up on screen is +x of the turned rect
    EXPECT_NEAR(local.y, 0, 0.01f);
    EXPECT_TRUE(rt->ContainsScreenPoint({1060, 540 + 190}));
    EXPECT_FALSE(rt->ContainsScreenPoint({1060 + 150, 540}));
    Vec2 back = rt->LocalToScreenPoint(local);
    EXPECT_NEAR(back.y, 640, 0.01f);

    // Canvas points: screen point x canvas size / screen size - half the canvas size.
    u.scaler->referenceResolution = {2560, 1440};
    Vec2 cp = u.canvas->ScreenToCanvasPoint({1920, 1080});
    EXPECT_NEAR(cp.x, 1280, 0.01f);
    EXPECT_NEAR(cp.y, 720, 0.01f);
    Vec2 sp = u.canvas->CanvasToScreenPoint({-1280, -720});
    EXPECT_NEAR(sp.x, 0, 0.01f);

    // Scene points through the main camera (centre of the view is the screen centre).
    Vec2 wc;
    EXPECT_FALSE(u.canvas->WorldToCanvasPoint({0, 0, 0}, wc));
    eng::Node* camNode = u.w.CreateNode("Main Camera");
    camNode->AddComponent<eng::Camera>()->orthographicSize = 5.4f;  // 100 pixels per unit
    ASSERT_TRUE(u.canvas->WorldToCanvasPoint({2, 1, 0}, wc));
    EXPECT_NEAR(wc.x, 200 / 0.75f, 0.05f);
    EXPECT_NEAR(wc.y, 100 / 0.75f, 0.05f);
    eng::Vec3 wp;
    ASSERT_TRUE(u.canvas->CanvasToWorldPoint(wc, wp));
    EXPECT_NEAR(wp.x, 2, 1e-3f);
}

TEST(RectTransform, TopLevelCanvasNodeWorldMatrixIsScreenPixels) {
    uitest::UiWorld u;
    u.scaler->referenceResolution = {2560, 1440};
    eng::Node* n = u.Element("Coin", nullptr, {100, 100}, {10, 10});
    eng::RectOf(n)->ScreenCenter();  // any query places the nodes
    eng::Vec3 p = n->position();
    EXPECT_NEAR(p.x, 960 + 75, 0.01f);
    EXPECT_NEAR(p.y, 540 + 75, 0.01f);
}

}  // namespace
