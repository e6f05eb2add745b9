// The runtime layer: number texts, random draws, text functions, arrays, faults, palette.
#include <gtest/gtest.h>

#include <algorithm>
#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/basic.h"
#include "platform/key_tokens.h"
#include "platform/palette.h"
#include "platform/recorder.h"
#include "platform/runtime.h"
#include "tests/harness.h"

namespace {

using namespace plat;

// One case: a value and the exact text Str must give for it.
struct StrCase {
  float value;
  const char* text;
};

TEST(NumberToText, WritesTheRuntimeForm) {
  const StrCase cases[] = {
      {5, " 5"},        {-3, "-3"},           {0.5f, " .5"},       {-0.5f, "-.5"},   {0, " 0"},
      {-0.0f, " 0"},    {12.25f, " 12.25"},   {-1.5f, "-1.5"},     {0.05f, " .05"},  {1.0f / 3, " .3333333"},
      {123456, " 123456"}, {1e8f, " 1E+08"}, {0.00001f, " .00001"}, {-216, "-216"},
  };
  // Non-negative numbers get a leading blank and negatives a "-"; the 0 before a point is dropped,
  // -0 prints as " 0", 1/3 gives seven digits, and 1e8 switches to exponent form.
  for (const auto& c : cases) EXPECT_EQ(Str(c.value), c.text) << c.value;
}

struct ValCase {
  const char* text;
  float value;
};

TEST(TextToNumber, ReadsTheLeadingNumber) {
  const ValCase cases[] = {
      {".5", 0.5f}, {"-.5", -0.5f}, {"12-3", 12}, {"", 0},      {"abc", 0},     {"  7", 7},
      {"1/2", 1},   {"-6", -6},     {"1.5", 1.5f}, {"+4", 4},   {"-", 0},       {".", 0},
      {"3a", 3},    {"0012", 12},   {"2.5.1", 2.5f}, {"--5", 0}, {"１２", 0},
  };
  // Only the leading number is read: leading blanks and one sign are accepted, reading stops at
  // the first character that cannot continue it ("12-3", "1/2", "2.5.1"), and text with no ASCII
  // digits, full-width ones included, gives 0.
  for (const auto& c : cases) EXPECT_FLOAT_EQ(Val(c.text), c.value) << '"' << c.text << '"';
}

// A locale whose decimal mark is a comma: an installed one, or one built into the test output.
bool UseCommaLocale() {
  // Installed locales are tried first; setlocale returns null for a name that is not available.
  for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "fr_FR.utf8"})
    if (std::setlocale(LC_NUMERIC, name)) return true;
  const std::string dir = testing_harness::OutputPath("locale");
  std::filesystem::create_directories(dir);
  // Otherwise a de_DE locale is compiled with localedef into the test output directory. A build
  // already there is reused, and a failing command means the test is skipped.
  const std::string cmd = "localedef -i de_DE -f UTF-8 " + dir + "/de_DE.UTF-8 >/dev/null 2>&1";
  if (!std::filesystem::exists(dir + "/de_DE.UTF-8") && std::system(cmd.c_str()) != 0) return false;
  // LOCPATH points setlocale at that directory only for this one call; the locale stays in force
  // after the variable is removed.
  setenv("LOCPATH", dir.c_str(), 1);
  const bool ok = std::setlocale(LC_NUMERIC, "de_DE.UTF-8") != nullptr;
  unsetenv("LOCPATH");
  return ok;
}

TEST(NumberToText, IgnoresTheLocale) {
  if (!UseCommaLocale()) GTEST_SKIP() << "no locale with a decimal comma can be had";
  // All results are produced while the comma locale is active, and "C" is restored before any
  // check so that later tests run with the point again.
  const std::string str = Str(-1.25f), half = Str(0.5f);
  const float val = Val("1.5");
  Recorder::Entry e;
  e.op.kind = DrawOp::kDisc;
  e.op.x1 = 1023.5f;
  const std::string json = Recorder::Json(e);
  std::setlocale(LC_NUMERIC, "C");
  EXPECT_EQ(str, "-1.25");
  EXPECT_EQ(half, " .5");
  EXPECT_FLOAT_EQ(val, 1.5f);
  // The number must be written with a point and followed directly by the comma that separates the
  // next field.
  EXPECT_NE(json.find("\"x\":1023.5,"), std::string::npos) << json;
}

