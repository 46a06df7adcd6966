/*
 * Feeds scripted keys to a program and moves the virtual clock in place of real waiting. In
 * readKey, pending answers come first, then the hooks run, then typed-ahead and timed steps are
 * tried; plain and idle steps are left for a real ask. Taking a step restarts the time from which
 * the next delay is measured.
 */
#include "headless_display.h"

#include "screen_text.h"

namespace test {

KeyScript& KeyScript::type(std::string_view text) {
  for (char c : text) key(rt::Key::character(c == '\n' ? 13 : static_cast<std::uint8_t>(c)));
  return *this;
}

KeyScript& KeyScript::line(std::string_view text) { return type(text).enter(); }

KeyScript& KeyScript::key(rt::Key k) {
  steps.push_back({ScriptStep::Kind::Key, k});
  return *this;
}

KeyScript& KeyScript::ahead(std::string_view text) {
  for (char c : text) aheadKey(rt::Key::character(c == '\n' ? 13 : static_cast<std::uint8_t>(c)));
  return *this;
}

KeyScript& KeyScript::aheadKey(rt::Key k) {
  steps.push_back({ScriptStep::Kind::Ahead, k});
  return *this;
}

KeyScript& KeyScript::keyAfter(rt::Micros delay, rt::Key k) {
  steps.push_back({ScriptStep::Kind::Timed, k, delay});
  return *this;
}

KeyScript& KeyScript::idle(int n) {
  for (int i = 0; i < n; ++i) steps.push_back({ScriptStep::Kind::Idle, {}});
  return *this;
}

void HeadlessDisplay::present(const rt::Screen& screen) {
  last_ = &screen;
  if (recording_) shown_.push_back(screen);
}

std::vector<std::string> HeadlessDisplay::shown() const {
  std::vector<std::string> dumps;
  for (const rt::Screen& s : shown_) dumps.push_back(dump(s));
  return dumps;
}

void HeadlessDisplay::when(std::string needle, int nth, std::function<void()> action) {
  hooks_.push_back(Hook{std::move(needle), nth, std::move(action)});
}

void HeadlessDisplay::add(const KeyScript& more) {
  // A step added to an empty script counts its delay from now; otherwise the waiting first step
  // keeps its start.
  if (script_.empty()) stepSince_ = clock_.now();
  script_.insert(script_.end(), more.steps.begin(), more.steps.end());
}

ScriptStep HeadlessDisplay::take() {
  const ScriptStep step = script_.front();
  script_.pop_front();
  stepSince_ = clock_.now();
  return step;
}

std::optional<rt::Key> HeadlessDisplay::readKey(rt::Micros maxWait, bool asking) {
  if (asking && !answering_.empty()) {
    const rt::Key k = answering_.front();
    answering_.pop_front();
    return k;
  }
  if (asking && last_) {
    if (onAsk_) onAsk_(*last_);
    // An ask counts only while the needle is on the screen. With nth 2 the action runs at the
    // second such ask and not again, since seen then equals nth.
    for (Hook& h : hooks_)
      if (h.seen < h.nth && find(*last_, h.needle).first != 0 && ++h.seen == h.nth) h.action();
  }
  if (!script_.empty() && script_.front().kind == ScriptStep::Kind::Ahead) return take().key;
  if (!script_.empty() && script_.front().kind == ScriptStep::Kind::Timed) {
    // With stepSince_ 1000, delay 500 and the clock at 1200, a maxWait of 100 moves the clock to
    // 1300 and gives no key; a maxWait of 400 moves it to 1500 and gives the key. An overdue key
    // leaves the clock alone.
    const rt::Micros due = stepSince_ + script_.front().delay;
    if (due > clock_.now() + maxWait) {
      clock_.advance(maxWait);
      return std::nullopt;
    }
    if (due > clock_.now()) clock_.advance(due - clock_.now());
    return take().key;
  }
  if (!asking) {
    clock_.advance(maxWait);
    return std::nullopt;
  }
  // Comes before the exhaustion check, so answers can carry a program past the end of its script.
  // The nested call returns at once from the filled queue.
  if (answer_ && last_) {
    for (char c : answer_(*last_))
      answering_.push_back(rt::Key::character(c == '\n' ? 13 : static_cast<std::uint8_t>(c)));
    if (!answering_.empty()) return readKey(maxWait, asking);
  }
  if (script_.empty()) throw ScriptExhausted();
  const ScriptStep step = take();
  if (step.kind == ScriptStep::Kind::Idle) {
    clock_.advance(maxWait);
    return std::nullopt;
  }
  return step.key;
}

}  // namespace test
