/*
 * Queues scripted keys: Add parses token text into the queue, and Poll hands out one key per call,
 * stopping the run once it is empty.
 */
#include "platform/script_keys.h"

#include <sstream>
#include <vector>

#include "platform/key_tokens.h"

namespace plat {

bool ScriptKeys::Add(const std::string& tokens) {
  std::istringstream in(tokens);
  std::vector<std::string> keys;
  std::string tok;
  while (in >> tok) {
    auto k = KeyOfToken(tok);
    if (!k) return false;
    keys.push_back(*k);
  }
  // Appending only after every token parsed keeps a failed Add from adding anything.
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
