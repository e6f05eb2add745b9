/*
 * Generates keys for the soak from a SplitMix64 stream, choosing each entry by where the program
 * is waiting and how many items it offers. An entry of several keys is queued in pending_ and
 * handed out one key per Next call before any new choice is made.
 */
#include "tools/soak/keys.h"

#include <array>

#include "platform/runtime.h"

namespace soak {

namespace {

constexpr const char* kEnter = "\r";
constexpr const char* kBackspace = "\b";
constexpr const char* kDelete = "\f";
constexpr const char* kEscape = "\x1b";

constexpr std::array<const char*, 14> kWide = {"あ", "１", "０", "Ａ", "漢", "－", "．", "／", "×", "÷", "　", "ｱ", "ﾀ", "①"};
constexpr char kPunctuation[] = "!\"#$%&'()*+,-./:;<=>?@[\\]^_`{|}~";

}  // namespace

RandomKeys::RandomKeys(uint64_t seed) : state_(seed ^ 0x5EEDC0FFEE123457ULL) {}

uint64_t RandomKeys::Draw() { return plat::SplitMix64(state_); }

// n of 1 or less gives 0 without drawing, which keeps the modulo from being taken by zero.
int RandomKeys::Below(int n) { return n <= 1 ? 0 : static_cast<int>(Draw() % static_cast<uint64_t>(n)); }

// The top 53 bits scaled by 2^-53 give an even spread over [0, 1), so Chance(0.03) is true about 3
// times in 100.
bool RandomKeys::Chance(double p) { return static_cast<double>(Draw() >> 11) * 0x1.0p-53 < p; }

void RandomKeys::Number(int v) {
  // Number(12) queues "1", "2" and Enter.
  for (char c : std::to_string(v)) pending_.emplace_back(1, c);
  pending_.emplace_back(kEnter);
}

std::string RandomKeys::AnyKey() {
  switch (Below(8)) {
    case 0:
    case 1:
      return kEnter;
    case 2:
      return " ";
    case 3:
      return Digit();
    case 4:
      return std::string(1, static_cast<char>((Chance(0.5) ? 'a' : 'A') + Below(26)));
    case 5:
      // sizeof counts the closing NUL, which the minus one leaves out.
      return std::string(1, kPunctuation[Below(static_cast<int>(sizeof kPunctuation) - 1)]);
    case 6:
      return kWide[static_cast<size_t>(Below(static_cast<int>(kWide.size())))];
    default: {
      const std::array<const char*, 3> controls = {kBackspace, kDelete, kEscape};
      return controls[static_cast<size_t>(Below(3))];
    }
  }
}

// An entry that is no plain item number, ended by Enter.
void RandomKeys::Stray(int n) {
  auto keys = [&](const std::string& s) {
    for (char c : s) pending_.emplace_back(1, c);
  };
  switch (Below(14)) {
    case 0:
      keys("3/0");
      break;
    case 1:
      keys("/");
      break;
    case 2:
      keys(Chance(0.5) ? "2.5" : "1.5");
      break;
    case 3:  // a ten-digit run, which the field clears at the next key
    case 4:
      for (int i = 0; i < 10 + Below(3); ++i) pending_.push_back(Digit());
      break;
    case 5:
      // 0 and n + 1 lie just outside the items 1 to n.
      keys(std::to_string(Chance(0.5) ? 0 : n + 1));
      break;
    case 6:
      keys(Chance(0.5) ? "-1" : "-");
      break;
    case 7:  // a digit, a stray key, a digit
      pending_.push_back(Digit());
      pending_.push_back(AnyKey());
      pending_.push_back(Digit());
      break;
    case 8:  // typed, cleared, typed again
      pending_.push_back(Digit());
      pending_.emplace_back(Chance(0.5) ? kBackspace : kDelete);
      pending_.push_back(Digit());
      break;
    case 9:
      keys(Chance(0.5) ? "3/" : "1/1");
      break;
    case 10:
      keys(Chance(0.5) ? "." : "..");
      break;
    case 11:
      keys(Chance(0.5) ? "1.0" : "2/4");
      break;
    case 12:
      pending_.push_back(AnyKey());
      break;
    default:
      break;  // Enter alone
  }
  pending_.emplace_back(kEnter);
}

std::string RandomKeys::Next(Where where, int n, int endItem) {
  if (pending_.empty()) {
    switch (where) {
      case Where::kMainMenu: {
        if (Chance(0.03)) {
          Number(endItem);
        } else if (Chance(0.75) && n > 1) {
          int item = 1 + Below(n - 1);
          // Drawing from 1 to n - 1 and shifting up from endItem reaches every item except the end
          // item: with n = 6 and endItem = 3, draws of 3 to 5 become 4 to 6.
          if (item >= endItem) ++item;
          Number(item);
        } else {
          Stray(n);
        }
        break;
      }
      case Where::kItemLine:
        // n is the line's leaving item, so a type is picked 72% of the time, and leaving comes up
        // 0.28 × 0.4, or about 11%, of the time.
        if (Chance(0.72) && n > 1) Number(1 + Below(n - 1));
        else if (Chance(0.4)) Number(n);
        else Stray(n);
        break;
      case Where::kNextStep:
        // 1 is the answer that RunWorkedExamples stops on; the other numbers, from 0 up to 99,
        // test the rest of the range.
        if (Chance(0.35)) Number(1);
        else if (Chance(0.6)) Number(Chance(0.2) ? 0 : 2 + Below(Chance(0.8) ? 8 : 98));
        else Stray(n);
        break;
      case Where::kStarting:
      case Where::kInType:
        // An empty key is returned straight away and is never queued.
        if (Chance(0.04)) return "";  // a poll that finds no key
        if (!Chance(0.03)) return Chance(0.6) ? (Chance(0.7) ? kEnter : " ") : AnyKey();
        Number(Below(10));  // for a type that reads a number of its own
        break;
    }
  }
  std::string k = pending_.front();
  pending_.pop_front();
  return k;
}

}  // namespace soak