// JSON text is UTF-8: each maximal ill-formed piece of a text is written as U+FFFD, valid text as it is.
TEST(Recorder, TextThatIsNotUtf8IsWrittenWithReplacements) {
  // Each case's expected json is built from this encoded replacement character.
  const std::string bad = "\xEF\xBF\xBD";
  const struct {
    const char* name;
    std::string text, json;
  } cases[] = {
      {"ascii", "a1 ", "a1 "},
      {"quote, backslash, control", "\"\\\x01", "\\\"\\\\\\u0001"},
      {"two-byte ends", "\xC2\x80\xDF\xBF", "\xC2\x80\xDF\xBF"},
      {"three-byte ends", "\xE0\xA0\x80\xED\x9F\xBF\xEE\x80\x80\xEF\xBF\xBF",
       "\xE0\xA0\x80\xED\x9F\xBF\xEE\x80\x80\xEF\xBF\xBF"},
      {"four-byte ends", "\xF0\x90\x80\x80\xF4\x8F\xBF\xBF", "\xF0\x90\x80\x80\xF4\x8F\xBF\xBF"},
      {"lone continuation", "a\x80" "b", "a" + bad + "b"},
      {"two continuations", "\xBF\xBF", bad + bad},
      {"bytes never in UTF-8", "\xFE\xFF", bad + bad},
      {"overlong C0", "\xC0\xAF", bad + bad},
      {"overlong C1", "\xC1\xBF", bad + bad},
      {"overlong E0", "\xE0\x80\xAF", bad + bad + bad},
      {"overlong E0 at its top", "\xE0\x9F\xBF", bad + bad + bad},
      {"overlong F0", "\xF0\x8F\xBF\xBF", bad + bad + bad + bad},
      {"surrogate", "\xED\xA0\x80", bad + bad + bad},
      {"last surrogate", "\xED\xBF\xBF", bad + bad + bad},
      {"above U+10FFFF", "\xF4\x90\x80\x80", bad + bad + bad + bad},
      {"F5 lead", "\xF5\x80\x80\x80", bad + bad + bad + bad},
      {"two-byte cut at the end", "a\xC2", "a" + bad},
      {"three-byte cut at the end", "\xE3\x81", bad},
      {"four-byte cut at the end", "\xF0\x9F\x98", bad},
      {"cut by a letter", "\xE3\x81" "a", bad + "a"},
      {"cut by a quote", "\xF0\x9F\"", bad + "\\\""},
      {"cut by a new lead", "\xE3\x81\xE3\x81\x82", bad + "\xE3\x81\x82"},
      {"cut by an invalid lead", "\xC2\xC0\x80", bad + bad + bad},
      {"too many continuations", "\xC2\xA9\xA9", "\xC2\xA9" + bad},
      {"kana of a two-byte code page", "\x82\xA0\x83\x41", bad + bad + bad + "A"},
  };
  // Each text goes into a key entry, whose JSON holds only the op and the k field, so escaping and
  // replacement are all that vary.
  for (const auto& c : cases) {
    Recorder::Entry e;
    e.isKey = true;
    e.key = c.text;
    EXPECT_EQ(Recorder::Json(e), "{\"op\":\"key\",\"k\":\"" + c.json + "\"}") << c.name;
  }

  // Japanese text, half-width kana and a four-byte character pass byte for byte.
  Recorder::Entry e;
  // A text entry writes its fields in the fixed order x, y, s, c, face, size, bold, italic, mx,
  // my; the unset fields show their defaults: colour 0, size 16, not bold or italic, and scales 1.
  e.op.kind = DrawOp::kText;
  e.op.x1 = 40, e.op.y1 = 30;
  e.op.text = "何かキーを押して下さい。😀";
  e.op.font.face = "ｺﾞｼｯｸ\x82";
  EXPECT_EQ(Recorder::Json(e),
            "{\"op\":\"text\",\"x\":40,\"y\":30,\"s\":\"何かキーを押して下さい。😀\",\"c\":0,\"face\":\"ｺﾞｼｯｸ" +
                bad + "\",\"size\":16,\"bold\":false,\"italic\":false,\"mx\":1,\"my\":1}");
}

