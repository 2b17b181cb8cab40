// Login counting across starts on different days, and the device record's start-up refresh.
#include <gtest/gtest.h>

#include <vector>

#include "game/save/SaveTestSupport.h"

namespace ct::testing {
namespace {

// Replays a series of game starts at chosen March 2026 dates and checks the login counters each
// leaves behind. Every start builds a fresh World over the test's folder, so a run knows of
// earlier ones through the saved files, and a test must save before starting again. The second
// fixture hooks the settings callbacks instead, to see what a start hands to them and when.
eng::DateTime Day(int d, int hour = 9) {
    return eng::DateTime::FromParts(2026, 3, d, hour, 0, 0);
}

class LoginDays : public SaveTest {
  protected:
    // A start on that date, then the save a run makes before it ends.
    DB& StartAndSave(eng::DateTime at) {
        DB& db = Start(at);
        db.saveUser("update", true);
        UserData::inst()->saveuserData("update");
        return db;
    }
};

TEST_F(LoginDays, StreakAndDayCountFollowTheCalendarDays) {
    struct Step {
        int day;
        // The streak drops to 0, not 1, after a gap: 11 gives 2, 13 gives 0, 14 gives 1. The day
        // counts keep rising regardless.
        int link, dayCount, loginDays;
        bool passDay;
    };
    const Step steps[] = {
        {10, 1, 1, 1, false},                        // new player: today is already the last day
        {11, 2, 2, 2, true},  {11, 2, 2, 2, false},  // a second start on the same day
        {13, 0, 3, 3, true},                         // a day was skipped
        {14, 1, 4, 4, true},
    };
    int starts = 0;
    for (const Step& s : steps) {
        // The hour grows with each start (8, 9, 10...), so the second start on day 11 is later
        // than the first yet still the same day.
        DB& db = StartAndSave(Day(s.day, 8 + starts));
        ++starts;
        UserData& d = *UserData::inst();
        SCOPED_TRACE("start on day " + std::to_string(s.day));
        EXPECT_EQ(d.logindaylink(), s.link);
        EXPECT_EQ(d.logindaycount(), s.dayCount);
        EXPECT_EQ(db.user->logindays(), s.loginDays);
        EXPECT_EQ(d.passDay(), s.passDay);
        EXPECT_EQ(d.DayPrizeWhell(), s.passDay);
        EXPECT_EQ(d.loginnum(), starts);
        EXPECT_EQ(db.user->logintimes(), starts + 1);
    }
}

TEST_F(LoginDays, ADayChangesAtLocalMidnight) {
    // 23:59, one minute before the next start. On the UTC+8 test device both moments fall on 10
    // March in UTC (15:59 and 16:00), so counting by UTC dates would miss the change.
    StartAndSave(Day(10, 23).AddMinutes(59));
    EXPECT_FALSE(UserData::inst()->passDay());
    StartAndSave(Day(11, 0));
    EXPECT_TRUE(UserData::inst()->passDay());
}

TEST_F(LoginDays, AClockMovedBackChangesNoDayUntilItPassesTheLastDayAgain) {
    StartAndSave(Day(10));
    StartAndSave(Day(12));
    // The last day must stay 12 here. If this start lowered it to 11, the next one on day 12 would
    // count as a new day.
    StartAndSave(Day(11));
    EXPECT_FALSE(UserData::inst()->passDay());
    EXPECT_EQ(UserData::inst()->logindaycount(), 2);
    StartAndSave(Day(12, 20));
    EXPECT_FALSE(UserData::inst()->passDay());
    StartAndSave(Day(13));
    EXPECT_TRUE(UserData::inst()->passDay());
    // Day 12 had reset the streak to 0 by skipping 11, and 13 directly follows 12.
    EXPECT_EQ(UserData::inst()->logindaylink(), 1);
    EXPECT_EQ(UserData::inst()->logindaycount(), 3);
}

TEST_F(LoginDays, ARecreatedPlayerRecordIsRaisedToTheDevicesDayCount) {
    StartAndSave(Day(10));
    StartAndSave(Day(11));
    StartAndSave(Day(12));
    ASSERT_EQ(UserData::inst()->logindaycount(), 3);
    eng::File::Remove(UserFile());  // the player file is lost; the device file stays
    DB& db = StartAndSave(Day(12, 15));
    EXPECT_TRUE(db.user->isNewUser());
    // A new record alone would have 1, as on a first start; the 3 comes from the device record.
    EXPECT_EQ(db.user->logindays(), 3);
}

class Refresh : public SaveTest {
  protected:
    SaveSettings Settings() override {
        SaveSettings s = SaveTest::Settings();
        s.setQualityLevel = [this](int q) { qualities.push_back(q); };
        s.assignExperiments = [this](UserData& d) {
            experimentsSawPassDay = d.passDay();
            d.ABTestData()["ConfigAB"] = 1;
        };
        return s;
    }
    // Belongs to the fixture, not the World, so it collects calls across starts: still {0} after
    // the second start means that start made no call.
    std::vector<int> qualities;
    bool experimentsSawPassDay = false;
};

TEST_F(Refresh, ALowMemoryDeviceGetsLowQualityAtOnce) {
    Start(Day(10), /*memLite=*/true);
    EXPECT_EQ(UserData::inst()->setupQuality(), 0);
    EXPECT_EQ(qualities, std::vector<int>{0});
    Start(Day(10), /*memLite=*/false);
    EXPECT_EQ(UserData::inst()->setupQuality(), 1);
    EXPECT_EQ(qualities, std::vector<int>{0});
}

TEST_F(Refresh, ExperimentsAreAssignedAfterTheDayChange) {
    Start(Day(10));
    UserData::inst()->saveuserData("update");
    Start(Day(11));
    // The callback overwrites this on each start with what it sees at that moment, so true
    // requires the day change to be settled before the call.
    EXPECT_TRUE(experimentsSawPassDay);
    EXPECT_EQ(UserData::inst()->ABTestData().at("ConfigAB"), 1);
}

}  // namespace
}  // namespace ct::testing
