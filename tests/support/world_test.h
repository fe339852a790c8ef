#pragma once

#include <gtest/gtest.h>

#include "platform/base/log.h"
#include "support/test_world.h"

namespace tumbleyard {

// Fails the test for every logged error that it did not take. It outlives the world, so the world's end counts too.
class ErrorFreeTest : public testing::Test {
protected:
    ~ErrorFreeTest() override;

    // The errors logged so far, one a line; they no longer fail the test.
    std::string TakeErrors();

    LogCapture log;
};

// The fixture of most tests. For the game's classes and services, pass RegisterGameTypes and call
// `scenes.BuildProject()`.
class WorldTest : public ErrorFreeTest, public TestWorld {
protected:
    using TestWorld::Run;
    using TestWorld::TestWorld;
};

// For EXPECT_TRUE, with a message that shows both sides.
testing::AssertionResult Near(Vec2 actual, Vec2 expected, float tolerance = 1e-3f);
testing::AssertionResult Mentions(const std::string& text, const std::string& part);

}  // namespace tumbleyard
