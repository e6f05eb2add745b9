#include "platform/script_keys.h"

#include <sstream>
#include <vector>

#include "platform/basic.h"

namespace plat {

std::optional<std::string> ScriptKeys::KeyOf(const std::string& token) {
  if (token == "ENTER") return "\r";
  if (token == "BS") return "\b";
  if (token == "SPACE") return " ";
  if (token == "ESC") return "\x1b";
  if (token == "CLR") return "\f";
  if (KLen(token) == 1) return token;
  return std::nullopt;
}

bool ScriptKeys::Add(const std::string& tokens) {
  std::istringstream in(tokens);
  std::vector<std::string> keys;
  std::string tok;
  while (in >> tok) {
    auto k = KeyOf(tok);
    if (!k) return false;
    keys.push_back(*k);
  }
  keys_.insert(keys_.end(), keys.begin(), keys.end());
  return true;
}

std::string ScriptKeys::Poll() {
  if (keys_.empty()) throw Stop{Stop::kOutOfKeys};
  std::string k = keys_.front();
  keys_.pop_front();
  return k;
}

}  // namespace plat
