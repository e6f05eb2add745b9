/*
 * Converts keys to trace tokens and back through one five-entry table of named keys, searched in
 * both directions; every other key passes through as itself.
 */
#include "platform/key_tokens.h"

#include <array>
#include <utility>

#include "platform/basic.h"

namespace plat {

namespace {

// Key, token.
constexpr std::array<std::pair<const char*, const char*>, 5> kNamed = {{
    {"\r", "ENTER"}, {"\b", "BS"}, {" ", "SPACE"}, {"\x1b", "ESC"}, {"\f", "CLR"},
}};

}  // namespace

std::string KeyToken(const std::string& key) {
  for (const auto& [k, token] : kNamed)
    if (key == k) return token;
  return key;
}

std::optional<std::string> KeyOfToken(const std::string& token) {
  for (const auto& [k, name] : kNamed)
    if (token == name) return k;
  // Any other token is its own key only when KLen gives 1, so "q" passes and "ENTERX" gives none.
  if (KLen(token) == 1) return token;
  return std::nullopt;
}

}  // namespace plat
