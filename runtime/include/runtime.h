// The run-time services that every program of the suite uses: screen,
// keyboard, counted pauses, sound, date and time, random numbers, record
// files, printer, pictures, chaining and error trapping with retry.
#pragma once
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "block.h"
#include "clock.h"
#include "display.h"
#include "errors.h"
#include "exit.h"
#include "key.h"
#include "printer.h"
#include "record_file.h"
#include "screen.h"
#include "settings.h"

namespace test {
class RuntimeProbe;
}

namespace rt {

// Raised at the next key read, poll or pause after a trapped key was typed.
struct KeyTrap {
  Key key;
};

// A run-time failure with no handler to take it, or one inside the
// handler itself: the program ends with a message.
struct FatalRuntimeError {
  int code;
  std::string what;
};

// What an error handler makes of the failed call: run it again, end the
// program, or give it up (only for a step run by attempt(), which ends
// there).
enum class ErrorAction { Retry, End, GiveUp };
using ErrorHandler = std::function<ErrorAction(int code)>;

class Runtime {
 public:
  Runtime(Display& display, Clock& clock, Settings settings, Block incoming = {});
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  const Settings& settings() const { return settings_; }
  Clock& clock() { return clock_; }
  // The block this program was started with (empty items when not chained).
  const Block& incomingBlock() const { return incoming_; }

  // ---- screen
  Screen& screen() { return screen_; }
  void cls() { screen_.clear(); }
  void locate(int row, int col) { screen_.locate(row, col); }
  void print(std::string_view text, bool lineEnd = true) { screen_.write(text, lineEnd); }
  void printAt(int row, int col, std::string_view text, bool lineEnd = true) {
    screen_.writeAt(row, col, text, lineEnd);
  }
  // Text mode: foreground, background, border (-1 leaves one as it is).
  // 320x200 mode: background colour and palette.
  void color(int a, int b = -1, int c = -1);
  void screenMode(ScreenMode m) { screen_.setMode(m); }
  // Shows the model on the display now (waits and pauses do it themselves).
  void refresh();

  // ---- keyboard
  // Poll: a key at once, or nothing.
  std::optional<Key> inkey();
  // Waits for any key, without echo; the key is consumed.
  Key waitKey();
  // Polls until the space bar; other keys are read and dropped.
  void waitSpace();
  // Line input at the cursor: shows the prompt (and "? " with
  // questionMark), echoes, edits with Backspace, takes at most what fits on
  // the row (and at most maxLength characters when >= 0), ends at Enter and
  // returns the line without leading and trailing blanks. Only printable
  // characters are taken. The cursor goes to the next row.
  std::string lineInput(std::string_view prompt, bool questionMark, int maxLength = -1);
  // Discards the keys typed ahead.
  void flushKeyboard();
  // The type-ahead holds at most kTypeAheadKeys typed during pauses, as
  // the PC's keyboard did: a key typed beyond them is refused with the bell.
  static constexpr std::size_t kTypeAheadKeys = 15;
  // Function-key traps: a trapped key raises KeyTrap instead of arriving.
  void trap(Key key, bool on);
  // Runs `step` whole, for a step whose cutting would lose what it writes:
  // a trapped key pressed meanwhile does not cut it but is held (the first
  // one; another is dropped) and raised as soon as the step is done. A
  // step left by an exception drops the key it held.
  template <class F>
  void unbroken(F&& step) {
    ++trapHolds_;
    try {
      step();
    } catch (...) {
      if (--trapHolds_ == 0) heldTrap_.reset();
      throw;
    }
    if (--trapHolds_ == 0 && heldTrap_) {
      const Key key = *heldTrap_;
      heldTrap_.reset();
      throw KeyTrap{key};
    }
  }
  // A silenced key (a function key with an empty label) produces nothing,
  // however the keyboard is read; it is neither trapped nor typed ahead.
  void silence(Key key, bool on);

