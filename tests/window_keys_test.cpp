// The keys that the window reads from one typed-text event: ASCII as it stands, and the
// characters a Japanese input method gives for the digit, minus, period and slash keys as
// those keys; every other character is dropped whole.
#include <gtest/gtest.h>
#include <SDL.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/window.h"

namespace {

using Keys = std::vector<std::string>;

Keys Typed(const std::string& text) {
  SDL_Event ev{};
  ev.type = SDL_TEXTINPUT;
  std::strncpy(ev.text.text, text.c_str(), sizeof ev.text.text - 1);
  return plat::Window::KeysOf(ev);
}

struct TypedCase {
  const char* text;
  Keys keys;
};

TEST(WindowKeys, TextTypedWithTheInputMethodOnCountsAsItsKey) {
  const TypedCase cases[] = {
      {"3", {"3"}},
      {"12/-.", {"1", "2", "/", "-", "."}},
      {"０", {"0"}},
      {"１２３４５", {"1", "2", "3", "4", "5"}},
      {"６７８９", {"6", "7", "8", "9"}},
      {"１ー３．／", {"1", "-", "3", ".", "/"}},
      {"－", {"-"}},      // full-width hyphen-minus
      {"−", {"-"}},       // minus sign
      {"。", {"."}},      // ideographic full stop
      {"・", {"/"}},      // katakana middle dot
      {"5\xEF\xBC\x8F" "2", {"5", "/", "2"}},
      // Other characters, full-width or not, are dropped whole and leave their neighbours be.
      {"ａ", {}},
      {"＋", {}},
      {"＝", {}},
      {"あ", {}},
      {"、", {}},
      {"é", {}},
      {"😀", {}},
      {"a２あ-", {"a", "2", "-"}},
      {"\xEF\xBC" "3", {"3"}},      // a character cut short
      {"\x92" "4", {"4"}},          // a stray continuation byte
      {"\xF0\x9F\x98" "7", {"7"}},  // a four-byte character cut short
  };
  for (const TypedCase& c : cases) EXPECT_EQ(Typed(c.text), c.keys) << c.text;
}

}  // namespace
