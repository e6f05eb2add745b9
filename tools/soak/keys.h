// Random keys from a seed, made one at a time and shaped to walk a program's menus: numbers
// that name menu items, any-key presses, next-step answers, and stray keys (letters,
// punctuation, wide characters, Backspace and Delete, 3/0, a lone /, 2.5, ten-digit runs).
#pragma once

#include <cstdint>
#include <deque>
#include <string>

namespace soak {

// Where the program is reading keys, as its observer last told.
enum class Where { kStarting, kMainMenu, kItemLine, kInType, kNextStep };

class RandomKeys {
 public:
  explicit RandomKeys(uint64_t seed);
  // The next key for a program at `where` whose prompt names n items (the main menu's
  // `endItem` ends the program): a one-character text, or "" for a poll that finds no key.
  std::string Next(Where where, int n, int endItem);
  // Drops the rest of the keys in progress (the program has moved to another prompt).
  void Flush() { pending_.clear(); }

 private:
  uint64_t Draw();  // the generator itself
  int Below(int n);  // 0 .. n-1
  bool Chance(double p);
  void Number(int v);
  void Stray(int n);
  std::string AnyKey();
  std::string Digit() { return std::string(1, static_cast<char>('0' + Below(10))); }
  uint64_t state_;
  std::deque<std::string> pending_;
};

}  // namespace soak
