#include "admin_fixture.h"

#include "admin_program.h"

namespace admintest {

namespace {
std::string fit(std::string_view s, std::size_t width) {
  std::string t(s.substr(0, width));
  t.resize(width, ' ');
  return t;
}
}  // namespace

std::string record(std::string_view status, std::string_view name, std::string_view id,
                   std::string_view finalGrade, const Grades& lessons, char filler) {
  std::string r = fit(status, 1) + fit(name, 35) + fit(id, 9) + fit(finalGrade, 3);
  for (const auto& g : lessons) r += fit(g, 3);
  r += filler;
  return r;
}

std::string emptySlot(char filler) { return record("&", "", "", "", Grades{}, filler); }

Grades chemicalWorkerGrades() {
  Grades g;
  g.fill(" 90");
  return g;
}

Grades managementGrades() {
  Grades g = chemicalWorkerGrades();
  for (int n : {4, 6, 9}) g[n - 1] = "999";
  return g;
}

Grades clericalGrades() {
  Grades g = chemicalWorkerGrades();
  for (int n : {2, 4, 5, 6, 9}) g[n - 1] = "999";
  return g;
}

std::string trainee(std::string_view name, std::string_view finalGrade, const Grades& lessons,
                    std::string_view id) {
  return record("!", name, id, finalGrade, lessons);
}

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

void AdminTest::writeCompany(std::string_view setupFlag, std::string_view city) {
  std::string r = fit(setupFlag, 1) + fit("ACME CHEMICAL COMPANY", 35) + fit("PLANT 2", 35) +
                  fit("100 MAIN STREET", 35) + fit(city, 20) + fit("IL", 2) + fit("62701", 15) + "xx";
  dir.write("CONFIG1.DAT", r);
}

void AdminTest::writeSetup(const Setup& s) {
  std::string r1 = fit(s.slotCount, 6) + fit(s.idNumbersInUse, 1);
  for (int k = 1; k <= 5; ++k) r1 += fit("CHEMICAL " + std::to_string(k), 30);
  r1 += fit("GOOD", 4) + "3" + fit(s.printerType, 6);
  r1 = fit(r1, 620);
  std::string r2 = fit(s.startCodes, 32) + fit("", 32 * 5) + fit(s.emphasisOn, 32) + fit(s.emphasisOff, 32);
  r2 = fit(r2, 620);
  dir.write("CONFIG2.DAT", r1 + r2);
}

void AdminTest::writeTrainees(const std::vector<std::string>& records) {
  std::string all;
  for (const auto& r : records) all += r;
  dir.write("CONFIG3.DAT", all);
}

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
  s.printer = dir.path() + "/PRINTER.OUT";
  s.dateOffsetDays = dateOffsetDays;
  return s;
}

test::Outcome AdminTest::run(test::KeyScript script, rt::Settings s, Hook onAsk) {
  session_.emplace(std::move(script), std::move(s));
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
