// Keys as words, for traces and key scripts: ENTER, BS, SPACE, ESC and CLR name the keys that
// are no printable character; any other key is its one character.
#pragma once

#include <optional>
#include <string>

namespace plat {

// The token of a key: "\r" gives "ENTER", "a" gives "a".
std::string KeyToken(const std::string& key);
// The key of a token; none when the token is neither a key name nor one character.
std::optional<std::string> KeyOfToken(const std::string& token);

}  // namespace plat
