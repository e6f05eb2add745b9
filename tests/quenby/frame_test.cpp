// quenby's start-up, main menu and chapter item-line loops.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "programs/quenby/quenby.h"
#include "tests/harness.h"

namespace {

using testing_harness::DrawOp;
using testing_harness::Rig;

// Holds a Rig fed with the scripted keys and a Quenby bound to the rig's runtime, then runs the
// program's start-up at once. The tests expect `ended` to be true when 7 ends the program, and
// false when the keys run out while the program is still waiting.
struct QuenbyRun {
  Rig rig;
  // Members are built in the order they are declared, so `rig` must stay above `q`: `q` takes
  // `rig.rt` while it is being built.
  quenby::Quenby q{rig.rt};
  bool ended;
  explicit QuenbyRun(const std::string& keys) : rig(keys) { ended = rig.Run([&] { q.MainStartup(); }); }

  // Counts displays of the main menu, as the harness counts them; returning to the menu once more
  // adds one.
  int Panels() const { return testing_harness::MenuPanels(rig); }
  // Times an item line was shown: its first glyph at (16, 666).
  int ItemLines() const {
    int n = 0;
    // A bool adds 0 or 1, so each glyph standing exactly at (16, 666) counts once; each item line
    // shown starts with one such glyph.
    for (auto& t : rig.VisibleTexts()) n += t.x1 == 16 && t.y1 == 666;
    return n;
  }
  // The glyphs of the last item line shown, and where its last one stands.
  std::string LastItemLine(float* lastX = nullptr) const {
    std::string s;
    for (auto& t : rig.VisibleTexts()) {
      // Keeps only glyphs on the item line's row, left of x 1008 and in colour 0.
      if (t.y1 != 666 || t.x1 >= 1008 || t.colour != 0) continue;
      // A glyph at x 16 starts a new display of the line, so earlier ones are dropped and only the
      // last line shown is left.
      if (t.x1 == 16) s.clear();
      // Full-width blanks are skipped before `lastX` is set, so the expected strings carry no
      // blanks and `lastX` is the last glyph that is not a blank.
      if (t.text == "　") continue;
      s += t.text;
      if (lastX) *lastX = t.x1;
    }
    return s;
  }
};

// With no keys, the menu is drawn once and the program is still waiting. The heading is the text
// at y 30 in colour 15. The items are the texts at x 44 between y 120 and 480, in colours that
// alternate between 13 and 15.
TEST(MainMenu, PanelHeadingAndItems) {
  QuenbyRun run("");
  EXPECT_FALSE(run.ended);
  EXPECT_EQ(run.Panels(), 1);
  std::string heading, items;
  for (auto& t : run.rig.VisibleTexts()) {
    if (t.y1 == 30) {
      EXPECT_EQ(t.colour, 15);
      heading += t.text;
    }
    if (t.y1 >= 120 && t.y1 <= 480 && t.x1 == 44) items += std::to_string(t.colour) + ":" + t.text + " ";
  }
  EXPECT_EQ(heading, "＜quenby　メニュー＞");
  EXPECT_EQ(items, "13:1 15:2 13:3 15:4 13:5 15:6 13:7 ");
  EXPECT_EQ(run.q.KAIX, 1056);
  EXPECT_EQ(run.q.KAIY, 648);
  EXPECT_EQ(run.q.T_a.Bound(), 80);
  EXPECT_EQ(run.q.F_sa.Bound(), 40);
  EXPECT_EQ(run.q.RAB_sa.Bound(), 10);
  EXPECT_EQ(run.rig.rt.GetDrawWidth(), 3);
}

TEST(MainMenu, SevenEndsAtOnce) {
  QuenbyRun run("7 ENTER");
  EXPECT_TRUE(run.ended);
  EXPECT_EQ(run.Panels(), 1);
  // after the Enter key only the cursor's wipe and erases follow: no further page
  const auto& entries = run.rig.rec.entries;
  // `enter` ends up as the index of the last ENTER key in the record.
  size_t enter = 0;
  for (size_t i = 0; i < entries.size(); ++i)
    if (entries[i].isKey && entries[i].key == "ENTER") enter = i;
  for (size_t i = enter + 1; i < entries.size(); ++i) {
    const DrawOp& op = entries[i].op;
    // After that key, only boxes filled with colour 15 or discs in colour 15 may follow.
    EXPECT_TRUE((op.kind == DrawOp::kBox && op.fill == 15) || (op.kind == DrawOp::kDisc && op.colour == 15))
        << plat::Recorder::Json(entries[i]);
  }
}

TEST(MainMenu, EntriesOutsideTheListShowTheMenuAgain) {
  // Each entry is either outside 1 to 7 or not a whole number. "9 / 1" reads as 9, "5 / 2" as 2.5
  // and "2 . 5" as 2.5, so the menu comes back (2 panels), no chapter opens, and 7 then ends the
  // program.
  for (const char* entry : {"0", "8", "- 1", "", "9 / 1", "2 . 5", "5 / 2", "7 . 5"}) {
    QuenbyRun run(std::string(entry) + " ENTER 7 ENTER");
    EXPECT_TRUE(run.ended) << entry;
    EXPECT_EQ(run.Panels(), 2) << entry;
    EXPECT_EQ(run.ItemLines(), 0) << entry;
  }
}

TEST(MainMenu, FourOverTwoOpensChapterTwo) {
  // 4 / 2 reads as 2, so chapter two opens and shows its item line once.
  QuenbyRun run("4 / 2 ENTER");
  EXPECT_FALSE(run.ended);
  EXPECT_EQ(run.ItemLines(), 1);
  EXPECT_EQ(run.LastItemLine(), "①同類項１②同類項２③復習④計算⑤終了");
}

struct ChapterCase {
  int chapter;
  int items;
  const char* line;  // as drawn, blanks left out
  // Whether opening the chapter erases the work area one time more than the others do.
  bool clearsOnEntry;
};

TEST(ChapterFrame, ItemLinesAndTheirLastItem) {
  const ChapterCase cases[] = {
      {1, 7, "①単多判別②項③係数④単項式の次数⑤多項式の次数⑥何次式⑦終了", true},
      {2, 5, "①同類項１②同類項２③復習④計算⑤終了", true},
      {3, 5, "①加法②縦加法③減法④縦減法⑤終了", false},
      {4, 8, "①分配②分数×③分配÷④÷分数⑤ａ（）＋ｂ（）⑥通分練習⑦分数形⑧終了", false},
      {5, 8, "①乗法②累乗③除法④逆数⑤÷分数⑥乗除混合×÷⑦÷÷⑧終了", false},
      {6, 6, "①乗法②分数③累乗④２種類⑤整理して⑥終了", false},
  };
  // Each line as the program writes it, with its blanks and half-width characters, used only to
  // count cells for the last glyph's x.
  const char* lines[] = {
      "①単多判別　②項　③係数　④単項式の次数　⑤多項式の次数　⑥何次式　⑦終了",
      "①同類項1　②同類項2　③復習　④計算　⑤終了",
      "①加法　②縦加法　③減法　④縦減法　⑤終了",
      "①分配　②分数×　③分配÷　④÷分数　⑤a( )+b( )　⑥通分練習　⑦分数形　⑧終了",
      "①乗法　②累乗　③除法　④逆数　⑤÷分数　⑥乗除混合×÷　⑦÷÷　⑧終了",
      "①乗法　②分数　③累乗　④2種類　⑤整理して　⑥終了",
  };
  for (const auto& c : cases) {
    const std::string n = std::to_string(c.items), beyond = std::to_string(c.items + 1);
    // 0, n + 1 and a non-whole number show the line again; n returns to the main menu
    QuenbyRun run(std::to_string(c.chapter) + " ENTER 0 ENTER " + beyond + " ENTER 1 . 5 ENTER " + n + " ENTER 7 ENTER");
    EXPECT_TRUE(run.ended) << c.chapter;
    EXPECT_EQ(run.ItemLines(), 4) << c.chapter;
    EXPECT_EQ(run.Panels(), 2) << c.chapter;
    float lastX = 0;
    EXPECT_EQ(run.LastItemLine(&lastX), c.line) << c.chapter;
    // Glyphs step 16 units from x 16, one cell each. A written line of 20 cells puts its last
    // glyph at 16 + 16 × 19 = 320.
    EXPECT_EQ(lastX, 16 + 16 * (plat::KLen(lines[c.chapter - 1]) - 1)) << c.chapter;  // one cell each
    // SENTAKU keeps the last item entered in the chapter, which is the one that returned to the
    // menu; AINP keeps the menu's final 7.
    EXPECT_EQ(run.q.SENTAKU, c.items) << c.chapter;
    EXPECT_EQ(run.q.AINP, 7) << c.chapter;

    int workAreaErases = 0;
    for (auto& b : run.rig.Ops(DrawOp::kBox))
      workAreaErases += b.x1 == 0 && b.y1 == 54 && b.x2 == 1440 && b.y2 == 900;
    EXPECT_EQ(workAreaErases, c.clearsOnEntry ? 3 : 2) << c.chapter;
  }
}

TEST(ChapterFrame, ItemLineReadsIntoSentaku) {
  // Chapter 4 has 8 items, so 9 shows the line a second time. The keys then run out with the
  // chapter still waiting, and no second menu panel is drawn.
  QuenbyRun run("4 ENTER 9 ENTER");
  EXPECT_FALSE(run.ended);
  EXPECT_EQ(run.q.SENTAKU, 9);
  EXPECT_EQ(run.q.AINP, 10);
  EXPECT_EQ(run.ItemLines(), 2);
  EXPECT_EQ(run.Panels(), 1);
}

// Start-up seeds the generator with the sum of the clock's hours, minutes and seconds.
std::vector<float> DrawsAfterStartup(const std::string& clock) {
  plat::Runtime rt;
  plat::ScriptKeys keys("7 ENTER");
  rt.SetKeys(&keys);
  rt.SetClock(clock);
  quenby::Quenby q(rt);
  q.MainStartup();
  std::vector<float> draws;
  // A new runtime is made for each call, so the 20 draws depend only on the seed that start-up
  // chose from the clock.
  for (int i = 0; i < 20; ++i) draws.push_back(rt.Rnd());
  return draws;
}

TEST(Startup, SameClockSumSameRandomness) {
  // 10+20+30 and 12+18+30 both make 60, as do 0+0+60 and 1+29+30. 10:20:31 makes 61, so its draws
  // differ.
  EXPECT_EQ(DrawsAfterStartup("10:20:30"), DrawsAfterStartup("12:18:30"));
  EXPECT_EQ(DrawsAfterStartup("00:00:60"), DrawsAfterStartup("01:29:30"));
  EXPECT_NE(DrawsAfterStartup("10:20:30"), DrawsAfterStartup("10:20:31"));
}

}  // namespace
