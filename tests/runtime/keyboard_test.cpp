/*
 * Feeds scripted keys to the runtime and checks what each way of reading the keyboard makes of
 * them. Keys pass from the script through the type-ahead, or straight to a waiting read, and may
 * be silenced or trapped on the way. Time is the session's own clock, so pauses and waits are
 * checked to the exact count. Many tests put one more key at the end of the script: getting that
 * key back proves that the earlier ones were consumed, and no more than those.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <tuple>

#include "harness.h"
#include "runtime_probe.h"
#include "case_names.h"

namespace {

using rt::Key;
using test::KeyScript;

// The z comes back from the next read, so the wait took everything up to and including the space
// and nothing after it.
TEST(Keyboard, WaitForTheSpaceBarDropsEveryOtherKey) {
  test::Session s(KeyScript().type("ab\r").fn(3).space().type("z"));
  s.runtime().waitSpace();
  EXPECT_EQ(s.runtime().waitKey(), Key::character('z'));
}

TEST(Keyboard, APollFindsNothingWhenNoKeyWasTyped) {
  // The idle step makes the first poll find nothing although an x is still to come. The second
  // poll gets it.
  test::Session s(KeyScript().idle().type("x"));
  EXPECT_FALSE(s.runtime().inkey());
  EXPECT_EQ(s.runtime().inkey(), Key::character('x'));
}

struct LineCase {
  const char* name;
  KeyScript keys;
  // The starting column limits the line. From column 65, "NAME? " takes up 65 to 70 and the text
  // may use 71 to 79, so nine of the twelve letters typed are kept and column 80 stays free.
  int col;
  // With -1 the room left on the row is the limit.
  int maxLength;
  const char* expect;
};

class LineInput : public testing::TestWithParam<LineCase> {};

TEST_P(LineInput, ReturnsTheTypedLine) {
  const auto& c = GetParam();
  test::Session s(c.keys);
  s.runtime().locate(12, c.col);
  EXPECT_EQ(s.runtime().lineInput("NAME", true, c.maxLength), c.expect) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Table, LineInput,
    testing::Values(LineCase{"trimmed", KeyScript().line("  JOHN SMITH  "), 5, -1, "JOHN SMITH"},
                    LineCase{"empty", KeyScript().enter(), 5, -1, ""},
                    LineCase{"backspace edits", KeyScript().type("JOHX").key(Key::character(8)).line("N"), 5, -1, "JOHN"},
                    LineCase{"delete key edits too", KeyScript().type("AB").key(Key::character(127)).line("C"), 5, -1, "AC"},
                    LineCase{"backspace on empty", KeyScript().key(Key::character(8)).line("A"), 5, -1, "A"},
                    LineCase{"extended keys are not text", KeyScript().type("A").key(Key::extended(rt::KeyCode::Left)).line("B"), 5, -1, "AB"},
                    LineCase{"control keys are not text", KeyScript().type("A").key(Key::character(27)).type("\t").line("B"), 5, -1, "AB"},
                    LineCase{"limited to the row", KeyScript().line("ABCDEFGHIJKL"), 65, -1, "ABCDEFGHI"},
                    LineCase{"limited to a length", KeyScript().line("123456789012"), 5, 9, "123456789"},
                    LineCase{"code page 437 letters", KeyScript().line("M\x81LLER"), 5, -1, "M\x81LLER"}),
    test::namedBy([](const LineCase& c) { return std::string(c.name); }));

TEST(Keyboard, LineInputShowsPromptAndEcho) {
  test::Session s(KeyScript().line("JO"));
  s.runtime().locate(12, 5);
  // The true asks for "? " after the prompt. With false, as in the second call, the prompt is
  // shown just as given.
  s.runtime().lineInput("NAME", true);
  EXPECT_EQ(s.screen().text(12, 5, 8), "NAME? JO");
  // Enter moves the cursor to the next row.
  EXPECT_EQ(s.screen().row(), 13);
  s.display().add(KeyScript().line("X"));
  s.runtime().locate(14, 5);
  s.runtime().lineInput("DATE: ", false);
  EXPECT_EQ(s.screen().text(14, 5, 7), "DATE: X");
}

TEST(Keyboard, KeysTypedDuringAPauseStayInTheTypeAhead) {
  test::Session s(KeyScript().ahead("12"));
  const auto before = s.clock().now();
  s.runtime().pause(3000);
  // The keys neither end the pause nor shorten it.
  EXPECT_EQ(s.clock().now() - before, rt::Micros(3000 * test::kCountMicros));
  EXPECT_EQ(test::RuntimeProbe::typeAhead(s.runtime()), 2u);
  EXPECT_EQ(s.runtime().waitKey(), Key::character('1'));
}

TEST(Keyboard, FlushDiscardsTheTypeAheadButNotLaterKeys) {
  test::Session s(KeyScript().ahead("xyz").type("A"));
  // The pause brings xyz into the type-ahead, so that the flush has something to discard. The A is
  // typed later and must survive.
  s.runtime().pause(10);
  s.runtime().flushKeyboard();
  EXPECT_EQ(s.runtime().waitKey(), Key::character('A'));
}

TEST(Keyboard, AWaitOfCountsEndsAtAKeyAndConsumesIt) {
  test::Session s(KeyScript().type("q").idle().type("r"));
  // The wait hands back the key that ended it, or nothing when the counts run out, as the second
  // wait does at the idle step.
  EXPECT_EQ(s.runtime().waitCounts(75371), Key::character('q'));
  const auto before = s.clock().now();
  EXPECT_FALSE(s.runtime().waitCounts(75371));
  // Measured from a time taken after the first wait, so this is the full length of the second one.
  EXPECT_EQ(s.clock().now() - before, rt::Micros(75371LL * test::kCountMicros));
  EXPECT_EQ(s.runtime().waitKey(), Key::character('r'));
}

TEST(Keyboard, ATrappedKeyIsRaisedAtTheNextReadPollOrPause) {
  // One key for each step below: F1 for the read, F2 for the typed line, F1 for the pause, and a
  // last F2 that is read once its trap is off.
  test::Session s(KeyScript().fn(1).fn(2).aheadKey(Key::function(1)).fn(2));
  s.runtime().trap(Key::function(1), true);
  s.runtime().trap(Key::function(2), true);
  try {
    s.runtime().waitKey();
    // Reached if the read returned instead of raising the trap.
    FAIL();
  } catch (const rt::KeyTrap& t) {
    EXPECT_EQ(t.key, Key::function(1));
  }
  try {
    s.runtime().lineInput("NAME", true);
    FAIL();
  } catch (const rt::KeyTrap& t) {
    EXPECT_EQ(t.key, Key::function(2));
  }
  EXPECT_THROW(s.runtime().pause(5), rt::KeyTrap);
  // An untrapped function key arrives as a key.
  s.runtime().trap(Key::function(2), false);
  EXPECT_EQ(s.runtime().waitKey(), Key::function(2));
}

// A step that a trap must not cut runs whole; the first trapped key typed
// meanwhile is raised once it is done, a later one is dropped. A step left
// by an exception drops its key too.
TEST(Keyboard, ATrappedKeyDuringAnUnbrokenStepIsRaisedOnceTheStepIsDone) {
  test::Session s(
      KeyScript().aheadKey(Key::function(2)).aheadKey(Key::function(1)).type("x").aheadKey(Key::function(1)).type("y"));
  rt::Runtime& rt = s.runtime();
  rt.trap(Key::function(1), true);
  rt.trap(Key::function(2), true);
  std::optional<Key> read;
  try {
    // Inside the step the two trapped keys are held back: the pause runs its full length and the
    // read gets x. F2 came first and is raised at the end, while F1 is dropped.
    rt.unbroken([&] {
      rt.pause(10);
      read = rt.waitKey();
    });
    FAIL() << "no trap raised";
  } catch (const rt::KeyTrap& t) {
    EXPECT_EQ(t.key, Key::function(2));
  }
  EXPECT_EQ(read, Key::character('x'));
  // Ten counts exactly, so the trapped keys did not cut the pause short.
  EXPECT_EQ(s.clock().now(), rt::Micros(10 * test::kCountMicros));

  struct Failed {};
  // The pause takes in the second F1, then the step fails.
  auto failingStep = [&] {
    rt.pause(10);
    throw Failed{};
  };
  EXPECT_THROW(rt.unbroken(failingStep), Failed);
  // An empty step would raise a trapped key still pending, so no throw here proves that the failed
  // step's F1 was forgotten.
  EXPECT_NO_THROW(rt.unbroken([] {}));
  EXPECT_EQ(rt.waitKey(), Key::character('y'));
}

// A silenced key (as MAIN silences F3 to F10) produces nothing, however the
// keyboard is read: what the program gets is the key typed after it.
struct IntakeCase {
  // One way of reading the keyboard. keys builds a script around the silenced key it is given, and
  // check reads that script and looks for what should remain. The two belong together: check
  // expects exactly the keys that its script holds.
  const char* what;
  KeyScript (*keys)(Key f);
  std::function<void(test::Session&)> check;
};

const IntakeCase kIntakes[] = {
    {"read", [](Key f) { return KeyScript().key(f).type("x"); },
     [](test::Session& s) { EXPECT_EQ(s.runtime().waitKey(), Key::character('x')); }},
    {"poll", [](Key f) { return KeyScript().key(f).idle().type("x"); },
     [](test::Session& s) {
       // The silenced key followed by the idle step counts as no key at all, so the poll returns
       // empty instead of skipping ahead to x.
       EXPECT_FALSE(s.runtime().inkey());
       EXPECT_EQ(s.runtime().inkey(), Key::character('x'));
     }},
    {"wait of counts", [](Key f) { return KeyScript().key(f).idle().type("x"); },
     [](test::Session& s) {
       EXPECT_FALSE(s.runtime().waitCounts(100));
       // The silenced key did not end the wait, which ran its full 100 counts.
       EXPECT_EQ(s.clock().now(), rt::Micros(100 * test::kCountMicros));
       EXPECT_EQ(s.runtime().waitCounts(100), Key::character('x'));
     }},
    {"pause", [](Key f) { return KeyScript().aheadKey(f).ahead("x"); },
     [](test::Session& s) {
       s.runtime().pause(10);
       // One key, the x: a silenced key takes up no room in the type-ahead.
       EXPECT_EQ(test::RuntimeProbe::typeAhead(s.runtime()), 1u);
       EXPECT_EQ(s.runtime().waitKey(), Key::character('x'));
     }},
    {"flush", [](Key f) { return KeyScript().aheadKey(f).ahead("x").type("y"); },
     [](test::Session& s) {
       s.runtime().flushKeyboard();
       // The x was typed ahead and goes with the flush, so y is the first key left.
       EXPECT_EQ(s.runtime().waitKey(), Key::character('y'));
     }},
    {"space bar", [](Key f) { return KeyScript().key(f).space().type("x"); },
     [](test::Session& s) {
       s.runtime().waitSpace();
       EXPECT_EQ(s.runtime().waitKey(), Key::character('x'));
     }},
    {"typed line", [](Key f) { return KeyScript().type("A").key(f).line("B"); },
     [](test::Session& s) {
       s.runtime().locate(12, 5);
       EXPECT_EQ(s.runtime().lineInput("NAME", true), "AB");
       // The blank after AB shows that the silenced key left no echo in the line either.
       EXPECT_EQ(s.text(12, 5, 9), "NAME? AB ");
     }},
    {"error screen", [](Key f) { return KeyScript().key(f).type("x"); },
     [](test::Session& s) {
       // The directory is empty, so loading the picture fails and the error handler runs. Its
       // waitKey is the read under test.
       test::ScratchDir dir;
       rt::Key seen{};
       s.runtime().onError([&](int) {
         seen = s.runtime().waitKey();
         return rt::ErrorAction::End;
       });
       // The handler answers End, so the failed load leaves by ProgramExit.
       EXPECT_THROW(s.runtime().loadPicture("INTRO.GRF"), rt::ProgramExit);
       EXPECT_EQ(seen, Key::character('x'));
     }},
};

class SilentFunctionKey : public testing::TestWithParam<std::tuple<IntakeCase, int>> {};

TEST_P(SilentFunctionKey, ProducesNothing) {
  const auto& [intake, n] = GetParam();
  test::Session s(intake.keys(Key::function(n)));
  // Set before the first read, since the script's first key is already the silenced one.
  s.runtime().silence(Key::function(n), true);
  // Even a trap does not make them arrive.
  s.runtime().trap(Key::function(n), true);
  intake.check(s);
  // With the whole script used up, the silenced key did arrive and was swallowed. Otherwise a key
  // that was never delivered would pass too.
  EXPECT_EQ(s.display().stepsLeft(), 0u);
}

// Range leaves out its upper end, so this runs F3 to F10 through each of the eight ways of
// reading, 64 cases.
INSTANTIATE_TEST_SUITE_P(Keys, SilentFunctionKey, testing::Combine(testing::ValuesIn(kIntakes), testing::Range(3, 11)),
                         [](const auto& paramInfo) {
                           std::string name = std::get<0>(paramInfo.param).what;
                           // GoogleTest does not accept blanks in a case name, so "space bar" with
                           // F3 becomes space_bar_F3.
                           for (char& ch : name)
                             if (ch == ' ') ch = '_';
                           return name + "_F" + std::to_string(std::get<1>(paramInfo.param));
                         });

// Unless a program silences them, F3 to F10 are extended keys like any
// other, however the keyboard is read.
class UnsilencedFunctionKey : public testing::TestWithParam<int> {};

TEST_P(UnsilencedFunctionKey, ArrivesAsAKey) {
  const Key f = Key::function(GetParam());
  // Five copies of the key: one each for the read, the poll, the wait of counts and the pause, and
  // a last one for the read after silencing has been switched on and off.
  test::Session s(KeyScript().key(f).key(f).key(f).aheadKey(f).key(f));
  EXPECT_EQ(s.runtime().waitKey(), f);
  EXPECT_EQ(s.runtime().inkey(), f);
  EXPECT_EQ(s.runtime().waitCounts(100), f);
  s.runtime().pause(10);
  EXPECT_EQ(test::RuntimeProbe::typeAhead(s.runtime()), 1u);
  EXPECT_EQ(s.runtime().waitKey(), f);
  // Silenced and then given back its key.
  s.runtime().silence(f, true);
  // Nothing is read between the two calls, so the last key is still in the script and must arrive
  // as usual.
  s.runtime().silence(f, false);
  EXPECT_EQ(s.runtime().waitKey(), f);
  EXPECT_EQ(s.display().beeps(), 0);
}

INSTANTIATE_TEST_SUITE_P(Keys, UnsilencedFunctionKey, testing::Values(3, 5, 10),
                         [](const auto& paramInfo) { return "F" + std::to_string(paramInfo.param); });

// A silenced key that comes part-way through a pause or a wait of counts
// takes nothing off the time and adds nothing to it.
TEST(Keyboard, ASilencedKeyPartWayThroughATimedWaitLeavesItsLengthAsItWas) {
  const Key f5 = Key::function(5);
  // The first key comes 40 counts into a wait of 100, which must still run the other 60. The
  // second comes during the pause that follows.
  test::Session s(KeyScript()
                      .keyAfter(rt::Micros(40 * test::kCountMicros), f5)
                      .idle()
                      .keyAfter(rt::Micros(30 * test::kCountMicros), f5));
  s.runtime().silence(f5, true);
  EXPECT_FALSE(s.runtime().waitCounts(100));
  EXPECT_EQ(s.clock().now(), rt::Micros(100 * test::kCountMicros));
  s.runtime().pause(100);
  // 100 counts for the wait and 100 for the pause, with nothing added for either key.
  EXPECT_EQ(s.clock().now(), rt::Micros(200 * test::kCountMicros));
  EXPECT_EQ(test::RuntimeProbe::typeAhead(s.runtime()), 0u);
  EXPECT_EQ(s.display().stepsLeft(), 0u) << "both keys came";
}

// The type-ahead holds 15 keys typed during a pause, as the PC's keyboard
// did; every key beyond them is refused with the bell and lost.
TEST(Keyboard, TheTypeAheadHoldsFifteenKeysAndRefusesTheRestWithTheBell) {
  const std::string typed = "abcdefghijklmnopqrst";  // 20 keys
  test::Session s(KeyScript().ahead(typed).type("Z"));
  s.runtime().pause(10);
  EXPECT_EQ(test::RuntimeProbe::typeAhead(s.runtime()), rt::Runtime::kTypeAheadKeys);
  // 20 keys typed and 15 held, so the bell sounds for the other five.
  EXPECT_EQ(s.display().beeps(), 5);
  for (char c : typed.substr(0, 15)) EXPECT_EQ(s.runtime().waitKey(), Key::character(c));
  EXPECT_EQ(s.runtime().waitKey(), Key::character('Z')) << "the keys refused are gone";
  // Room again once the program has read them.
  s.display().add(KeyScript().ahead("12"));
  s.runtime().pause(10);
  EXPECT_EQ(test::RuntimeProbe::typeAhead(s.runtime()), 2u);
  // Still the five from before: two keys fit easily once the fifteen have been read.
  EXPECT_EQ(s.display().beeps(), 5);
}

TEST(Keyboard, AFullTypeAheadIsFlushedWithoutTheBellAndStillTakesTrappedKeys) {
  {
    // Twice what the type-ahead holds, yet no bell: a flush discards these keys without counting
    // them against the limit.
    test::Session s(KeyScript().ahead(std::string(30, 'x')).type("A"));
    s.runtime().flushKeyboard();
    EXPECT_EQ(s.display().beeps(), 0);
    EXPECT_EQ(s.runtime().waitKey(), Key::character('A'));
  }
  {
    // Fifteen keys fill the type-ahead, and the trapped F1 is the sixteenth. It is raised at once
    // and needs no room, so it is neither refused nor lost.
    test::Session s(KeyScript().ahead(std::string(15, 'x')).aheadKey(Key::function(1)));
    s.runtime().trap(Key::function(1), true);
    EXPECT_THROW(s.runtime().pause(10), rt::KeyTrap);
    EXPECT_EQ(s.display().beeps(), 0);
  }
}

// Keys typed while the program reads go to it one by one: a line sent in
// one piece, longer than the type-ahead, is taken whole.
TEST(Keyboard, ALineTypedInOnePieceWhileItIsReadIsTakenWhole) {
  // 36 characters, well over the 15 that a pause could hold.
  const std::string name = "ALEXANDRA MARGARET PENNYWORTH-SMYTHE";
  test::Session s(KeyScript().ahead(name + "\r"));
  s.runtime().locate(12, 5);
  EXPECT_EQ(s.runtime().lineInput("NAME", true), name);
  EXPECT_EQ(s.display().beeps(), 0);
}

TEST(Keyboard, AnExhaustedScriptEndsTheTestInsteadOfHanging) {
  test::Session s;
  // A read with no keys left throws ScriptExhausted, so a wrong script ends in a failure the test
  // can report.
  EXPECT_THROW(s.runtime().waitKey(), test::ScriptExhausted);
}

}  // namespace

namespace {

// The error screen waits for any key; a trapped key is one of them there.
TEST(Keyboard, OnTheErrorScreenATrappedKeyIsAKey) {
  // With no picture in the empty directory the load fails and leads to the error handler.
  test::ScratchDir dir;
  test::Session s(test::KeyScript().fn(1));
  s.runtime().trap(rt::Key::function(1), true);
  rt::Key seen{};
  s.runtime().onError([&](int) {
    seen = s.runtime().waitKey();
    return rt::ErrorAction::End;
  });
  EXPECT_THROW(s.runtime().loadPicture("INTRO.GRF"), rt::ProgramExit);
  // The trap is set, yet waitKey inside the handler returns F1 as an ordinary key instead of
  // throwing KeyTrap.
  EXPECT_EQ(seen, rt::Key::function(1));
}

}  // namespace
