/*
 * Starts the runtime with missing, empty or sceneless content and checks the message of the
 * exception it throws. Temporary folders stand in for the content and data folders, so a test
 * leaves nothing behind.
 */
#include "platform/runtime/runtime.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/services/files.h"

namespace tumbleyard {
namespace {

using testing::HasSubstr;

std::string FailureOf(const std::function<void()>& run) {
    try {
        run();
    } catch (const std::runtime_error& error) {
        return error.what();
    }
    // Returned as text so that a start which wrongly succeeds fails the comparison with a readable
    // message. Exceptions other than runtime errors pass through.
    return "no failure";
}

TEST(Runtime, WithoutItsContentItStopsAndSaysWhereItLooked) {
    const TemporaryFolder data;
    const TemporaryFolder empty;
    const std::string missing = data.Path() + "/content";
    const auto start = [&](std::vector<std::string> folders) {
        return FailureOf([&] { Runtime({.contentFolders = std::move(folders), .dataFolder = data.Path()}); });
    };

    EXPECT_EQ(start({missing}), "The game's content is missing: " + missing + " does not exist");
    EXPECT_EQ(start({empty.Path(), missing}), "The game's content is missing: " + empty.Path() +
                                                  " has no project.yaml; " + missing + " does not exist");
    EXPECT_THAT(start({}), HasSubstr("no folder was given"));
}

TEST(Runtime, AProjectWithNoSceneDoesNotLaunchIntoNothing) {
    const TemporaryFolder data;
    const TemporaryFolder content;
    // An empty mapping is enough for the constructor, so the lack of a scene comes to light at
    // launch.
    WriteFileSafely(content.Path() + "/project.yaml", "{}");
    Runtime runtime({.contentFolders = {content.Path()}, .dataFolder = data.Path()});
    EXPECT_THAT(FailureOf([&] { runtime.Launch(); }), HasSubstr("lists no scene to open"));
}

}  // namespace
}  // namespace tumbleyard
