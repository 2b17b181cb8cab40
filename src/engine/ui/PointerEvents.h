// What custom components implement to hear pointer events on their interface element: the
// event system calls the nearest handler of each kind at or above the element hit.
#pragma once

#include "engine/core/Math.h"

namespace eng {

class Node;

struct PointerEventData {
    int pointerId = 0;
    Vec2 position;       // screen pixels, origin lower left
    Vec2 delta;          // since the previous event of this pointer
    Vec2 pressPosition;  // where the pointer went down
    double pressTime = 0;
    bool dragging = false;
    bool eligibleForClick = false;
    Node* hitNode = nullptr;    // the element under the pointer now (may be null)
    Node* pressNode = nullptr;  // the element that was hit when it went down
};

class IPointerDownHandler {
  public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& e) = 0;
};
class IPointerUpHandler {
  public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& e) = 0;
};
class IPointerClickHandler {
  public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& e) = 0;
};
// Heard on press by the element that would be dragged (a scroll view stops its inertia).
class IInitializePotentialDragHandler {
  public:
    virtual ~IInitializePotentialDragHandler() = default;
    virtual void OnInitializePotentialDrag(PointerEventData& e) = 0;
};
class IBeginDragHandler {
  public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& e) = 0;
};
class IDragHandler {
  public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& e) = 0;
};
class IEndDragHandler {
  public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& e) = 0;
};

}  // namespace eng
