// The sample skeleton of the animation tests (tests/data/anim/box.json).
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/anim/SkeletonData.h"
#include "engine/io/File.h"

namespace animtest {

inline std::string DataDir() {
    // CT_TEST_DATA_DIR must be defined when the tests are compiled.
    return std::string(CT_TEST_DATA_DIR) + "/anim";
}

inline std::shared_ptr<const eng::SkeletonData> LoadBox() {
    auto text = eng::File::ReadAll(DataDir() + "/box.json");
    // The checks don't stop the test: a missing file is parsed as empty text, and the caller may
    // receive null.
    EXPECT_TRUE(text.has_value());
    auto data = eng::ParseSkeletonData(text.value_or(""), "box");
    EXPECT_NE(data, nullptr);
    return data;
}

}  // namespace animtest