TEST(Random, DrawsStayBelowOne) {
  // One million draws from seed 7 all fall in [0, 1); the largest stays within
  // Runtime::kLargestRnd and is also above 0.999.
  Runtime rt;
  rt.Randomize(7);
  float largest = 0;
  for (int i = 0; i < 1'000'000; ++i) {
    const float r = rt.Rnd();
    ASSERT_GE(r, 0.0f);
    ASSERT_LT(r, 1.0f);
    if (r > largest) largest = r;
  }
  EXPECT_LE(largest, Runtime::kLargestRnd);
  EXPECT_GT(largest, 0.999f);
}

TEST(Random, TheLargestDrawNeverReachesTheCount) {
  // INT(RND*n+k) must stay below n+k even for the largest draw the generator can give.
  for (int n = 2; n <= 100; ++n)
    for (int k = -4; k <= 13; ++k) {
      // kLargestRnd is the worst case: for every n from 2 to 100 and k from -4 to 13, the float
      // product and sum must still truncate to n + k - 1.
      const float r = Runtime::kLargestRnd;
      EXPECT_EQ(Int(r * static_cast<float>(n) + static_cast<float>(k)), static_cast<float>(n + k - 1))
          << "n=" << n << " k=" << k;
    }
}

TEST(Random, SameSeedSameDraws) {
  // Equal seeds must give equal streams, and a different seed must differ in at least one of 100
  // draws.
  Runtime a, b, c;
  a.Randomize(42);
  b.Randomize(42);
  c.Randomize(43);
  bool differs = false;
  for (int i = 0; i < 100; ++i) {
    const float ra = a.Rnd(), rb = b.Rnd(), rc = c.Rnd();
    EXPECT_EQ(ra, rb);
    differs |= ra != rc;
  }
  EXPECT_TRUE(differs);
}

TEST(Random, NoStartUpSeedRepeatsAnotherSeedsStreamShifted) {
  // Start-up seeds are the digit sums of the clock, 0 to 23 + 59 + 59. Seed s + 1 once gave
  // the stream of seed s one draw later, so a pupil starting a second later saw the same
  // questions shifted.
  constexpr int kSeeds = 142, kDraws = 48, kWindow = 16;
  std::vector<std::vector<float>> streams;
  for (int s = 0; s < kSeeds; ++s) {
    Runtime rt;
    rt.Randomize(s);
    std::vector<float> draws;
    for (int i = 0; i < kDraws; ++i) draws.push_back(rt.Rnd());
    streams.push_back(draws);
  }
  for (int a = 0; a < kSeeds; ++a)
    for (int b = 0; b < kSeeds; ++b)
      for (int shift = 0; shift + kWindow <= kDraws; ++shift) {
        if (a == b && shift == 0) continue;
        const bool same = std::equal(streams[a].begin() + shift, streams[a].begin() + shift + kWindow,
                                     streams[b].begin());
        ASSERT_FALSE(same) << "seed " << b << " repeats seed " << a << " from draw " << shift;
      }
}

// The runtime's draws, the soak's seeds and its keys all come from splitmix64: its published
// first outputs from state 0.
TEST(Random, GeneratorIsSplitMix64) {
  // After three calls the state is three increments, so each call adds one increment; Mix64 of a
  // single increment equals the first output, which shows that the add comes before the mix.
  uint64_t state = 0;
  EXPECT_EQ(SplitMix64(state), 0xE220A8397B1DCDAFULL);
  EXPECT_EQ(SplitMix64(state), 0x6E789E6AA1B965F4ULL);
  EXPECT_EQ(SplitMix64(state), 0x06C45D188009454FULL);
  EXPECT_EQ(state, 3 * 0x9E3779B97F4A7C15ULL);
  EXPECT_EQ(Mix64(0x9E3779B97F4A7C15ULL), 0xE220A8397B1DCDAFULL);
}

