#include "runtime.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "drives.h"
#include "picture.h"
#include "text.h"

namespace rt {

namespace {
constexpr Micros kPollWait{2000};
constexpr Micros kKeyWait{200000};

using std::chrono::day;
using std::chrono::days;
using std::chrono::month;
using std::chrono::sys_days;
using std::chrono::year;
using std::chrono::year_month_day;

// The longest pause or wait, in counts, that the run time takes (the
// programs' longest is 75371); a longer one is cut to it.
constexpr double kMostCounts = 1e6;
// The longest count whose longest pause the clocks, which count in
// nanoseconds, can still tell, with room to spare for their own reading
// (about 38 minutes a count).
constexpr long kLongestCountMicros = static_cast<long>(
    static_cast<double>(std::chrono::duration_cast<Micros>(std::chrono::nanoseconds::max() / 4).count()) / kMostCounts);

bool inSet(const std::set<std::uint8_t>& keys, Key k) {
  return k.isExtended() && keys.count(static_cast<std::uint8_t>(k.code)) != 0;
}

void setMember(std::set<std::uint8_t>& keys, Key k, bool on) {
  const auto code = static_cast<std::uint8_t>(k.code);
  if (on)
    keys.insert(code);
  else
    keys.erase(code);
}

// The years the date entry takes; a session date outside them is damaged.
constexpr year kFirstYear{1980};
constexpr year kLastYear{2099};

// The host's own date where it stands (its time zone applies).
year_month_day hostDate(std::time_t now) {
  std::tm tm{};
  localtime_r(&now, &tm);
  return year{tm.tm_year + 1900} / month{static_cast<unsigned>(tm.tm_mon + 1)} /
         day{static_cast<unsigned>(tm.tm_mday)};
}

bool inEntryYears(year_month_day d) { return d.year() >= kFirstYear && d.year() <= kLastYear; }

// An offset that takes the host's date into the years of the date entry.
bool usableOffset(long offsetDays, year_month_day host) {
  constexpr long kSpan = (static_cast<int>(kLastYear) - static_cast<int>(kFirstYear) + 1) * 366L;
  if (offsetDays < -kSpan || offsetDays > kSpan) return false;
  return inEntryYears(year_month_day{sys_days{host} + days{offsetDays}});
}

// Parses "m/d/yy", "mm-dd-yyyy" and the like; nullopt for anything else
// or an impossible date.
std::optional<year_month_day> parseDate(std::string_view text) {
  std::string s = trim(text);
  int part[3] = {0, 0, 0}, digits[3] = {0, 0, 0};
  int i = 0;
  for (char c : s) {
    if (c >= '0' && c <= '9') {
      if (digits[i] >= 4) return std::nullopt;
      part[i] = part[i] * 10 + (c - '0');
      ++digits[i];
    } else if ((c == '/' || c == '-') && i < 2 && digits[i] > 0) {
      ++i;
    } else {
      return std::nullopt;
    }
  }
  if (i != 2 || digits[0] > 2 || digits[1] > 2 || (digits[2] != 2 && digits[2] != 4)) return std::nullopt;
  int y = part[2];
  if (digits[2] == 2) y += y >= 80 ? 1900 : 2000;
  const year_month_day date = year{y} / month{static_cast<unsigned>(part[0])} / day{static_cast<unsigned>(part[1])};
  if (!date.ok() || !inEntryYears(date)) return std::nullopt;
  return date;
}
}  // namespace

Runtime::Runtime(Display& display, Clock& clock, Settings settings, Block incoming)
    : display_(display), clock_(clock), settings_(std::move(settings)), incoming_(std::move(incoming)),
      printer_(settings_) {
  // An offset carried in that leaves the years of the date entry is a
  // damaged value: the host's date stands instead.
  if (!usableOffset(settings_.dateOffsetDays, hostDate(clock_.wallNow()))) settings_.dateOffsetDays = 0;
  // So is a count too long for the pauses to be told on the clock: the
  // default count stands.
  if (settings_.countMicros > kLongestCountMicros) settings_.countMicros = Settings{}.countMicros;
}

Runtime::~Runtime() = default;

void Runtime::color(int a, int b, int c) {
  if (screen_.mode() == ScreenMode::Graphics320) {
    screen_.setGraphicsColors(a >= 0 ? a : screen_.graphicsBackground(), b >= 0 ? b : screen_.palette());
    return;
  }
  if (a >= 0) screen_.setForeground(a);
  if (b >= 0) screen_.setBackground(b);
  if (c >= 0) screen_.setBorder(c);
}

void Runtime::refresh() { presentIfChanged(); }

void Runtime::presentIfChanged() {
  if (screen_.version() != presented_) {
    display_.present(screen_);
    presented_ = screen_.version();
  }
}

std::optional<Key> Runtime::pull(Micros maxWait, bool asking) {
  const auto deadline = clock_.now() + maxWait;
  for (;;) {
    auto k = display_.readKey(maxWait, asking);
    if (!k) return k;
    // A silenced key produces nothing. On the error screen a trapped key is
    // a key like any other: the error routine decides how the program goes
    // on. During an unbroken step a trapped key is held and raised after it.
    if (!inSet(silenced_, *k)) {
      if (inHandler_ || !inSet(traps_, *k)) return k;
      if (!trapHolds_) throw KeyTrap{*k};
      if (!heldTrap_) heldTrap_ = *k;
    }
    // Nothing arrived: wait on for the time that is left.
    maxWait = std::max(Micros{0}, std::chrono::duration_cast<Micros>(deadline - clock_.now()));
  }
}

// ---- keyboard

// The keys typed ahead come first; a key typed while the program reads
// the keyboard goes to it at once, so that a line sent to the terminal in
// one piece (a pasted name) is taken whole.
std::optional<Key> Runtime::typedAhead() {
  if (queue_.empty()) return std::nullopt;
  const Key k = queue_.front();
  queue_.pop_front();
  return k;
}

// A key typed while the program does not read the keyboard (in a pause)
// waits in the type-ahead; beyond its room the key is refused with the bell.
void Runtime::store(Key key) {
  if (queue_.size() >= kTypeAheadKeys) {
    display_.beep();
    return;
  }
  queue_.push_back(key);
}

std::optional<Key> Runtime::inkey() {
  presentIfChanged();
  if (auto k = typedAhead()) return k;
  return pull(kPollWait, true);
}

Key Runtime::waitKey() {
  for (;;) {
    presentIfChanged();
    if (auto k = typedAhead()) return *k;
    if (auto k = pull(kKeyWait, true)) return *k;
  }
}

void Runtime::waitSpace() {
  while (!waitKey().is(' ')) {
  }
}

std::string Runtime::lineInput(std::string_view prompt, bool questionMark, int maxLength) {
  screen_.write(prompt, false);
  if (questionMark) screen_.write("? ", false);
  const int startCol = screen_.col();
  const int capacity = std::max(0, screen_.columns() - startCol);
  const int limit = maxLength >= 0 ? std::min(maxLength, capacity) : capacity;
  std::string line;
  screen_.setCursorVisible(true);
  struct HideCursor {
    Screen& s;
    ~HideCursor() { s.setCursorVisible(false); }
  } hide{screen_};
  for (;;) {
    const Key k = waitKey();
    if (!k.isChar()) continue;
    if (k.ch == kEnter) break;
    if (k.ch == kBackspace || k.ch == 127) {
      if (!line.empty()) {
        line.pop_back();
        screen_.locate(screen_.row(), startCol + static_cast<int>(line.size()));
        screen_.write(" ", false);
        screen_.locate(screen_.row(), startCol + static_cast<int>(line.size()));
      }
      continue;
    }
    if (k.ch < 32 || k.ch == 127) continue;
    if (static_cast<int>(line.size()) >= limit) continue;
    line += static_cast<char>(k.ch);
    screen_.write(std::string(1, static_cast<char>(k.ch)), false);
  }
  screen_.write("", true);
  return trim(line);
}

void Runtime::flushKeyboard() {
  queue_.clear();
  while (pull(Micros{0}, false)) {
  }
}

void Runtime::trap(Key key, bool on) { setMember(traps_, key, on); }
void Runtime::silence(Key key, bool on) { setMember(silenced_, key, on); }

// ---- delays

Micros Runtime::countsToMicros(double counts) const {
  if (!(counts > 0)) return Micros{0};
  return Micros{static_cast<long long>(std::min(counts, kMostCounts) * static_cast<double>(settings_.countMicros))};
}

void Runtime::pause(double counts) {
  presentIfChanged();
  const auto deadline = clock_.now() + countsToMicros(counts);
  for (;;) {
    const auto left = std::chrono::duration_cast<Micros>(deadline - clock_.now());
    if (left.count() <= 0) break;
    if (auto k = pull(left, false)) store(*k);
  }
}

std::optional<Key> Runtime::waitCounts(double counts) {
  presentIfChanged();
  const auto deadline = clock_.now() + countsToMicros(counts);
  for (;;) {
    if (auto k = typedAhead()) return k;
    const auto left = std::chrono::duration_cast<Micros>(deadline - clock_.now());
    if (left.count() <= 0) return std::nullopt;
    if (auto k = pull(left, true)) return k;
  }
}

// ---- sound

void Runtime::beep() { display_.beep(); }

// ---- date, time, random numbers

std::string Runtime::date() const {
  const year_month_day d{sys_days{hostDate(clock_.wallNow())} + days{settings_.dateOffsetDays}};
  char buf[40];  // room for any int in each field
  std::snprintf(buf, sizeof buf, "%02u-%02u-%04d", static_cast<unsigned>(d.month()),
                static_cast<unsigned>(d.day()), static_cast<int>(d.year()));
  return buf;
}

void Runtime::setDate(std::string_view text) {
  guard([&] {
    const auto date = parseDate(text);
    if (!date) throw RuntimeError(err::IllegalFunctionCall, "impossible date " + std::string(text));
    settings_.dateOffsetDays = (sys_days{*date} - sys_days{hostDate(clock_.wallNow())}).count();
    ::setenv("VALDOR_DATE_OFFSET", std::to_string(settings_.dateOffsetDays).c_str(), 1);
  });
}

std::string Runtime::timeOfDay() const {
  const std::time_t t = clock_.wallNow();
  std::tm tm{};
  localtime_r(&t, &tm);
  char buf[40];  // room for any int in each field
  std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", tm.tm_hour, tm.tm_min, tm.tm_sec);
  return buf;
}

void Runtime::randomize(double seed) {
  const auto s = static_cast<std::uint32_t>(static_cast<long long>(seed * 65536.0) & 0xFFFFFFFF);
  rndState_ = (s ^ (s >> 8) ^ 0x5A5A5Au) & 0xFFFFFFu;
}

float Runtime::rnd() {
  rndState_ = (rndState_ * 0xFD43FDu + 0xC39EC3u) & 0xFFFFFFu;
  return static_cast<float>(rndState_) / 16777216.0f;
}

// ---- files, printer, pictures

RecordFile Runtime::openRecordFile(std::string_view dosName, int recordLength) {
  return guard([&] {
    std::string name(dosName);
    if (!isPlainFileName(name)) throw RuntimeError(err::FileNotFound, "bad file name " + name);
    std::string path;
    try {
      path = resolveFile(name, settings_);
    } catch (const RuntimeError& e) {
      if (e.code() != err::FileNotFound) throw;
      path = name;  // an absent file is created empty
    }
    return RecordFile(path, recordLength);
  });
}

void Runtime::readRecord(RecordFile& file, long n) { guard([&] { file.read(n); }); }
void Runtime::writeRecord(RecordFile& file, long n) { guard([&] { file.write(n); }); }

void Runtime::lprint(std::string_view bytes) { guard([&] { printer_.printLine(bytes); }); }
void Runtime::ltab(int column) { guard([&] { printer_.tab(column); }); }
void Runtime::endPrintout() { guard([&] { printer_.endJob(); }); }

void Runtime::loadPicture(std::string_view dosName) {
  guard([&] { loadScreenImage(resolveFile(dosName, settings_), screen_); });
}

// ---- leaving

void Runtime::chain(std::string_view dosName, const Block& block) {
  const std::string path = guard([&] { return resolveProgram(dosName, settings_); });
  presentIfChanged();
  printer_.close();
  throw ProgramExit{ProgramExit::Kind::Chain, path, std::string(dosName), block, 0};
}

void Runtime::startProgram(std::string_view dosName) {
  const std::string path = guard([&] { return resolveProgram(dosName, settings_); });
  presentIfChanged();
  printer_.close();
  throw ProgramExit{ProgramExit::Kind::Start, path, std::string(dosName), std::nullopt, 0};
}

void Runtime::end(int status) {
  presentIfChanged();
  printer_.close();
  throw ProgramExit{ProgramExit::Kind::End, {}, {}, std::nullopt, status};
}

// ---- errors

namespace {
// Leaves a step of attempt() whose failure its handler gave up.
struct StepGivenUp {};
}  // namespace

bool Runtime::attempt(ErrorHandler handler, const std::function<void()>& step) {
  struct Restore {
    Runtime& rt;
    ErrorHandler previous;
    ~Restore() {
      rt.handler_ = std::move(previous);
      --rt.attempts_;
    }
  } restore{*this, std::exchange(handler_, std::move(handler))};
  ++attempts_;
  try {
    step();
  } catch (const StepGivenUp&) {
    return false;
  }
  return true;
}

void Runtime::handleError(int code, const std::string& what) {
  if (!handler_ || inHandler_) throw FatalRuntimeError{code, what};
  inHandler_ = true;
  struct Leave {
    bool& flag;
    ~Leave() { flag = false; }
  } leave{inHandler_};
  const ErrorAction action = handler_(code);
  if (action == ErrorAction::End) {
    inHandler_ = false;
    end(kErrorEndStatus);
  }
  if (action == ErrorAction::GiveUp) {
    // Outside attempt() there is no step to give up: no handler took it.
    if (!attempts_) throw FatalRuntimeError{code, what};
    throw StepGivenUp{};
  }
}

}  // namespace rt
