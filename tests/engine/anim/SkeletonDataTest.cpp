/*
 * Checks how skeleton JSON becomes parts, slots, skins, events and animations, how faulty text is
 * refused, and how parsed data is stored and found by name. Parser tests go through LoadBox or
 * ParseSkeletonData, library tests through the SkeletonLibrary service of a World. Every test
 * creates its World first, because the parser takes no log argument and its lines are read back
 * from the World that is alive at the time. A refused text gives a null or false result plus a log
 * line that quotes the data's name.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AnimTestData.h"
#include "engine/anim/SkeletonLibrary.h"
#include "engine/scene/World.h"

namespace {

using animtest::LoadBox;

TEST(SkeletonData, SampleReadsPartsSlotsSkinsEventsAndDurations) {
    eng::World w({.echoLog = false});
    auto d = LoadBox();
    ASSERT_TRUE(d);
    ASSERT_EQ(d->parts.size(), 4u);
    // A parent is stored as an index into parts, so both sides are looked up by name and the test
    // doesn't depend on where the sample lists them.
    EXPECT_EQ(d->parts[d->FindPart("lid")].parent, d->FindPart("body"));
    EXPECT_FLOAT_EQ(d->parts[d->FindPart("arm")].rotation, 90);
    EXPECT_FLOAT_EQ(d->parts[d->FindPart("arm")].scaleX, 2);
    // An attachment index of -1 means that the slot starts out showing nothing.
    EXPECT_EQ(d->slots[d->FindSlot("glow")].attachment, -1);
    ASSERT_TRUE(d->FindSkin("2"));
    EXPECT_EQ(d->skins.front().name, "default");

    const eng::AnimationData* open = d->FindAnimation("open");
    ASSERT_TRUE(open);
    EXPECT_FLOAT_EQ(open->duration, 1);
    ASSERT_EQ(open->events.size(), 2u);
    // A key's payload overrides the declared one; the rest comes from the declaration.
    EXPECT_EQ(open->events[0].name(), "tanchu");
    EXPECT_EQ(open->events[0].intValue, 7);
    EXPECT_FLOAT_EQ(open->events[0].floatValue, 1.5f);
    EXPECT_EQ(open->events[0].stringValue, "pop");
    EXPECT_EQ(open->events[1].intValue, 0);
    // Without a duration an animation lasts until its last key.
    EXPECT_FLOAT_EQ(d->FindAnimation("blink")->duration, 0);
    EXPECT_FALSE(w.Logs().Contains("Skeleton data"));
}

TEST(SkeletonData, MalformedTextIsRejectedWithALineNamingTheFault) {
    // The body of an object without its braces, so that a case can add its own sections. Where a
    // case adds a second "slots", the JSON library keeps the later one: the draw order case ends
    // up with slots s and t, and is refused because its order lists only s.
    const std::string part = R"("parts":[{"name":"root"}],"slots":[{"name":"s","part":"root"}])";
    struct Case {
        std::string text, fragment;
    };
    // Each text breaks one rule and is paired with a piece of the message it must cause. For
    // example, a key at 1 followed by one at 0.5 breaks the time order, and a key at 1 with a
    // duration of 0.5 lies past the end.
    const std::vector<Case> cases = {
        {R"({"parts": [)", "malformed JSON"},
        {"[1, 2]", "not a JSON object"},
        {R"({"parts": []})", "at least one part"},
        {R"({"parts":[{"name":"a","parent":"b"}]})", "parent \"b\" must be listed before"},
        {R"({"parts":[{"name":"a"}],"slots":[{"name":"s","part":"x"}]})", "no part \"x\""},
        {R"({"parts":[{"name":"a","x":"one"}]})", "\"x\" must be a number"},
        {"{" + part + R"(,"slots":[{"name":"s","part":"root","color":"#12"}]})", "not #RRGGBB"},
        {"{" + part + R"(,"animations":{"a":{"parts":{"nope":{"rotate":[{"time":0}]}}}}})",
         "animation \"a\", part \"nope\": no such part"},
        {"{" + part +
             R"(,"animations":{"a":{"parts":{"root":{"rotate":[{"time":1},{"time":0.5}]}}}}})",
         "key times must not decrease"},
        {"{" + part + R"(,"animations":{"a":{"parts":{"root":{"spin":[{"time":0}]}}}}})",
         "unknown timeline \"spin\""},
        {"{" + part +
             R"(,"animations":{"a":{"parts":{"root":{"rotate":[{"time":0,"curve":"bezier"}]}}}}})",
         "curve \"bezier\""},
        {"{" + part + R"(,"animations":{"a":{"events":[{"time":0,"name":"boom"}]}}})",
         "event \"boom\" is not declared"},
        {"{" + part + R"(,"events":{"boom":{"int":1.5}}})", "\"int\" must be a whole number"},
        {"{" + part +
             R"(,"animations":{"a":{"duration":0.5,"parts":{"root":{"rotate":[{"time":1}]}}}}})",
         "past the duration"},
        {"{" + part + R"(,"slots":[{"name":"s","part":"root"},{"name":"t","part":"root"}],)" +
             R"("animations":{"a":{"drawOrder":[{"time":0,"order":["s"]}]}}})",
         "every slot once"},
    };
    for (const Case& c : cases) {
        // A new World for each case gives an empty log, so Since(0) returns the lines of this case
        // alone.
        eng::World w({.echoLog = false});
        EXPECT_EQ(eng::ParseSkeletonData(c.text, "bad"), nullptr) << c.text;
        auto lines = w.Logs().Since(0);
        // One fault must give exactly one line, with no follow-up errors. The assertion also
        // guards the lines[0] reads below.
        ASSERT_EQ(lines.size(), 1u) << c.text;
        EXPECT_EQ(lines[0].level, eng::LogLevel::Error);
        EXPECT_NE(lines[0].text.find("Skeleton data \"bad\": "), std::string::npos)
            << lines[0].text;
        EXPECT_NE(lines[0].text.find(c.fragment), std::string::npos) << lines[0].text;
    }
}

TEST(SkeletonLibrary, LoadsByNameFromItsFolderOnceAndReportsAMissingNameOnce) {
    eng::World w({.echoLog = false});
    auto& lib = w.Service<eng::SkeletonLibrary>();
    lib.SetFolder(animtest::DataDir());
    auto a = lib.Get("box");
    ASSERT_TRUE(a);
    EXPECT_EQ(lib.Get("box"), a);  // shared, not reloaded
    EXPECT_EQ(lib.Get("nobody"), nullptr);
    EXPECT_EQ(lib.Get("nobody"), nullptr);
    // Contains could not tell one report from two, so the matching lines are counted; the second
    // Get above must return null without logging again.
    int notFound = 0;
    for (auto& l : w.Logs().Since(0))
        notFound += l.text.find("\"nobody\" not found") != std::string::npos;
    EXPECT_EQ(notFound, 1);
}

TEST(SkeletonLibrary, MalformedTextKeepsThePreviousGoodCopy) {
    eng::World w({.echoLog = false});
    auto& lib = w.Service<eng::SkeletonLibrary>();
    ASSERT_TRUE(lib.AddFromText("tiny", R"({"parts":[{"name":"root"}]})"));
    // Holding the shared data allows a comparison by identity: after the refused text, Get must
    // return this same object and not merely an equal one.
    auto good = lib.Get("tiny");
    EXPECT_FALSE(lib.AddFromText("tiny", R"({"parts":)"));
    EXPECT_EQ(lib.Get("tiny"), good);
    EXPECT_TRUE(w.Logs().Contains("Skeleton data \"tiny\": malformed JSON"));
}

}  // namespace
