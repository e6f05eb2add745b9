// The soak and sweep tools: the drawing checks, the random keys, the lesson observer, the draw
// cap of the runtime, and both tools run on a small program built to misbehave in one way.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/basic.h"
#include "platform/key_tokens.h"
#include "tests/lesson_rig.h"
#include "tools/common/arguments.h"
#include "tools/common/programs.h"
#include "tools/soak/catalog.h"
#include "tools/soak/checks.h"
#include "tools/soak/keys.h"
#include "tools/soak/soak.h"
#include "tools/soak/sweep.h"

namespace {

using plat::DrawOp;
using Prompt = kit::LessonObserver::Prompt;

// ---- the drawing checks ----

// A zero of its own after a sign is "-0"; a zero subtracted from a number is not.
TEST(SoakChecks, MinusZeroIsAZeroOfItsOwnAfterAMinus) {
  const struct {
    const char* text;
    bool found;
  } cases[] = {
      {"-0", true},      {"x=-0", true},  {"3x-0", true},   {"ﾀ-0/3ﾀ", true}, {"-0x", true}, {"－０", true},
      {"-0.5", false},   {"-05", false},  {"-10", false},   {"0", false},     {"10-20", false},
      {"-0．5", false},  {"- 0", false},  {"", false},      {"a=ﾀ-6-0/4-(-2)ﾀ", false},
      {"6-0", false},    {"(2)-0", false}, {"ﾀ1/2ﾀ-0", false}, {"ﾀ6/-0ﾀ", true}, {"(-0)", true},
  };
  for (const auto& c : cases) EXPECT_EQ(soak::HasMinusZero(c.text), c.found) << c.text;
}

// Builds a text op at x, y in the given colour, font size and magnification mx, my. The defaults
// are colour 0, size 16 and scale 1, the plain case most checks use.
DrawOp Text(float x, float y, const std::string& s, int colour = 0, float size = 16, float mx = 1, float my = 1) {
  DrawOp op;
  op.kind = DrawOp::kText;
  op.x1 = x, op.y1 = y, op.text = s, op.colour = colour, op.font.size = size, op.mx = mx, op.my = my;
  return op;
}
// Copies x2 into r as well, so one helper serves lines and boxes, whose second corner is x2, y2,
// and discs, whose radius is read from r. Shape(kDisc, 50, 2, 4, 0, 9) is a disc centred at 50, 2
// with radius 4.
DrawOp Shape(DrawOp::Kind kind, float x1, float y1, float x2, float y2, int colour, std::optional<int> fill = {}) {
  DrawOp op;
  op.kind = kind;
  op.x1 = x1, op.y1 = y1, op.x2 = x2, op.y2 = y2, op.r = x2, op.colour = colour, op.fill = fill;
  return op;
}

// The cases treat the page as 1440 wide and 720 high. A line from 0,0 to 1440,720 is inside, one
// reaching y 760 is "bottom", and the disc at y 2 with radius 4 reaches -2 and is "top". Ink in
// colour 15 is not reported unless it is filled with another colour, as the panel with fill 10
// shows. Blank full-width spaces draw no ink, so they are not reported either.
TEST(SoakChecks, VisibleInkOutsideThePage) {
  // The kind and colour come from Shape, but only the points below decide the side. The point at x
  // -5 makes it "left".
  DrawOp poly = Shape(DrawOp::kPoly, 0, 0, 0, 0, 3);
  poly.pts = {{10, 10}, {-5, 20}, {30, 40}};
  const struct {
    const char* name;
    DrawOp op;
    const char* side;
  } cases[] = {
      {"text inside", Text(100, 600, "答え"), ""},
      // 2 double-byte cells of 16 x 2 from x 1390: 64 wide, to 1454.
      {"text past the right edge", Text(1390, 600, "答え", 0, 16, 2, 3), "right"},
      {"formula glyph below the page", Text(100, 690, "x", 0, 16, 3, 3), "bottom"},
      {"typeset below the page to measure", Text(0, 1800, "2x", 3, 16, 3, 3), ""},
      {"text below the page, not measuring", Text(0, 900, "2x", 3), "bottom"},
      {"erase far beyond the page", Shape(DrawOp::kBox, 0, 0, 1760, 1800, 15, 15), ""},
      {"hidden layout pass in colour 15", Text(1400, 700, "abcdef", 15), ""},
      {"panel filled beyond the page", Shape(DrawOp::kBox, 22, 10, 1500, 610, 15, 10), "right"},
      {"line across the bottom edge", Shape(DrawOp::kLine, 100, 700, 100, 760, 0), "bottom"},
      {"line inside", Shape(DrawOp::kLine, 0, 0, 1440, 720, 0), ""},
      {"disc over the top edge", Shape(DrawOp::kDisc, 50, 2, 4, 0, 9), "top"},
      {"polygon point left of the page", poly, "left"},
      {"blank text", Text(1430, 700, "　　"), ""},
  };
  // The case name is printed on a failure, so a wrong side points at its case.
  for (const auto& c : cases) EXPECT_EQ(soak::OffPage(c.op), c.side) << c.name;
}

TEST(SoakChecks, CoordinatesMustBeFinite) {
  // The zero in the y coordinate of the last check keeps the NaN confined to the coordinate under
  // test.
  const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
  EXPECT_TRUE(soak::AllFinite(Text(1, 2, "a")));
  EXPECT_FALSE(soak::AllFinite(Text(nan, 2, "a")));
  // The infinity sits in x2, which Shape also copies into the radius, so a disc with an infinite
  // radius fails the check.
  EXPECT_FALSE(soak::AllFinite(Shape(DrawOp::kDisc, 1, 1, inf, 0, 0)));
  DrawOp poly = Shape(DrawOp::kPoly, 0, 0, 0, 0, 3);
  // Only the second point is bad, so every polygon point is checked, not just the first.
  poly.pts = {{1, 1}, {2, nan}};
  EXPECT_FALSE(soak::AllFinite(poly));
  // Not finite in the background colour counts too: the canvas would still compute with it.
  EXPECT_FALSE(soak::AllFinite(Shape(DrawOp::kLine, 0, 0, nan, 0, 15)));
}

// PageCheck counts Draw calls since the last key read and throws once the count passes
// callsPerKeyLimit.
TEST(SoakChecks, OneKeyMayDrawOnlySoMuch) {
  soak::PageCheck check;
  check.callsPerKeyLimit = 10;
  for (int i = 0; i < 10; ++i) check.Draw(Text(1, 1, "a"));
  // Reading a key starts a new count, so the next ten draws are allowed again.
  check.KeyRead("\r");
  for (int i = 0; i < 10; ++i) check.Draw(Text(1, 1, "a"));
  // This is the eleventh draw since the key, one past the limit of 10.
  EXPECT_THROW(check.Draw(Text(1, 1, "a")), soak::TooManyCalls);
}

// ---- the random keys ----

TEST(SoakKeys, SameSeedSameKeysAndEveryKeyReplays) {
  // a and b share seed 7 and must give the same keys at every step; c, seeded 8, should give
  // different keys.
  soak::RandomKeys a(7), b(7), c(8);
  const soak::Where places[] = {soak::Where::kMainMenu, soak::Where::kItemLine, soak::Where::kInType,
                                soak::Where::kNextStep};
  int differ = 0;
  std::set<std::string> seen;
  for (int i = 0; i < 20000; ++i) {
    // The place changes every 7 keys and cycles through all four, so each place gets runs of keys
    // in a row.
    const soak::Where w = places[(i / 7) % 4];
    const std::string k = a.Next(w, 7, 7);
    ASSERT_EQ(k, b.Next(w, 7, 7));
    // This counts the positions where seed 8 gave another key. More than 1000 of 20000 must differ
    // for the seed to matter.
    differ += k != c.Next(w, 7, 7);
    seen.insert(k);
    if (!k.empty()) {
      // Each key must come back unchanged through KeyToken and KeyOfToken, so a reported replay
      // can type exactly the same keys again.
      EXPECT_EQ(plat::KeyOfToken(plat::KeyToken(k)), k) << "not a replay token: " << k;
    }
  }
  EXPECT_GT(differ, 1000);
  // The stray keys of the kinds a pupil may type are all there.
  for (const char* k : {"\r", "\b", "\f", "\x1b", " ", "/", ".", "-", "a", "Z", "あ", "１", ""})
    EXPECT_TRUE(seen.count(k)) << plat::KeyToken(k);
}

// Gives the keys of one prompt until its Enter.
std::string Entry(soak::RandomKeys& keys, soak::Where where, int n, int end) {
  std::string entry;
  // The Enter itself is not appended, so the result is just the entry typed before it.
  for (std::string k; (k = keys.Next(where, n, end)) != "\r";) entry += k;
  return entry;
}

TEST(SoakKeys, MenusGetEveryItemAndStrayEntries) {
  soak::RandomKeys keys(3);
  std::set<std::string> menu, line, next;
  for (int i = 0; i < 3000; ++i) {
    // The arguments here mirror the program's menu of 6 items. Each Entry call consumes keys up to
    // and including one Enter.
    menu.insert(Entry(keys, soak::Where::kMainMenu, 6, 6));
    line.insert(Entry(keys, soak::Where::kItemLine, 5, 0));
    next.insert(Entry(keys, soak::Where::kNextStep, 0, 0));
  }
  for (const char* item : {"1", "2", "3", "4", "5", "6"}) EXPECT_TRUE(menu.count(item)) << item;
  for (const char* item : {"1", "2", "3", "4", "5"}) EXPECT_TRUE(line.count(item)) << item;
  // The next-step entries include ones a pupil could mistype: a division by zero, a lone slash, a
  // decimal, and Enter alone.
  for (const char* entry : {"3/0", "/", "2.5", "0", "", "1", "2"}) EXPECT_TRUE(next.count(entry)) << entry;
  bool tenDigits = false;
  // Looks for an entry of at least ten characters, all digits. This shows the keys also try long
  // numbers.
  for (const std::string& e : next) tenDigits = tenDigits || (e.size() >= 10 && e.find_first_not_of("0123456789") == std::string::npos);
  EXPECT_TRUE(tenDigits);
}

TEST(SoakCatalog, ItemLabels) {
  const std::string line = "①単多判別　②項　③係数　⑦終了";
  // The label runs from after its circled number up to the next full-width space.
  EXPECT_EQ(soak::ItemLabel(line, 1), "単多判別");
  EXPECT_EQ(soak::ItemLabel(line, 2), "項");
  // Item 7 is found even though the numbers in between are missing. Item 4, which is absent, gives
  // an empty label.
  EXPECT_EQ(soak::ItemLabel(line, 7), "終了");
  EXPECT_EQ(soak::ItemLabel(line, 4), "");
  // ASCII spaces and brackets stay inside a label; only the full-width space ends it.
  EXPECT_EQ(soak::ItemLabel("①a( )+b( )　②x", 1), "a( )+b( )");
}

// Seeds, counts and limits on the tools' command lines.
TEST(ToolArguments, WholeNumbersOnly) {
  const struct {
    const char* text;
    bool whole;
    unsigned long long value;
  } cases[] = {
      {"0", true, 0},  {"12", true, 12}, {"18446744073709551615", true, 18446744073709551615ULL},
      {"", false, 0},  {"-1", false, 0}, {"3x", false, 0}, {"1.5", false, 0}, {"x", false, 0},
  };
  for (const auto& c : cases) {
    // n starts at 99 and is checked only when the text is whole. The test therefore fixes nothing
    // about n after a rejected text.
    unsigned long long n = 99;
    EXPECT_EQ(tools::Whole(c.text, n), c.whole) << '"' << c.text << '"';
    if (c.whole) {
      EXPECT_EQ(n, c.value) << c.text;
    }
  }
}

// ---- the lesson observer and the draw cap ----

struct Event {
  // Wrapping the string lets vectors of events be compared with EXPECT_EQ and printed through
  // PrintTo below.
  std::string what;
  bool operator==(const Event&) const = default;
};
void PrintTo(const Event& e, std::ostream* os) { *os << e.what; }

class Recording : public kit::LessonObserver {
 public:
  void Asked(Prompt p, int n, const std::string& line) override {
    // The item line is appended only when it is not empty. Menu and next-step prompts therefore
    // record just their count.
    events.push_back({"asked " + Name(p) + " " + std::to_string(n) + (line.empty() ? "" : " " + line)});
  }
  void Answered(Prompt p, int item) override { events.push_back({"answered " + Name(p) + " " + std::to_string(item)}); }
  void Typeset(const std::string& text, float x, float y, int colour) override {
    std::ostringstream s;
    s << "typeset " << text << " at " << x << "," << y << " in " << colour;
    events.push_back({s.str()});
  }
  // Any prompt other than the main menu and the item line is named "next".
  static std::string Name(Prompt p) { return p == Prompt::kMainMenu ? "menu" : p == Prompt::kItemLine ? "line" : "next"; }
  std::vector<Event> events;
};

class Observer : public testing_harness::LessonTest {};

TEST_F(Observer, IsToldOfPromptsAnswersAndTypesetTexts) {
  Recording seen;
  static const kit::MenuItem items[] = {{120, 13, "1　a"}, {180, 15, "2　b"}};
  rig.keys.Add("2 ENTER 2 . 5 ENTER 5 ENTER 1 ENTER 3 / 3 ENTER 4 ENTER");
  ASSERT_TRUE(rig.Run([&] {
    k.MainMenuPass(items);  // drawn before the observer is set: nothing told
    k.observer = &seen;
    seen.events.clear();
    k.MainMenuPass(items);
    k.AskItem("①x　②y　③終了", 3);
    k.AskNextStep();
    k.AskNextStep();
    k.AskNextStep();
  }));
  // Typeset events are dropped so the comparison covers prompts and answers alone.
  std::vector<Event> prompts;
  for (const Event& e : seen.events)
    if (e.what.rfind("typeset", 0) != 0) prompts.push_back(e);
  const std::vector<Event> want = {{"asked menu 2"},  {"answered menu 0"}, {"asked line 3 ①x　②y　③終了"},
                                   {"answered line 0"}, {"asked next 0"},    {"answered next 1"},
                                   {"asked next 0"},  {"answered next 1"}, {"asked next 0"},
                                   {"answered next 0"}};
  // The first pass took "2 ENTER"; 2.5 and 5 name no item; 1 and 3/3 leave, 4 asks again.
  EXPECT_EQ(prompts, want);

  seen.events.clear();
  // Colour, position and text are set before DrawFormula; the first typeset event must report
  // exactly these values.
  k.CCC1 = 5, k.X = 40, k.Y = 30, k.AA_s = "x=ﾀ1/2ﾀ";
  k.DrawFormula();
  // With the observer cleared, the second formula must tell nothing. The loop at the end checks
  // that no "typeset y" event appears.
  k.observer = nullptr;
  k.AA_s = "y";
  k.DrawFormula();
  // The fraction's parts are measured below the page, through the typesetter as well.
  ASSERT_GE(seen.events.size(), 1u);
  EXPECT_EQ(seen.events.front().what, "typeset x=ﾀ1/2ﾀ at 40,30 in 5");
  for (const Event& e : seen.events) EXPECT_EQ(e.what.find("typeset y"), std::string::npos);
}

TEST(RuntimeDraws, CapEndsARedrawLoopPastTheErrorTrap) {
  testing_harness::Rig rig;
  kit::Lesson k(rig.rt);
  rig.rt.LimitDraws(50);
  // Each Rnd call counts as a draw. Fifty calls reach the cap of 50 exactly without throwing.
  for (int i = 0; i < 50; ++i) k.Rnd();
  EXPECT_EQ(rig.rt.Draws(), 50u);
  // Zeroing the count lets another fifty calls through. After them the count again stands at the
  // cap.
  rig.rt.ResetDraws();
  for (int i = 0; i < 50; ++i) k.Rnd();
  // A loop that never ends: the cap stops it, and the error trap does not take it for a fault.
  EXPECT_THROW(k.RunTrapped([&] {
    while (k.Rnd() < 2) {
    }
  }),
               plat::TooManyDraws);
  EXPECT_FALSE(rig.rt.trapped);
  // A limit of 0 lifts the cap: a thousand further draws throw nothing.
  rig.rt.LimitDraws(0);
  for (int i = 0; i < 1000; ++i) k.Rnd();
}

// ---- both tools on a program built to misbehave ----

enum class Fault {
  // Each value names the misbehaviour that item ② of Faulty's chapter shows; kNone makes both
  // items sound.
  kNone, kTrap, kEndlessDraws, kOffPage, kMinusZero, kNotFinite, kNeedsAnEntry, kRedraws, kHang, kOwnItemLine,
  kHangInThirdStart
};

// A main menu of 3 items (1 a chapter, 2 blank, 3 ends) and one chapter whose item ① is a sound
// question type and item ② has the fault under test; ③ leaves. With kHangInThirdStart both items
// are sound, and the program hangs before its first key when it is started the third time.
class Faulty : public kit::Lesson {
 public:
  // start is this run's index among the program's starts, supplied by FaultyShape's counter.
  Faulty(plat::Runtime& runtime, Fault fault, int start = 0) : kit::Lesson(runtime), fault_(fault), start_(start) {}
  void Main() {
    // The check comes before RunTrapped and StartUp, so this start hangs before any key is read.
    if (fault_ == Fault::kHangInThirdStart && start_ == 2) Forever();
    RunTrapped([this] {
      StartUp("faulty");
      static const kit::MenuItem items[] = {{120, 13, "1　章"}, {180, 15, "2　"}, {240, 13, "3　終了"}};
      for (;;) {
        const int item = MainMenuPass(items);
        // Item 3 ends Main. Item 2 does nothing, so the menu is simply shown again.
        if (item == 3) return;
        if (item == 1) Chapter();
      }
    });
  }

