// VALDOR_COUNT_US, the length of one count of the timed pauses and waits:
// a count whose pauses the clock cannot tell is damaged and ignored.
#include <gtest/gtest.h>

#include <cstdlib>

#include "case_names.h"
#include "harness.h"

namespace {

struct CountCase {
  const char* set;        // VALDOR_COUNT_US as the environment holds it
  long long microsEach;   // what a count then lasts
};

class CountSetting : public testing::TestWithParam<CountCase> {};

TEST_P(CountSetting, GivesTheLengthOfEveryPauseOrIsIgnored) {
  ::setenv("VALDOR_COUNT_US", GetParam().set, 1);
  const rt::Settings settings = rt::Settings::fromEnvironment();
  ::unsetenv("VALDOR_COUNT_US");
  // The programs' longest wait, run out; then a pause of as many counts.
  constexpr long long kCounts = 75371;
  test::Session s(test::KeyScript().idle(), settings);
  EXPECT_FALSE(s.runtime().waitCounts(kCounts));
  EXPECT_EQ(s.clock().now(), rt::Micros(kCounts * GetParam().microsEach));
  s.runtime().pause(kCounts);
  EXPECT_EQ(s.clock().now(), rt::Micros(2 * kCounts * GetParam().microsEach));
  EXPECT_EQ(s.runtime().settings().countMicros, GetParam().microsEach);
}

INSTANTIATE_TEST_SUITE_P(
    Values, CountSetting,
    testing::Values(CountCase{"250", 250}, CountCase{"1", 1}, CountCase{"0", 0}, CountCase{"-5", 0},
                    CountCase{"", 250}, CountCase{"fast", 250}, CountCase{"12x", 250},
                    CountCase{"60000000", 60000000},        // a minute a count
                    CountCase{"2305843009", 2305843009},    // the longest: 38 minutes a count
                    CountCase{"2305843010", 250},
                    CountCase{"9000000000000000", 250}, CountCase{"9223372036854775807", 250},
                    CountCase{"99999999999999999999", 250}),
    test::namedBy([](const CountCase& c) { return test::spelledOut(c.set); }));

}  // namespace