// ForceSeed wins over a later Randomize: with 5 forced, Randomize(99) gives the stream of seed 5.
TEST(Random, ForcedSeedOverridesTheProgramsSeed) {
  Runtime a, b;
  a.ForceSeed(5);
  a.Randomize(99);
  b.Randomize(5);
  for (int i = 0; i < 20; ++i) EXPECT_EQ(a.Rnd(), b.Rnd());
}

// The one table of key tokens that traces are written with and key scripts are read with.
TEST(KeyTokens, NamedKeysAndSingleCharacters) {
  const struct {
    const char* key;
    const char* token;
  } both[] = {
      {"\r", "ENTER"}, {"\b", "BS"}, {" ", "SPACE"}, {"\x1b", "ESC"}, {"\f", "CLR"},
      {"5", "5"},       {"a", "a"},   {"E", "E"},     {"/", "/"},      {"あ", "あ"}, {"①", "①"},
  };
  // Each pair must map both ways, key to token and token back to key.
  for (const auto& c : both) {
    EXPECT_EQ(KeyToken(c.key), c.token);
    EXPECT_EQ(KeyOfToken(c.token), c.key) << c.token;
  }
  // Tokens must match whole and in the same case; a text that is neither a named token nor a
  // single character gives nullopt.
  for (const char* notAKey : {"ENTERR", "enter", "Enter", "ab", "12", "", "ああ"})
    EXPECT_EQ(KeyOfToken(notAKey), std::nullopt) << '"' << notAKey << '"';
}

TEST(TextFunctions, CountCharactersAndCodePageBytes) {
  // KLen counts characters, while Len counts code-page bytes, where ① and 上 each count two: 2 + 1
  // + 1 + 2 = 6.
  EXPECT_EQ(KLen("①AB上"), 4);
  EXPECT_EQ(Len("①AB上"), 6);
  EXPECT_EQ(KLen("ﾀ1/cﾀ"), 5);
  EXPECT_EQ(Len("ﾀ1/cﾀ"), 5);  // half-width katakana is single-byte
  EXPECT_FALSE(IsDoubleByte("ﾀ"));
  // Greek letters and the full-width blank are double-byte; half-width katakana is not.
  EXPECT_TRUE(IsDoubleByte("Α"));
  EXPECT_TRUE(IsDoubleByte("　"));
  EXPECT_EQ(Len(""), 0);

  // The K functions count characters from 1: KMid from 2 for 2 gives "AB", from 3 gives the rest,
  // "B上", and a start past the end gives "".
  EXPECT_EQ(KLeft("①AB上", 2), "①A");
  EXPECT_EQ(KRight("①AB上", 2), "B上");
  EXPECT_EQ(KMid("①AB上", 2, 2), "AB");
  EXPECT_EQ(KMid("①AB上", 3), "B上");
  EXPECT_EQ(KMid("①AB上", 9), "");
  EXPECT_EQ(KInstr("①AB上", "B"), 3);
  EXPECT_EQ(KInstr("①AB上", "z"), 0);
  // A character cut short stands alone and leaves the character after it whole.
  EXPECT_EQ(Chars("a\xE4\xB8" "b上"), (std::vector<std::string>{"a", "\xE4\xB8", "b", "上"}));
  EXPECT_EQ(Chars("\xF0\x9F上"), (std::vector<std::string>{"\xF0\x9F", "上"}));

  // The plain functions count code-page bytes: in "a上b", 上 fills bytes 2 and 3, so Mid from 2 for
  // 2 gives "上" and from 4 gives "b".
  EXPECT_EQ(Left("ab上c", 2), "ab");
  EXPECT_EQ(Right("上ab", 2), "ab");
  EXPECT_EQ(Mid("a上b", 2, 2), "上");
  EXPECT_EQ(Mid("a上b", 4, 1), "b");
  EXPECT_EQ(Mid("12:34:56", 4, 2), "34");
  EXPECT_EQ(Instr("①AB上", "B"), 4);
  EXPECT_EQ(Instr("上ab", "a"), 3);
  EXPECT_EQ(Instr("ﾀabﾀ", "b"), 3);
  EXPECT_EQ(Instr("abc", "z"), 0);

  EXPECT_EQ(Chr(65), "A");
  EXPECT_EQ(Asc("A"), 65);
  // Chr and Asc go by code point, so a value above 255 round-trips.
  EXPECT_EQ(Asc(Chr(0x3042)), 0x3042);
}