  // ---- counted delays
  // A busy pause of n counts; keys typed meanwhile stay in the type-ahead.
  void pause(double counts);
  // Waits n counts or until a key, which is consumed; returns the key.
  std::optional<Key> waitCounts(double counts);

  // ---- sound
  void beep();

  // ---- date, time, random numbers
  std::string date() const;            // mm-dd-yyyy
  // Sets the session date from "m/d/yy", "mm-dd-yyyy" and the like; an
  // impossible date raises 5 (through the error handler). The host clock
  // is not touched: the date is an offset carried to every program started
  // from this one.
  void setDate(std::string_view text);
  std::string timeOfDay() const;       // hh:mm:ss
  void randomize(double seed);
  float rnd();                         // [0, 1)

  // ---- record files, printer, pictures (failures go through the handler)
  RecordFile openRecordFile(std::string_view dosName, int recordLength);
  void readRecord(RecordFile& file, long n);
  void writeRecord(RecordFile& file, long n);
  // One read-modify-write of `file` under its advisory lock. `step` reads,
  // changes and writes with the file's own read and write, so that a
  // failure leaves the lock before the error handler shows anything; after
  // a retry the lock is taken again and `step` runs again from its first
  // read. The lock is never held while the handler waits, so a session on
  // its error screen holds up no other.
  template <class F>
  auto underLock(RecordFile& file, F&& step) -> decltype(step()) {
    return guard([&] {
      RecordLock held(file);
      return step();
    });
  }
  void lprint(std::string_view bytes);          // with CR LF
  void ltab(int column);
  // Ends a printout (every printout ends so): a print command receives the
  // end of its job here, and a failure is the printer's like any other.
  void endPrintout();
  // Loads a screen image file into the graphics memory at offset 0.
  void loadPicture(std::string_view dosName);

  // ---- leaving the program (these throw ProgramExit)
  [[noreturn]] void chain(std::string_view dosName, const Block& block);
  [[noreturn]] void startProgram(std::string_view dosName);
  [[noreturn]] void end(int status = 0);
  // The exit status of a program that its error routine ended.
  static constexpr int kErrorEndStatus = 1;

  // ---- error trapping
  void onError(ErrorHandler handler) { handler_ = std::move(handler); }
  // Runs `step` with `handler` in place of the error handler in force,
  // which is back when the step ends, however it ends. A failure that the
  // handler answers with GiveUp ends the step there: false. True when the
  // step ran to its end.
  bool attempt(ErrorHandler handler, const std::function<void()>& step);
  // Runs f; a run-time failure goes to the error handler, which decides:
  // retry (f runs again) or end the program.
  template <class F>
  auto guard(F&& f) -> decltype(f()) {
    for (;;) {
      try {
        return f();
      } catch (const RuntimeError& e) {
        handleError(e.code(), e.what());
      } catch (const std::bad_alloc&) {
        handleError(err::OutOfMemory, "out of memory");
      }
    }
  }

 private:
  friend class test::RuntimeProbe;  // the tests' look at the type-ahead and the port

  void handleError(int code, const std::string& what);
  std::optional<Key> pull(Micros maxWait, bool asking);
  std::optional<Key> typedAhead();
  void store(Key key);
  Micros countsToMicros(double counts) const;
  void presentIfChanged();

  Display& display_;
  Clock& clock_;
  Settings settings_;
  Block incoming_;
  Screen screen_;
  Printer printer_;
  std::deque<Key> queue_;
  std::set<std::uint8_t> traps_;     // KeyCode values
  std::set<std::uint8_t> silenced_;  // KeyCode values
  int trapHolds_ = 0;                // unbroken steps running
  std::optional<Key> heldTrap_;      // a trapped key pressed during one
  ErrorHandler handler_;
  int attempts_ = 0;  // steps of attempt() running
  bool inHandler_ = false;
  std::uint64_t presented_ = 0;
  std::uint32_t rndState_ = 0x50000;
};

}  // namespace rt
