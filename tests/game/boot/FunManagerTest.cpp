// The clock manager: when the auto-save writes, what focus loss writes, and the server clock.
#include <gtest/gtest.h>

#include <vector>

#include "engine/io/File.h"
#include "game/boot/FunManager.h"
#include "game/config/configJson.h"
#include "game/save/SaveTestSupport.h"

namespace ct::testing {
namespace {

const eng::DateTime kDay = eng::DateTime::FromParts(2026, 3, 10, 9, 0, 0);

class FunManagerTest : public SaveTest {
  protected:
    // Steps until game time `until`, marking both records changed before each frame, and
    // returns the game times of the frames that wrote them.
    std::vector<double> SaveTimes(double until, int maxFrames = 20000) {
        std::vector<double> saves;
        for (int i = 0; i < maxFrames && world().clock().time() < until; ++i) {
            UserData::inst()->set_needsave(true);
            DB::inst()->user->set_needsave(true);
            world().Step();
            const bool deviceSaved = !UserData::inst()->needsave();
            EXPECT_EQ(deviceSaved, !DB::inst()->user->needsave()) << world().clock().time();
            if (deviceSaved) saves.push_back(world().clock().time());
        }
        return saves;
    }
};

TEST_F(FunManagerTest, FirstSaveAfterTenSecondsThenEveryConfiguredInterval) {
    Start(kDay);
    configJson::gAutoSaveTime() = 30;  // what a configuration with saveTime 30 sets
    FunManager* fm = FunManager::Instance();
    ASSERT_NE(fm, nullptr);
    std::vector<double> saves = SaveTimes(75);
    ASSERT_EQ(saves.size(), 3u);
    const double expected[] = {10, 40, 70};
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(saves[i], expected[i], 0.1) << i;
    EXPECT_TRUE(fm->firstUpdateTime);
    EXPECT_FLOAT_EQ(fm->AutoTime, 30);
    EXPECT_TRUE(eng::File::Exists(DeviceFile()));
}

TEST_F(FunManagerTest, PauseHoldsTheAutoSaveButFocusLossStillWrites) {
    Start(kDay);
    FunManager::Instance();
    world().clock().SetTimeScale(0);
    EXPECT_TRUE(SaveTimes(1e9, 30 * 60).empty());  // half a minute of frames, game time frozen
    EXPECT_FALSE(eng::File::Exists(DeviceFile()));

    UserData::inst()->set_needsave(false);  // even unchanged, the device record is written
    DB::inst()->user->set_needsave(true);
    world().SetFocus(false);
    EXPECT_TRUE(eng::File::Exists(DeviceFile()));
    EXPECT_FALSE(DB::inst()->user->needsave());

    // Gaining focus writes nothing.
    UserData::inst()->set_needsave(true);
    world().SetFocus(true);
    EXPECT_TRUE(UserData::inst()->needsave());

    world().clock().SetTimeScale(1);
    EXPECT_EQ(SaveTimes(11).size(), 1u);
}

TEST_F(FunManagerTest, NothingIsWrittenBeforeTheDeviceRecordExists) {
    NewRun(kDay);  // the database exists, start-up has not loaded the records yet
    FunManager::Instance();
    world().RunSeconds(12);
    world().SetFocus(false);
    EXPECT_TRUE(eng::File::List(SaveDir()).empty());

    eng::World bare({.echoLog = false});  // no save database at all
    eng::WorldScope scope(bare);
    FunManager::Instance();
    bare.RunSeconds(12);
    bare.SetFocus(false);
    EXPECT_TRUE(eng::File::List(SaveDir()).empty());
}

TEST(ServerClock, RunsOnTheTickCounterFromTheAnchor) {
    eng::World w({.echoLog = false});
    w.deviceClock().SetNow(kDay);
    FunManager* fm = FunManager::Instance();
    EXPECT_EQ(fm->GetServerDateTime(), kDay);  // no anchor: the device clock

    const eng::DateTime server = eng::DateTime::FromParts(2026, 3, 10, 1, 0, 0);
    w.RunSeconds(1);
    fm->SetServerTime(1, server);
    EXPECT_TRUE(fm->servertimegeted);
    EXPECT_EQ(fm->TimeType(), 1);
    w.clock().SetTimeScale(0);  // the tick counter is real time: a pause does not stop it
    w.RunSeconds(2.5);
    EXPECT_NEAR(fm->GetServerDateTime().SecondsSince(server), 2.5, 0.02);

    // The counter wraps past its 32-bit end: the difference still counts forward.
    w.Step(2147483.0 - w.clock().unscaledTime());
    fm->SetServerTime(0, server);
    w.Step(1.0);
    EXPECT_LT(fm->SystemTickCount(), 0);
    EXPECT_NEAR(fm->GetServerDateTime().SecondsSince(server), 1.0, 0.002);
    EXPECT_EQ(fm->TimeType(), 0);

    // A counter behind the anchor is no time: the device clock, and an error line.
    fm->_serverBeginTickCount = fm->SystemTickCount() + 5000;
    EXPECT_EQ(fm->GetServerDateTime(), w.deviceClock().Now());
    EXPECT_TRUE(w.Logs().Contains("时间出现错误:"));
}

}  // namespace
}  // namespace ct::testing