 private:
  void Chapter() {
    for (;;) {
      int item = 0;
      if (fault_ == Fault::kOwnItemLine) {  // its own reading, not the toolkit's
        AA_s = "①普通　②特別　③終了";
        AskChoice();
        // The choice is turned into an item number here rather than through AskItem, so the
        // observer is never told of an item line.
        item = ItemNumber(AINP, 3);
      } else {
        item = AskItem("①普通　②特別　③終了", 3);
      }
      if (item == 3) return;
      if (item == 1) Questions(Fault::kNone);
      // Only item 2 carries the fault; item 1 always runs the sound questions.
      if (item == 2) Questions(fault_);
    }
  }
  void Questions(Fault fault) {
    // AINP starts at 3 so the loop is entered. The questions repeat until AINP reads 1 after a
    // pass.
    AINP = 3;
    while (AINP != 1) {
      Erase(0, 0, 1440, 640);
      // v is a whole number drawn from Rnd. For example, Rnd 0.5 gives 0.5 * 9 + 1 = 5.5, cut to
      // 5.
      float v = plat::Int(Rnd() * 9 + 1);
      if (fault == Fault::kRedraws)
        while (v != 1) v = plat::Int(Rnd() * 4 + 1);
      if (fault == Fault::kEndlessDraws)
        while (Rnd() < 2) {
        }
      // The division by zero happens only when v is 8 or 9, so some questions pass and others
      // fault.
      if (fault == Fault::kTrap && v > 7) plat::Div(1, 0);
      if (fault == Fault::kHang) Forever();
      if (fault == Fault::kNeedsAnEntry) {
        // This keeps asking until the entry leaves AINP at 4. The sweep never types 4, so it stays
        // here.
        do AskNumber();
        while (AINP != 4);
      }
      X = 40, Y = 30, CCC1 = 3;
      // "-0" is drawn only when v is above 4; other questions show the plain value.
      AA_s = fault == Fault::kMinusZero && v > 4 ? "x=-0" : "x=" + plat::Str(v);
      DrawFormula();
      // Since v is at least 1, the line ends at y 710 or lower, past the bottom edge.
      if (fault == Fault::kOffPage) rt.Line(100, 700, 100, 700 + 10 * v, 0);
      // v is at least 1, so the square root of -v is NaN and the disc's x is not finite.
      if (fault == Fault::kNotFinite) rt.Disc(std::sqrt(-v), 300, 4, 5);
      WaitAnyKey();
      X = 40, Y = 100, CCC1 = 5;
      AA_s = "=" + plat::Str(v);
      DrawFormula();
      AskNextStep();
    }
  }
  static void Forever() {
    // volatile forces the flag to be read on every pass. An empty endless loop with no side
    // effects may otherwise be assumed to end by the compiler.
    volatile bool forever = true;
    while (forever) {
    }
  }
  Fault fault_;
  int start_;
};

tools::ProgramShape FaultyShape(Fault fault, std::vector<int> chapters = {3, 0}) {
  auto starts = std::make_shared<int>(0);  // how often the program has been started
  return {"faulty", 3, 3, std::move(chapters), [fault, starts](plat::Runtime& rt, kit::LessonObserver* observer) {
            // Post-increment numbers the starts 0, 1, 2; the third start sees 2, which
            // kHangInThirdStart hangs on.
            Faulty program(rt, fault, (*starts)++);
            program.observer = observer;
            program.Main();
          }};
}

struct ToolCase {
  const char* name;
  Fault fault;
  // These are the exit codes each tool must return for this fault.
  int soakExit, sweepExit;
};
void PrintTo(const ToolCase& c, std::ostream* os) { *os << c.name; }

class OnAFaultyProgram : public testing::TestWithParam<ToolCase> {};

TEST_P(OnAFaultyProgram, SoakFindsTheFaultAndGoesOn) {
  const ToolCase& c = GetParam();
  soak::SoakOptions options;
  options.seed = 5;
  options.keys = 2500;
  options.drawLimit = 10000;
  // The tool restarts the program each time it ends, until all options.keys have been used.
  const soak::SoakResult r = soak::RunSoak(FaultyShape(c.fault), options);
  EXPECT_EQ(r.ExitCode(), c.soakExit) << r.Report();
  EXPECT_EQ(r.keys, options.keys);
  // Type stats are keyed by chapter and item. The label is read from the program's item line.
  const soak::TypeStats& sound = r.types.at({1, 1});
  EXPECT_EQ(sound.label, "普通");
  if (c.fault != Fault::kNeedsAnEntry) {  // that type holds the soak for long
    EXPECT_GT(r.ends, 1u) << "the program was started again after its last menu item";
    EXPECT_GT(sound.questions, 20u);
  }
  EXPECT_TRUE(r.neverChosen.empty());
  EXPECT_TRUE(r.mismatches.empty());
  switch (c.fault) {
    case Fault::kTrap:
      EXPECT_GT(r.trapEntries, 0u);
      break;
    case Fault::kEndlessDraws:
      EXPECT_GT(r.drawLimits, 0u);
      break;
    case Fault::kOffPage:
      EXPECT_GT(r.offPage, 0u);
      break;
    case Fault::kMinusZero:
      EXPECT_GT(r.minusZero, 0u);
      break;
    case Fault::kNotFinite:
      EXPECT_GT(r.notFinite, 0u);
      break;
    default:
      break;
  }
  if (c.fault == Fault::kRedraws) {
    const soak::TypeStats& redraws = r.types.at({1, 2});
    // The spread of draws per question for the redrawing item must exceed 5, so the tool records
    // it.
    EXPECT_GT(redraws.mostDraws, redraws.fewestDraws + 5) << r.Report();
  }
  if (c.soakExit != 0) {
    ASSERT_FALSE(r.problems.empty());
    // The first problem must name the faulty item by chapter, item number and label.
    EXPECT_NE(r.problems[0].find("chapter 1 item 2 特別"), std::string::npos) << r.problems[0];
  }
}

// The replay command of a problem: seed and keys.
bool ParseReplay(const std::string& problem, long long& seed, std::string& keys) {
  const size_t s = problem.find("replay faulty --seed ");
  if (s == std::string::npos) return false;
  // 21 is the length of "replay faulty --seed ", so the stream starts at the seed's digits.
  std::istringstream in(problem.substr(s + 21));
  in >> seed;
  const size_t q = problem.find("--keys \"", s);
  // The last quote in the problem closes the keys.
  const size_t end = problem.rfind('"');
  // 8 is the length of `--keys "`. Requiring end past q + 8 rejects a missing closing quote and an
  // empty key list.
  if (q == std::string::npos || end <= q + 8) return false;
  keys = problem.substr(q + 8, end - q - 8);
  return true;
}

TEST_P(OnAFaultyProgram, SweepFindsTheFaultWithAReplayThatShowsIt) {
  const ToolCase& c = GetParam();
  soak::SweepOptions options;
  options.seeds = 40;
  options.drawLimit = 10000;
  options.keysPerQuestion = 100;
  const soak::SweepResult r = soak::RunSweep(FaultyShape(c.fault), options);
  EXPECT_EQ(r.ExitCode(), c.sweepExit) << r.Report();
  ASSERT_EQ(r.types.size(), 2u);
  EXPECT_EQ(r.types[0].seeds, 40u);
  // 120 is three questions of the sound type for each of the 40 seeds.
  EXPECT_EQ(r.types[0].questions, 120u);
  if (c.fault == Fault::kRedraws) {
    EXPECT_GT(r.types[1].mostDraws, r.types[1].fewestDraws + 5) << r.Report();
  }
  if (c.fault != Fault::kTrap) return;
  // The replay of the first problem enters the trap again.
  ASSERT_FALSE(r.problems.empty());
  long long seed = 0;
  std::string keys;
  ASSERT_TRUE(ParseReplay(r.problems[0], seed, keys)) << r.problems[0];
  // The rig types the replayed keys with the seed the sweep reported. The program is built as
  // start 0, the start the replay names.
  testing_harness::Rig rig(keys, seed);
  Faulty program(rig.rt, c.fault);
  rig.Run([&] { program.Main(); });
  EXPECT_TRUE(rig.rt.trapped) << r.problems[0];
}

INSTANTIATE_TEST_SUITE_P(
    All, OnAFaultyProgram,
    testing::Values(ToolCase{"sound", Fault::kNone, 0, 0}, ToolCase{"redraws", Fault::kRedraws, 0, 0},
                    ToolCase{"trap", Fault::kTrap, 3, 3}, ToolCase{"endless_draws", Fault::kEndlessDraws, 1, 1},
                    ToolCase{"off_page", Fault::kOffPage, 4, 4}, ToolCase{"minus_zero", Fault::kMinusZero, 4, 4},
                    ToolCase{"not_finite", Fault::kNotFinite, 4, 4},
                    // The soak types 4 now and then; the sweep only presses Enter and 1.
                    ToolCase{"needs_an_entry", Fault::kNeedsAnEntry, 0, 1}),
    [](const testing::TestParamInfo<ToolCase>& p) { return std::string(p.param.name); });

// Draws per question are counted from one prompt to the next-step prompt; the soak tags its
// questions with nothing, the sweep with the seed.
TEST(SoakTracker, FewestAndMostDrawsPerQuestion) {
  const tools::ProgramShape shape = FaultyShape(Fault::kNone);
  const struct {
    const char* tag;
    std::vector<int> draws;  // of each question in turn
    uint64_t fewest, most;
  } cases[] = {
      {"", {15, 27, 15}, 15, 27},      {"seed 4", {15, 27, 15}, 15, 27}, {"", {9, 3, 5}, 3, 9},
      {"", {0, 0}, 0, 0},              {"", {4}, 4, 4},                  {"seed 1", {2, 2, 40, 2}, 2, 40},
  };
  for (const auto& c : cases) {
    // A fresh runtime per case starts the draw count at zero.
    plat::Runtime rt;
    soak::Tracker tracker(shape);
    tracker.tag = c.tag;
    tracker.Begin(&rt, nullptr);
    // Choosing menu item 1 and then line item 2 makes the tracker count the questions that follow
    // under type {1, 2}.
    tracker.Asked(Prompt::kMainMenu, 3, {});
    tracker.Answered(Prompt::kMainMenu, 1);
    tracker.Asked(Prompt::kItemLine, 3, "①普通　②特別　③終了");
    tracker.Answered(Prompt::kItemLine, 2);
    for (int d : c.draws) {
      // Each Rnd counts as a draw. The next-step prompt that follows closes one question, so the
      // case {9, 3, 5} gives fewest 3 and most 9.
      for (int i = 0; i < d; ++i) rt.Rnd();
      tracker.Asked(Prompt::kNextStep, 0, {});
      tracker.Answered(Prompt::kNextStep, 0);
    }
    const soak::TypeStats& t = tracker.types.at({1, 2});
    const std::string name = std::string("tag '") + c.tag + "', " + std::to_string(c.draws.size()) + " questions";
    EXPECT_EQ(t.questions, c.draws.size()) << name;
    EXPECT_EQ(t.fewestDraws, c.fewest) << name;
    EXPECT_EQ(t.mostDraws, c.most) << name;
    // Whichever question had the most draws, its place is recorded as the tag current at the time,
    // even an empty one.
    EXPECT_EQ(t.mostDrawsAt, c.tag) << name;
  }
}

TEST(SoakWatchdog, AKeyThatNeverEndsEndsTheSoakWithItsPlace) {
  // The threadsafe style re-runs the test in a fresh child process, so the soak's hang can end
  // that child with exit code 1.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  soak::SoakOptions options;
  options.keys = 100000;
  options.hangSeconds = 1;
  EXPECT_EXIT(soak::RunSoak(FaultyShape(Fault::kHang), options), testing::ExitedWithCode(1),
              "faulty hangs: no key asked for in 1 s after key [0-9]+ \\(ENTER\\), read at chapter 1 item line, "
              "start 0 \\(replay seed [0-9]+\\)");
}

// Starts 0 and 1 read keys and end by the main menu's last item; start 2 hangs before asking for
// a key, and that start is named, not the last key of start 1.
TEST(SoakWatchdog, AHangBeforeTheFirstKeyNamesItsStart) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  soak::SoakOptions options;
  options.keys = 100000;
  options.hangSeconds = 1;
  // The message must name start 2 and end just after "before its first key", without naming the
  // last key of start 1.
  EXPECT_EXIT(soak::RunSoak(FaultyShape(Fault::kHangInThirdStart), options), testing::ExitedWithCode(1),
              "faulty hangs: no key asked for in 1 s after start 2 \\(replay seed [0-9]+\\), before its first key\n");
}

TEST(SoakTable, CountsThatDoNotMatchTheProgramAreReported) {
  soak::SoakOptions options;
  options.keys = 1500;
  const soak::SoakResult r = soak::RunSoak(FaultyShape(Fault::kNone, {4, 0}), options);
  // A count in the table that differs from the program's item line alone gives exit code 4, though
  // the program runs soundly.
  EXPECT_EQ(r.ExitCode(), 4);
  ASSERT_EQ(r.mismatches.size(), 1u);
  EXPECT_EQ(*r.mismatches.begin(), "chapter 1: the table has 4 items, the program's item line 3");
}

TEST(SoakTable, AChapterWithAnItemLineOfItsOwnIsReported) {
  soak::SoakOptions options;
  options.keys = 1500;
  const soak::SoakResult r = soak::RunSoak(FaultyShape(Fault::kOwnItemLine), options);
  // Reading item choices without AskItem leaves the tool unable to check the chapter, which is
  // reported as a mismatch.
  EXPECT_EQ(r.ExitCode(), 4);
  ASSERT_EQ(r.mismatches.size(), 1u);
  EXPECT_EQ(*r.mismatches.begin(), "chapter 1 reads keys without an item line the observer is told of (AskItem)");
}

}  // namespace
