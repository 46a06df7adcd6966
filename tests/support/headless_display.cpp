#include "headless_display.h"

namespace rt {

KeyScript& KeyScript::type(std::string_view text) {
  for (char c : text) key(Key::character(c == '\n' ? 13 : static_cast<std::uint8_t>(c)));
  return *this;
}

KeyScript& KeyScript::line(std::string_view text) { return type(text).enter(); }

KeyScript& KeyScript::key(Key k) {
  steps.push_back({ScriptStep::Kind::Key, k});
  return *this;
}

KeyScript& KeyScript::ahead(std::string_view text) {
  for (char c : text) aheadKey(Key::character(c == '\n' ? 13 : static_cast<std::uint8_t>(c)));
  return *this;
}

KeyScript& KeyScript::aheadKey(Key k) {
  steps.push_back({ScriptStep::Kind::Ahead, k});
  return *this;
}

KeyScript& KeyScript::keyAfter(Micros delay, Key k) {
  steps.push_back({ScriptStep::Kind::Timed, k, delay});
  return *this;
}

KeyScript& KeyScript::idle(int n) {
  for (int i = 0; i < n; ++i) steps.push_back({ScriptStep::Kind::Idle, {}});
  return *this;
}

void HeadlessDisplay::present(const Screen& screen) {
  last_ = &screen;
  if (recording_) shown_.push_back(screen);
}

std::vector<std::string> HeadlessDisplay::shown() const {
  std::vector<std::string> dumps;
  for (const Screen& s : shown_) dumps.push_back(s.dump());
  return dumps;
}

void HeadlessDisplay::when(std::string needle, int nth, std::function<void()> action) {
  hooks_.push_back(Hook{std::move(needle), nth, std::move(action)});
}

void HeadlessDisplay::add(const KeyScript& more) {
  if (script_.empty()) stepSince_ = clock_.now();
  script_.insert(script_.end(), more.steps.begin(), more.steps.end());
}

ScriptStep HeadlessDisplay::take() {
  const ScriptStep step = script_.front();
  script_.pop_front();
  stepSince_ = clock_.now();
  return step;
}

std::optional<Key> HeadlessDisplay::readKey(Micros maxWait, bool asking) {
  if (asking && !answering_.empty()) {
    const Key k = answering_.front();
    answering_.pop_front();
    return k;
  }
  if (asking && last_) {
    if (onAsk_) onAsk_(*last_);
    for (Hook& h : hooks_)
      if (h.seen < h.nth && last_->find(h.needle).first != 0 && ++h.seen == h.nth) h.action();
  }
  if (!script_.empty() && script_.front().kind == ScriptStep::Kind::Ahead) return take().key;
  if (!script_.empty() && script_.front().kind == ScriptStep::Kind::Timed) {
    const Micros due = stepSince_ + script_.front().delay;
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
  if (answer_ && last_) {
    for (char c : answer_(*last_)) answering_.push_back(Key::character(c == '\n' ? 13 : static_cast<std::uint8_t>(c)));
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

}  // namespace rt
