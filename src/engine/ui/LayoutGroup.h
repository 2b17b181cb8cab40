// Layout groups arrange the active children of their element (rows, columns, grids). They are
// rebuilt at the layout phase of a frame in which their children or their own size changed,
// or at once with Rebuild().
#pragma once

#include <cstdint>
#include <vector>

#include "engine/ui/Text.h"
#include "engine/ui/UiBehaviour.h"

namespace eng {

struct Padding {
    float left = 0, right = 0, top = 0, bottom = 0;
};

// Per-child layout overrides; values below 0 are unset.
class LayoutElement : public UiBehaviour {
  public:
    bool ignoreLayout = false;
    float minWidth = -1, minHeight = -1;
    float preferredWidth = -1, preferredHeight = -1;
    float flexibleWidth = -1, flexibleHeight = -1;
    void Load(const nlohmann::json& fields) override;
};

class LayoutGroup : public UiBehaviour {
  public:
    Padding padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    void Load(const nlohmann::json& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    // Lays the children out now.
    void Rebuild();
    // Rebuilds at the next layout phase.
    void SetDirty() { signature_ = 0; }
    // Rebuilds when something it depends on changed; true if it did.
    bool RebuildIfChanged();

    // The children it arranges: active, with a rect, not ignoring layout.
    std::vector<RectTransform*> LayoutChildren();
    virtual Vec2 PreferredSize() = 0;

  protected:
    virtual void Arrange(const std::vector<RectTransform*>& children, Vec2 size) = 0;
    virtual uint64_t SettingsHash() const = 0;
    void Place(RectTransform* child, Vec2 topLeft, Vec2 size);

  private:
    Vec2 size_, pivot_;
    uint64_t Signature();
    uint64_t signature_ = 0;
};

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
  public:
    float spacing = 0;
    bool childControlWidth = false;
    bool childControlHeight = false;
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;
    bool reverseArrangement = false;

    void Load(const nlohmann::json& fields) override;
    Vec2 PreferredSize() override;

  protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}
    void Arrange(const std::vector<RectTransform*>& children, Vec2 size) override;
    uint64_t SettingsHash() const override;

  private:
    bool vertical_;
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
  public:
    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
};
class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
  public:
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
};

class GridLayoutGroup : public LayoutGroup {
  public:
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class Axis { Horizontal, Vertical };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };
    Vec2 cellSize{100, 100};
    Vec2 spacing;
    Corner startCorner = Corner::UpperLeft;
    Axis startAxis = Axis::Horizontal;
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

    void Load(const nlohmann::json& fields) override;
    Vec2 PreferredSize() override;
    // Columns and rows for n children in a rect of this width and height.
    void GridShape(int n, Vec2 size, int& cols, int& rows) const;

  protected:
    void Arrange(const std::vector<RectTransform*>& children, Vec2 size) override;
    uint64_t SettingsHash() const override;
};

// Sizes its own element to its content (a text's measured size, a layout group's rows) on
// the axes that are not Unconstrained, at the layout phase before the groups arrange.
class ContentSizeFitter : public UiBehaviour {
  public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    void Load(const nlohmann::json& fields) override;
    void OnEnable() override;
    void OnDisable() override;
    // Resizes now; true when the size changed.
    bool Fit();
};

// Preferred size of an element as layouts see it: a LayoutElement's values, a layout group's
// content, a text's measured size, else its current size.
Vec2 PreferredSizeOf(RectTransform* rt);

}  // namespace eng
