// A World with one screen canvas whose units are screen pixels (1920x1080 at reference
// 1920x1080), and small builders for interface elements.
#pragma once

#include <string>

#include "engine/input/Input.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiSystem.h"

namespace uitest {

struct UiWorld {
    eng::World w{{.echoLog = false}};
    eng::Node* root = nullptr;
    eng::Canvas* canvas = nullptr;
    eng::CanvasScaler* scaler = nullptr;

    UiWorld() {
        root = w.CreateNode("Canvas");
        canvas = root->AddComponent<eng::Canvas>();
        scaler = root->AddComponent<eng::CanvasScaler>();
        scaler->referenceResolution = {1920, 1080};
    }
    eng::Input& input() { return w.System<eng::Input>(); }
    eng::UiSystem& ui() { return w.System<eng::UiSystem>(); }

    // An element centred at canvas point `centre` (origin at the canvas centre).
    eng::Node* Element(const std::string& name, eng::Node* parent, eng::Vec2 centre,
                       eng::Vec2 size) {
        eng::Node* n = w.CreateNode(name, parent ? parent : root);
        auto* rt = eng::EnsureRect(n);
        rt->sizeDelta = size;
        rt->SetAnchoredPosition(centre);
        return n;
    }
    eng::Image* Panel(const std::string& name, eng::Node* parent, eng::Vec2 centre,
                      eng::Vec2 size) {
        return Element(name, parent, centre, size)->AddComponent<eng::Image>();
    }
    eng::Button* MakeButton(const std::string& name, eng::Node* parent, eng::Vec2 centre,
                            eng::Vec2 size, int* clicks) {
        eng::Node* n = Element(name, parent, centre, size);
        n->AddComponent<eng::Image>();
        auto* b = n->AddComponent<eng::Button>();
        if (clicks) b->onClick.AddListener([clicks] { ++*clicks; });
        return b;
    }
    // Canvas point -> screen pixels.
    static eng::Vec2 Screen(eng::Vec2 canvasPoint) {
        return {canvasPoint.x + 960, canvasPoint.y + 540};
    }

    void Tap(eng::Vec2 screen, int id = 1) {
        input().TouchDown(id, screen);
        w.Step();
        input().TouchUp(id, screen);
        w.Step();
    }
    // Down at a, moves in `steps` frames to b, up at b.
    void Drag(eng::Vec2 a, eng::Vec2 b, int steps, int id = 1, bool release = true) {
        input().TouchDown(id, a);
        w.Step();
        for (int i = 1; i <= steps; ++i) {
            input().TouchMove(id, eng::Vec2::Lerp(a, b, static_cast<float>(i) / steps));
            w.Step();
        }
        if (release) {
            input().TouchUp(id, b);
            w.Step();
        }
    }
};

}  // namespace uitest
