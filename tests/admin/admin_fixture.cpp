/*
 * Drives the administration program with scripted keys over data files built in a scratch
 * directory. The constructor leaves a usable installation, and a test then rewrites just the files
 * it varies before calling run(). Each run replaces the session, so screens, beeps and counts
 * describe the latest run, and none may be queried before the first one.
 */
#include "admin_fixture.h"

#include "admin_program.h"
#include "records.h"

namespace admintest {

namespace {
// Every lesson the job class takes graded " 90", the others marked "999".
Grades gradesOf(char jobClass) {
  Grades g;
  // Lessons count from 1 and the array from 0: lesson 10 lands in g[9].
  for (int n = 1; n <= 10; ++n) g[n - 1] = valdor::lessonNotRequired(jobClass, n) ? "999" : " 90";
  return g;
}
}  // namespace

std::string record(std::string_view status, std::string_view name, std::string_view id,
                   std::string_view finalGrade, const Grades& lessons, char filler) {
  return test::traineeRecord(
      {std::string(status), std::string(name), std::string(id), std::string(finalGrade), lessons, filler});
}

std::string emptySlot(char filler) { return record("&", "", "", "", Grades{}, filler); }

Grades chemicalWorkerGrades() { return gradesOf('W'); }
Grades managementGrades() { return gradesOf('M'); }
Grades clericalGrades() { return gradesOf('C'); }

std::string trainee(std::string_view name, std::string_view finalGrade, const Grades& lessons,
                    std::string_view id) {
  return record("!", name, id, finalGrade, lessons);
}

// One byte replaces one byte, so lengths and column positions in expected printouts still hold.
std::string readable(std::string bytes) {
  for (char& c : bytes)
    if (c == '\x1B') c = '~';
  return bytes;
}

AdminTest::AdminTest() {
  writeCompany("Y");
  writeSetup(Setup{});
  writeTrainees({trainee("JOHN SMITH"), emptySlot(), emptySlot()});
  dir.program("VLD");
}

// No city keeps the default one, while an empty string writes an empty city.
void AdminTest::writeCompany(std::string_view setupFlag, std::optional<std::string_view> city) {
  test::Installation inst;
  inst.setupFlag = setupFlag;
  if (city) inst.city = *city;
  dir.write("CONFIG1.DAT", inst.companyFile());
}

// Starts from a fresh installation, so values from an earlier call do not carry over.
void AdminTest::writeSetup(const Setup& s) {
  test::Installation inst;
  inst.slotCount = s.slotCount;
  inst.idNumbersInUse = s.idNumbersInUse;
  inst.printerType = s.printerType;
  inst.startCodes = s.startCodes;
  inst.emphasisOn = s.emphasisOn;
  inst.emphasisOff = s.emphasisOff;
  dir.write("CONFIG2.DAT", inst.setupFile());
}

void AdminTest::writeTrainees(const std::vector<std::string>& records) { test::writeTrainees(dir, records); }

// Splits at CR LF only, and marks an unterminated rest: "A\r\nB" gives "A" and "B<no line end>".
std::vector<std::string> AdminTest::printedLines() const {
  std::vector<std::string> lines;
  const std::string all = printed();
  std::size_t start = 0;
  for (;;) {
    const std::size_t end = all.find("\r\n", start);
    if (end == std::string::npos) break;
    lines.push_back(all.substr(start, end - start));
    start = end + 2;
  }
  if (start < all.size()) lines.push_back(all.substr(start) + "<no line end>");
  return lines;
}

rt::Settings AdminTest::settings(long dateOffsetDays) const {
  rt::Settings s = test::Session::quickSettings();
  // The same file that printed() reads back.
  s.printer = dir.path() + "/PRINTER.OUT";
  s.dateOffsetDays = dateOffsetDays;
  return s;
}

test::Outcome AdminTest::run(test::KeyScript script, rt::Settings s, Hook onAsk) {
  session_.emplace(std::move(script), std::move(s));
  // Must precede the run, since anyShown() searches the recorded screens.
  session_->display().record(true);
  if (onAsk) session_->display().onAsk(std::move(onAsk));
  return session_->run([](rt::Runtime& rt) { valdor::RunAdmin(rt); });
}

bool AdminTest::anyShown(const std::function<bool(const rt::Screen&)>& test) const {
  for (const rt::Screen& shown : session_->display().shownScreens())
    if (test(shown)) return true;
  return false;
}

}  // namespace admintest
