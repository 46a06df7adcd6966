// The session date: a date set by the trainee is kept as a number of days,
// whatever the host's time zone does in between, and an offset carried in
// from outside that would leave the years of the date entry is ignored.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>

#include "harness.h"

namespace {

// The host's time zone for the life of the object; the old one comes back.
class TimeZone {
 public:
  explicit TimeZone(const char* rule) {
    if (const char* old = std::getenv("TZ")) old_ = old;
    ::setenv("TZ", rule, 1);
    ::tzset();
  }
  ~TimeZone() {
    if (old_)
      ::setenv("TZ", old_->c_str(), 1);
    else
      ::unsetenv("TZ");
    ::tzset();
  }
  TimeZone(const TimeZone&) = delete;
  TimeZone& operator=(const TimeZone&) = delete;

 private:
  std::optional<std::string> old_;
};

std::time_t localTime(int year, int month, int day, int hour, int minute) {
  std::tm tm{};
  tm.tm_year = year - 1900;
  tm.tm_mon = month - 1;
  tm.tm_mday = day;
  tm.tm_hour = hour;
  tm.tm_min = minute;
  tm.tm_isdst = -1;
  return std::mktime(&tm);
}

// Zones given as rules, so that no zone database is needed.
constexpr const char* kNewZealand = "NZST-12NZDT-13,M10.1.0,M3.3.0";  // summer time October to March
constexpr const char* kUsEastern = "EST5EDT,M4.1.0,M10.5.0";          // summer time April to October

struct ZoneCase {
  const char* what;
  const char* zone;
  int host[5];  // the host's local time: year, month, day, hour, minute
  const char* typed;
  const char* shown;
};

void PrintTo(const ZoneCase& c, std::ostream* os) { *os << c.what; }

class DateAcrossSummerTime : public testing::TestWithParam<ZoneCase> {};

TEST_P(DateAcrossSummerTime, ShowsTheDayThatWasSet) {
  const ZoneCase& c = GetParam();
  TimeZone zone(c.zone);
  rt::VirtualClock clock(localTime(c.host[0], c.host[1], c.host[2], c.host[3], c.host[4]));
  test::HeadlessDisplay display(clock);
  rt::Runtime runtime(display, clock, test::Session::quickSettings());
  int code = 0;
  runtime.onError([&](int e) {
    code = e;
    return rt::ErrorAction::Retry;
  });
  runtime.setDate(c.typed);
  EXPECT_EQ(code, 0);
  EXPECT_EQ(runtime.date(), c.shown);
  // Twenty minutes on, the day is still the one set.
  clock.advance(std::chrono::minutes(20));
  EXPECT_EQ(runtime.date(), c.shown);
}

INSTANTIATE_TEST_SUITE_P(
    Zones, DateAcrossSummerTime,
    testing::Values(
        ZoneCase{"far east, from winter into summer", kNewZealand, {1994, 4, 25, 10, 0}, "01/01/95", "01-01-1995"},
        ZoneCase{"far east, from summer into winter", kNewZealand, {1995, 1, 1, 10, 0}, "04/25/95", "04-25-1995"},
        ZoneCase{"far east, the day summer time starts", kNewZealand, {1994, 9, 1, 12, 0}, "10/02/94", "10-02-1994"},
        ZoneCase{"west, late in the evening, into summer", kUsEastern, {1994, 3, 1, 23, 30}, "04/25/94", "04-25-1994"},
        ZoneCase{"west, after midnight, out of summer", kUsEastern, {1994, 10, 15, 0, 30}, "12/25/94", "12-25-1994"},
        ZoneCase{"west, late on the night summer time ended, a day back", kUsEastern, {1994, 10, 30, 23, 30},
                 "10-29-1994", "10-29-1994"}),
    [](const auto& paramInfo) {
      std::string name = paramInfo.param.what;
      for (char& ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
      return name;
    });

TEST(DateAcrossSummerTime, AllowsTheDateEntryAllItsYearsInAFarEasternZone) {
  TimeZone zone(kNewZealand);
  rt::VirtualClock clock(localTime(1994, 4, 25, 10, 0));
  test::HeadlessDisplay display(clock);
  rt::Runtime runtime(display, clock, test::Session::quickSettings());
  for (const auto& [typed, shown] : {std::pair{"01/01/80", "01-01-1980"}, std::pair{"12/31/2099", "12-31-2099"},
                                     std::pair{"02/29/2096", "02-29-2096"}}) {
    runtime.setDate(typed);
    EXPECT_EQ(runtime.date(), shown) << typed;
  }
}

// ---- an offset carried in from the program before

struct OffsetCase {
  const char* carried;  // VALDOR_DATE_OFFSET as the environment holds it
  const char* shown;    // the host's day is 04-25-1994
};

void PrintTo(const OffsetCase& c, std::ostream* os) { *os << c.carried; }

class CarriedOffset : public testing::TestWithParam<OffsetCase> {};

TEST_P(CarriedOffset, GivesADateOfTheEntrysYearsOrIsIgnored) {
  ::setenv("VALDOR_DATE_OFFSET", GetParam().carried, 1);
  const rt::Settings settings = rt::Settings::fromEnvironment();
  ::unsetenv("VALDOR_DATE_OFFSET");
  test::Session s({}, settings);
  EXPECT_EQ(s.runtime().date(), GetParam().shown);
  // A date set afterwards is kept as ever.
  s.runtime().setDate("12/31/99");
  EXPECT_EQ(s.runtime().date(), "12-31-1999");
  ::unsetenv("VALDOR_DATE_OFFSET");
}

INSTANTIATE_TEST_SUITE_P(Offsets, CarriedOffset,
                         testing::Values(OffsetCase{"0", "04-25-1994"}, OffsetCase{"365", "04-25-1995"},
                                         OffsetCase{"-5228", "01-01-1980"}, OffsetCase{"-5229", "04-25-1994"},
                                         OffsetCase{"38601", "12-31-2099"}, OffsetCase{"38602", "04-25-1994"},
                                         OffsetCase{"100000000", "04-25-1994"},
                                         OffsetCase{"-100000000", "04-25-1994"},
                                         OffsetCase{"9223372036854775807", "04-25-1994"},
                                         OffsetCase{"-9223372036854775808", "04-25-1994"},
                                         OffsetCase{"99999999999999999999", "04-25-1994"}),
                         [](const auto& paramInfo) {
                           std::string name = paramInfo.param.carried;
                           if (name[0] == '-') name = "minus" + name.substr(1);
                           return name;
                         });

}  // namespace
