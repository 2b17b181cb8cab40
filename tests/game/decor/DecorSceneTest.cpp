// The decoration of a dining hall: its points against the mission table, what the player
// record keeps of them across a save, the sprites a style puts on a point, and the groups.
#include <gtest/gtest.h>

#include "engine/scene/Collider2D.h"
#include "engine/scene/Node.h"
#include "game/decor/DecorTestSupport.h"

namespace ct::testing {
namespace {

// What the tables and the scene should give for one restaurant, so that the same checks can run
// over both halls.
struct Hall {
    int restaurant;
    int points;
    int base;        // mission id of point 1, less one
    int firstGroup;  // a new player's group
    int lastGroup;
};
// Mission ids run on from base: restaurant 0 uses 1 to 28, restaurant 1 uses 36 (35 + 1) to 65 (35
// + 30). The group ranges touch, 14 being the last of one hall and 15 the first of the other.
const Hall kHalls[] = {{0, 28, 0, 1, 14}, {1, 30, 35, 15, 29}};

// True only if every collider below the point is enabled, so false means at least one is off. The
// list is checked for being empty because the loop would otherwise answer true for a point without
// colliders.
bool CollidersOn(const DecorateScenePoint& p) {
    auto colliders = p.node().GetComponentsInChildren<eng::Collider2D>(true);
    EXPECT_FALSE(colliders.empty());
    for (auto* c : colliders)
        if (!c->enabled()) return false;
    return true;
}

TEST(DecorationSave, StylesOwnedStylesRedPointsAndTheGroupSurviveTheSave) {
    for (const Hall& h : kHalls) {
        SCOPED_TRACE(h.restaurant);
        std::string saved;
        {
            // This world lives only inside the block. The text in saved is all that reaches the
            // second world, so whatever holds there went through the save.
            DecorWorld a(h.restaurant);
            DecorateController& d = a.deco();
            ASSERT_EQ(d.PointCount(), h.points);
            for (int i = 1; i <= h.points; ++i) {
                DecorateScenePoint* p = d.GetPoint(i);
                ASSERT_NE(p, nullptr);
                EXPECT_EQ(p->MissionIndex(), h.base + i);
                ASSERT_NE(p->Mission(), nullptr) << "every point has its mission";
                EXPECT_EQ(p->Mission()->positionId, i);
                EXPECT_TRUE(p->EmptySprite()) << "a new player's hall is bare";
                EXPECT_FALSE(CollidersOn(*p)) << "a bare point takes no hold";
            }
            // The first entry copied the scene's initial looks into the record.
            EXPECT_EQ(a.record().SceneDecorateData, std::vector<int>(h.points, 0));
            EXPECT_EQ(a.record().RedPointStateList, std::vector<int>(h.points, 0));
            EXPECT_EQ(a.record().SceneUnlockData.size(), static_cast<size_t>(h.points));
            EXPECT_EQ(d.GetDecorateGroup(), h.firstGroup);

            // Point 3 comes to own style 2 but not style 1, and then wears it. The two calls take
            // the point's number, counted from 1.
            d.SaveSceneUnlockData(3, 2, 1);
            d.SaveSceneStateData(3, 2);
            // Unlike the two calls above, this one counts from 0: index 2 is point 3, which is why
            // CheckRedPointState(3) is false further down and CheckRedPointState(4) is still true.
            d.SaveRedState(2, 1);
            // Each call moves the group on by one, here from firstGroup to firstGroup + 1.
            d.SaveDecorateGroup();
            EXPECT_TRUE(a.user().needsave());
            saved = a.user().ToString();
        }
        DecorWorld b(h.restaurant, tbl_user::Parse(saved));
        DecorateController& d = b.deco();
        DecorateScenePoint* p = d.GetPoint(3);
        EXPECT_EQ(p->FirstSprite(), p->_uiName + "_2");
        EXPECT_TRUE(CollidersOn(*p));
        // One owned style is enough for the point to count as unlocked, though style 1 is still
        // not owned.
        EXPECT_TRUE(d.IsUnlock(3));
        EXPECT_FALSE(d.GetUnlockState(3, 1));
        EXPECT_TRUE(d.GetUnlockState(3, 2));
        EXPECT_FALSE(d.CheckRedPointState(3)) << "its red point was seen";
        EXPECT_TRUE(d.CheckRedPointState(4));
        EXPECT_EQ(d.GetDecorateGroup(), h.firstGroup + 1);
        EXPECT_TRUE(d.GetPoint(2)->EmptySprite());
        EXPECT_FALSE(d.IsUnlock(2));
    }
}

TEST(DecorationSave, ASaveFromBeforeDecorationStartsEveryHallBare) {
    for (const Hall& h : kHalls) {
        SCOPED_TRACE(h.restaurant);
        auto old = tbl_user::Parse(R"({"gold":512,"LocalLevel":6,"decorateCoin":3})");
        ASSERT_TRUE(old);
        ASSERT_TRUE(old->Decorate().Data().empty());
        // The record is moved into the world here, so the checks below read it through w.user()
        // and no longer through old.
        DecorWorld w(h.restaurant, std::move(old));
        EXPECT_EQ(w.user().gold(), 512);
        EXPECT_EQ(w.record().SceneDecorateData, std::vector<int>(h.points, 0));
        EXPECT_EQ(w.deco().GetDecorateGroup(), h.firstGroup);
        EXPECT_TRUE(w.deco().HasNewDecorateMission());
        for (int i = 1; i <= h.points; ++i) EXPECT_TRUE(w.deco().GetPoint(i)->EmptySprite());
        // What the record holds now reads back the same.
        auto again = tbl_user::Parse(w.user().ToString());
        ASSERT_TRUE(again);
        EXPECT_EQ(again->Decorate(), w.user().Decorate());
    }
}

TEST(DecorationPoints, AStyleShowsItsOwnSpritesAndStyleZeroDependsOnTheDefaultLook) {
    // Mission 2 (point 2, a plant) is given a default look for the second half of the table.
    struct Case {
        int point;
        bool defaultLook;
        int style;
        const char* sprite;
    };
    // The expected picture is the style's number, or one more when the point has a default look:
    // point 2 shows zs_penzai_1 for style 0 and zs_penzai_2 for style 1.
    const Case cases[] = {
        {1, false, 1, "zs_zhuozi_1"},
        {1, false, 2, "zs_zhuozi_2"},
        {1, false, 0, ""},
        {3, false, 2, "zs_huakuang_2"},
        {4, false, 1, "zs_deng_1"},
        // With a default look style 0 is the first picture and style k the next ones.
        {2, true, 0, "zs_penzai_1"},
        {2, true, 1, "zs_penzai_2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.point) + " style " + std::to_string(c.style));
        DecorWorld w(0);
        // The edit has to follow the construction of w, which clears and reloads the tables. For
        // the same reason it does not leak into the next case.
        if (c.defaultLook)
            DataManager::Instance().decorationMissonDic[2].describeId = {0, 103, 104};
        DecorateController& d = w.deco();
        // Style 0 is not one to own, so those cases unlock style 1 instead and then put style 0 on
        // the point.
        d.SaveSceneUnlockData(c.point, std::max(c.style, 1), 1);
        d.SaveSceneStateData(c.point, c.style);
        DecorateScenePoint* p = d.GetPoint(c.point);
        EXPECT_EQ(p->FirstSprite(), c.sprite);
        // The colliders follow the picture, not the style number: style 0 leaves them off on bare
        // point 1 but on where a default look is shown. The std::string makes this a comparison of
        // text, not of pointers.
        EXPECT_EQ(CollidersOn(*p), std::string(c.sprite) != "");
        // The record's list counts from 0, so point 3 is found at index 2.
        EXPECT_EQ(w.record().SceneDecorateData[c.point - 1], c.style);
        for (int other = 1; other <= d.PointCount(); ++other) {
            if (other != c.point) {
                EXPECT_TRUE(d.GetPoint(other)->EmptySprite()) << other;
            }
        }
    }
}

TEST(DecorationGroups, OwningEveryStyleEndsTheMissionsAndTheLastGroupStays) {
    for (const Hall& h : kHalls) {
        SCOPED_TRACE(h.restaurant);
        DecorWorld w(h.restaurant);
        DecorateController& d = w.deco();
        const auto& groups = DataManager::Instance().decorationGroupDic;
        const auto& missions = DataManager::Instance().decorationMissonDic;
        EXPECT_TRUE(d.HasNewDecorateMission());
        // Every style of the group's points owned: nothing left to do in it.
        for (int id : groups.at(d.GetDecorateGroup()).decorateItemId)
            for (int k : {1, 2}) d.SaveSceneUnlockData(missions.at(id).positionId, k, 1);
        EXPECT_FALSE(d.HasNewDecorateMission());
        d.SaveDecorateGroup();
        EXPECT_EQ(d.GetDecorateGroup(), h.firstGroup + 1);
        EXPECT_TRUE(d.HasNewDecorateMission()) << "the next group's points are new";
        // Runs three calls past the end. In restaurant 0, g goes from 2 to 16, which is 15 calls,
        // while 12 are enough to get from group 2 to group 14. Without a stop at the last group
        // the hall would run into group 15, which belongs to restaurant 1.
        for (int g = h.firstGroup + 1; g < h.lastGroup + 3; ++g) d.SaveDecorateGroup();
        EXPECT_EQ(d.GetDecorateGroup(), h.lastGroup);
        EXPECT_EQ(w.record().m_DecorateGroup.at(h.restaurant), h.lastGroup);
    }
}

}  // namespace
}  // namespace ct::testing
