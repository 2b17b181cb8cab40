/*
 * Checks toggles by tapping them on a simulated screen, and text by breaking and sizing it with
 * known character widths. Tabs builds three toggles in one group and logs each change as an index
 * and its new state, so a test can compare the order of the events as well as the final state. The
 * text tests start with the default measurer and then swap in a simpler one, whose widths can be
 * worked out by hand.
 */
#include <gtest/gtest.h>

#include <vector>

#include "UiTestSupport.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace {

struct Tabs : uitest::UiWorld {
    eng::ToggleGroup* group = nullptr;
    std::vector<eng::Toggle*> tabs;
    std::vector<std::pair<int, bool>> changes;
    Tabs() {
        group = Element("Tabs", nullptr, {0, 0}, {600, 100})->AddComponent<eng::ToggleGroup>();
        for (int i = 0; i < 3; ++i) {
            // Centres are at -200, 0 and 200 with 180 wide tabs, so 20 units separate neighbours.
            // TabPoint repeats this formula and has to change with it.
            eng::Node* n = Element("Tab" + std::to_string(i), &group->node(),
                                   {-200.0f + 200 * i, 0}, {180, 100});
            n->AddComponent<eng::Image>();
            auto* t = n->AddComponent<eng::Toggle>();
            auto* mark = Panel("Check", n, {0, 0}, {20, 20});
            t->graphic = mark;
            // The starting state is set silently and before the listener is added, so the log
            // holds just what a test causes.
            t->SetIsOnWithoutNotify(i == 0);
            t->SetGroup(group);
            t->onValueChanged.AddListener([this, i](bool on) { changes.push_back({i, on}); });
            tabs.push_back(t);
        }
    }
    eng::Vec2 TabPoint(int i) { return Screen({-200.0f + 200 * i, 0}); }
};

TEST(Toggle, AGroupKeepsExactlyOneOn) {
    Tabs u;
    u.Tap(u.TabPoint(2));
    EXPECT_FALSE(u.tabs[0]->isOn());
    EXPECT_TRUE(u.tabs[2]->isOn());
    EXPECT_EQ(u.group->ActiveToggle(), u.tabs[2]);
    // The order counts: the old tab reports off before the new one reports on.
    EXPECT_EQ(u.changes, (std::vector<std::pair<int, bool>>{{0, false}, {2, true}}));
    EXPECT_FALSE(u.tabs[0]->graphic->enabled());  // check marks follow
    EXPECT_TRUE(u.tabs[2]->graphic->enabled());

    u.changes.clear();
    u.Tap(u.TabPoint(2));  // tapping the one that is on leaves it on
    EXPECT_TRUE(u.tabs[2]->isOn());
    EXPECT_TRUE(u.changes.empty());
    // Code is held to the same rule as taps: while allowSwitchOff is false, the one tab that is on
    // cannot be switched off.
    u.tabs[2]->SetIsOn(false);
    EXPECT_TRUE(u.tabs[2]->isOn());

    u.group->allowSwitchOff = true;
    u.Tap(u.TabPoint(2));
    EXPECT_FALSE(u.group->AnyTogglesOn());
    u.tabs[1]->SetIsOnWithoutNotify(true);
    // The log holds the tap's change alone, because SetIsOnWithoutNotify turned tab 1 on without
    // calling its listener.
    EXPECT_EQ(u.changes, (std::vector<std::pair<int, bool>>{{2, false}}));
}

TEST(Toggle, WithoutAGroupItFlipsOnEveryClick) {
    uitest::UiWorld u;
    eng::Node* n = u.Element("Music", nullptr, {0, 0}, {100, 100});
    n->AddComponent<eng::Image>();
    auto* t = n->AddComponent<eng::Toggle>();
    u.Tap(u.Screen({0, 0}));
    EXPECT_TRUE(t->isOn());
    u.Tap(u.Screen({0, 0}));
    EXPECT_FALSE(t->isOn());
}

TEST(Text, LinesBreakAtSpacesAndBetweenWideCharacters) {
    eng::DefaultTextMeasurer m;  // 20 high: ascii 11 wide, space 6, wide 20
    struct Case {
        const char* text;
        float width;
        std::vector<std::string> want;
    } cases[] = {
        {"tap the griddle", 90, {"tap the", "griddle"}},
        {"tap the griddle", 0, {"tap the griddle"}},
        {"one\ntwo", 500, {"one", "two"}},
        {"\xe9\x87\x91\xe5\xb8\x81\xe4\xb8\x8d\xe8\xb6\xb3",
         45,
         {"\xe9\x87\x91\xe5\xb8\x81", "\xe4\xb8\x8d\xe8\xb6\xb3"}},
        {"abcdefghij", 50, {"abcd", "efgh", "ij"}},  // a word wider than the line
    };
    // "tap the" is 33 + 6 + 33 = 72 and fits in 90, but "griddle" would add 83 more. Width 0 means
    // no limit. Two wide characters take 40 of 45, and four letters take 44 of 50, so a fifth
    // starts a new line.
    for (const auto& c : cases)
        EXPECT_EQ(eng::BreakLines(c.text, c.width, 20, "", m), c.want) << c.text;
}

TEST(Text, BestFitPicksTheLargestSizeThatFitsAndTheMeasurerIsReplaceable) {
    uitest::UiWorld u;
    eng::Node* n = u.Element("Title", nullptr, {0, 0}, {200, 50});
    auto* t = n->AddComponent<eng::Text>();
    t->text = "Level complete";
    t->bestFit = true;
    t->minSize = 10;
    t->maxSize = 60;
    eng::TextLayout l = t->Layout();
    EXPECT_LE(l.size.x, 200.01f);
    EXPECT_LE(l.size.y, 50.01f);
    EXPECT_GT(t->LayoutFor(200, l.fontSize + 1).size.y, 50);  // one size up does not fit

    struct Fixed : eng::TextMeasurer {
        // Each byte is as wide as the font size, so the 14 of "Level complete" at size 20 give
        // 280. That is over the element's 200, and the layout breaks at the space.
        float Width(std::string_view s, float size, const std::string&) override {
            return s.size() * size;
        }
        float LineHeight(float size, const std::string&) override { return size; }
    };
    eng::SetTextMeasurer(u.w, std::make_shared<Fixed>());
    // With best fit left on, the layout would choose its own size and the fixed 20 would not
    // decide the widths below.
    t->bestFit = false;
    t->fontSize = 20;
    EXPECT_FLOAT_EQ(t->preferredWidth(), 280);
    EXPECT_EQ(t->Layout().lines, (std::vector<std::string>{"Level", "complete"}));
}

}  // namespace