TEST(Faults, ArrayIndexOutsideTheBounds) {
  NumArray t;
  // Dim(80) allows indices 0 to 80; 81, -1 and 1000 each throw a Fault with code kFaultSubscript.
  t.Dim(80);
  t(80) = 3;
  t(0) = 1;
  EXPECT_EQ(t(80), 3);
  EXPECT_EQ(t.Bound(), 80);
  for (float bad : {81.0f, -1.0f, 1000.0f}) {
    try {
      t(bad);
      ADD_FAILURE() << "no fault for index " << bad;
    } catch (const Fault& f) {
      EXPECT_EQ(f.code, kFaultSubscript);
    }
  }
  TextArray s;
  // A text array must be dimensioned before use, and only once.
  EXPECT_THROW(s(1), Fault);  // never dimensioned
  s.Dim(10);
  EXPECT_THROW(s.Dim(10), Fault);  // dimensioned once only
}

TEST(Faults, DivisionByZeroNamesItsLine) {
  EXPECT_EQ(Div(7, 2), 3.5f);
  // The expected line is the line of the Div(1, 0) call two lines down, so the fault carries its
  // caller's line; inserting a line between breaks the check.
  const int line = __LINE__ + 2;
  try {
    Div(1, 0);
    ADD_FAILURE() << "no fault";
  } catch (const Fault& f) {
    EXPECT_EQ(f.code, kFaultDivisionByZero);
    EXPECT_EQ(f.line, line);
  }
  EXPECT_THROW(Div(0, 0), Fault);
  // A quotient too large for a float faults just as division by zero does, and so do Pow(0, -1)
  // and Asc of an empty text.
  EXPECT_THROW(Div(1e38f, 1e-38f), Fault);  // overflow
  EXPECT_THROW(Pow(0, -1), Fault);
  EXPECT_THROW(Asc(""), Fault);
}

// Each text colour on each fill it is drawn on must keep a contrast of at least 3:1.
TEST(Palette, TextColoursContrastWithTheirFills) {
  struct Pair {
    int ink, fill;
    const char* use;
  };
  const Pair pairs[] = {
      {0, 15, "body text"},        {3, 15, "mathematics"},      {5, 15, "answers"},
      {7, 15, "headings"},         {9, 4, "any-key banner"},    {9, 12, "next-step banner"},
      {15, 10, "menu heading"},    {13, 10, "menu items"},      {15, 10, "menu items"},
      {0, 13, "table cell"},       {3, 13, "table cell"},       {5, 13, "table cell"},
      {0, 11, "marked cell"},      {3, 11, "marked cell"},      {5, 11, "marked cell"},
      {13, 15, "error text"},      {3, 15, "point"},            {5, 15, "point"},
      {7, 15, "point"},            {9, 15, "point, dotted arc"}, {11, 15, "dotted arc"},
  };
  for (const auto& p : pairs) {
    // Contrast takes two palette entries by index; each pair carries its use for the failure
    // message.
    const double ratio = Contrast(kPalette[static_cast<size_t>(p.ink)], kPalette[static_cast<size_t>(p.fill)]);
    EXPECT_GE(ratio, 3.0) << p.use << ": colour " << p.ink << " on " << p.fill << " gives " << ratio;
  }
  // Colour 0 on colour 15 must give exactly 21, to within 1e-9.
  EXPECT_NEAR(Contrast(kPalette[0], kPalette[15]), 21.0, 1e-9);
}

}  // namespace
