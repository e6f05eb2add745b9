// Keys from a script, for headless runs: when the script is used up the run stops.
#pragma once

#include <deque>
#include <string>

#include "platform/runtime.h"

namespace plat {

class ScriptKeys : public KeySource {
 public:
  ScriptKeys() = default;
  explicit ScriptKeys(const std::string& tokens) { Add(tokens); }
  // Space-separated key tokens (KeyOfToken). Returns false (adding nothing) when a token is
  // not a key.
  bool Add(const std::string& tokens);

  std::string Poll() override;
  [[noreturn]] void Idle() override { throw Stop{Stop::kOutOfKeys}; }
  size_t Left() const { return keys_.size(); }

 private:
  std::deque<std::string> keys_;
};

}  // namespace plat
