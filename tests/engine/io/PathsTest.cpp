/*
 * Checks how the data and asset folders are chosen from the environment, the setters and the
 * defaults. ScopedEnv changes a variable for one block and restores it at the end, so nested
 * scopes undo themselves in reverse order and later tests see the original environment. The
 * environment belongs to the whole process, so these tests must not run side by side in threads.
 */
#include "engine/io/Paths.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace {

// Sets or unsets one environment variable for a scope and puts the old value back after.
class ScopedEnv {
  public:
    // The old value is copied before setenv, because the pointer from getenv may not survive the
    // change.
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        if (value)
            ::setenv(name, value, 1);
        else
            ::unsetenv(name);
    }
    ~ScopedEnv() {
        if (old_)
            ::setenv(name_, old_->c_str(), 1);
        else
            ::unsetenv(name_);
    }

  private:
    // Just the pointer is kept, so the name must outlive the object; the string literals used here
    // do.
    const char* name_;
    // Without a value the variable was unset, which differs from being set to an empty string, and
    // the destructor restores either state.
    std::optional<std::string> old_;
};

TEST(Paths, PersistentDataFollowsXdgDataHomeThenHome) {
    ScopedEnv home("HOME", "/home/cook");
    {
        ScopedEnv xdg("XDG_DATA_HOME", "/data/xdg");
        EXPECT_EQ(eng::Paths().persistentDataPath(), "/data/xdg/countertop");
    }
    {
        ScopedEnv xdg("XDG_DATA_HOME", nullptr);
        EXPECT_EQ(eng::Paths().persistentDataPath(), "/home/cook/.local/share/countertop");
    }
    {
        ScopedEnv xdg("XDG_DATA_HOME", "");  // empty counts as unset
        EXPECT_EQ(eng::Paths().persistentDataPath(), "/home/cook/.local/share/countertop");
    }
    {
        ScopedEnv xdg("XDG_DATA_HOME", "relative/dir");  // XDG says: ignore relative paths
        EXPECT_EQ(eng::Paths().persistentDataPath(), "/home/cook/.local/share/countertop");
    }
}

TEST(Paths, WithoutHomeTheAccountsHomeFolderIsUsed) {
    ScopedEnv xdg("XDG_DATA_HOME", nullptr);
    ScopedEnv home("HOME", nullptr);
    std::string p = eng::Paths().persistentDataPath();
    // The account's home folder differs between machines, so only the end of the path can be
    // checked.
    EXPECT_NE(p.find("/.local/share/countertop"), std::string::npos) << p;
}

TEST(Paths, SettersOverrideAndEmptyRestoresTheDefault) {
    ScopedEnv xdg("XDG_DATA_HOME", "/data/xdg");
    eng::Paths paths;
    EXPECT_EQ(paths.streamingAssetsPath(), CT_BINARY_DIR "/assets");
    paths.SetPersistentDataPath("/tmp/ct-data");
    // The trailing slash must not lead to a double one when StreamingAsset joins the paths below.
    paths.SetStreamingAssetsPath("/opt/ct/assets/");
    EXPECT_EQ(paths.PersistentFile("gamedb/user.json"), "/tmp/ct-data/gamedb/user.json");
    EXPECT_EQ(paths.StreamingAsset("builtin/game.json"), "/opt/ct/assets/builtin/game.json");
    paths.SetPersistentDataPath("");
    paths.SetStreamingAssetsPath("");
    EXPECT_EQ(paths.persistentDataPath(), "/data/xdg/countertop");
    EXPECT_EQ(paths.streamingAssetsPath(), CT_BINARY_DIR "/assets");
}

}  // namespace
