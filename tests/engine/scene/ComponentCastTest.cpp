#include <gtest/gtest.h>

#include "engine/scene/World.h"

namespace {

// A component whose engine base is not at the start of the object, so a remembered cast must
// move the pointer, not just say yes.
struct Mixin {
    virtual ~Mixin() = default;
    int padding[5] = {};
};
struct Plain : eng::Component {};
struct Marker {
    virtual ~Marker() = default;
};
struct Offset : Mixin, eng::Component, Marker {};
struct Derived : Plain {};

TEST(ComponentCast, AnswersAsDynamicCastForEveryClassAndKeepsAnsweringSo) {
    eng::World w({.echoLog = false});
    eng::WorldScope scope(w);
    eng::Node* n = w.CreateNode("n");
    eng::Component* plain = n->AddComponent<Plain>();
    eng::Component* offset = n->AddComponent<Offset>();
    eng::Component* derived = n->AddComponent<Derived>();
    for (int pass = 0; pass < 2; ++pass) {  // the first fills the memory, the second reads it
        for (eng::Component* c : {plain, offset, derived}) {
            EXPECT_EQ(eng::ComponentCast<Plain>(c), dynamic_cast<Plain*>(c));
            EXPECT_EQ(eng::ComponentCast<Offset>(c), dynamic_cast<Offset*>(c));
            EXPECT_EQ(eng::ComponentCast<Derived>(c), dynamic_cast<Derived*>(c));
            EXPECT_EQ(eng::ComponentCast<Marker>(c), dynamic_cast<Marker*>(c));
            EXPECT_EQ(eng::ComponentCast<const Mixin>(c), dynamic_cast<const Mixin*>(c));
        }
    }
    ASSERT_NE(eng::ComponentCast<Marker>(offset), nullptr);
    EXPECT_NE(static_cast<void*>(eng::ComponentCast<Marker>(offset)), static_cast<void*>(offset));
    EXPECT_EQ(eng::ComponentCast<Plain>(nullptr), nullptr);
    // Through the node: the first component of the class in order, a subclass counting.
    EXPECT_EQ(n->GetComponent<Plain>(), plain);
    EXPECT_EQ(n->GetComponent<Derived>(), derived);
    EXPECT_EQ(n->GetComponents<Plain>().size(), 2u);
}

}  // namespace
