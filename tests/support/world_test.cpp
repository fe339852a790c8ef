/*
 * Turns errors left in the log into test failures and builds the messages for comparisons.
 */
#include "support/world_test.h"

namespace tumbleyard {

ErrorFreeTest::~ErrorFreeTest() {
    if (!log.errors.empty()) ADD_FAILURE() << "Errors were logged:\n" << TakeErrors().substr(0, 2000);
}

std::string ErrorFreeTest::TakeErrors() {
    std::string all;
    // The exchange empties the log first, and the loop then runs over the old list, so errors once
    // taken are not reported again by the destructor.
    for (const std::string& error : std::exchange(log.errors, {})) all += error + '\n';
    return all;
}

testing::AssertionResult Near(Vec2 actual, Vec2 expected, float tolerance) {
    return testing::AssertionResult(Distance(actual, expected) <= tolerance)
           << "(" << actual.x << ", " << actual.y << ") against (" << expected.x << ", " << expected.y << ")";
}

testing::AssertionResult Mentions(const std::string& text, const std::string& part) {
    return testing::AssertionResult(text.find(part) != std::string::npos) << "'" << part << "' in: " << text;
}

}  // namespace tumbleyard
