// Prompt text, the glyph map, the answer field and the banners.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/lesson_rig.h"

namespace {

using testing_harness::DrawOp;

// Fixture whose Draw prints a text with DrawPlainText from a chosen pen position in colour 0 and
// returns only the glyphs recorded by that call.
class PromptText : public testing_harness::LessonTest {
 protected:
  // Draws a prompt text from (x, y) and gives back the glyphs drawn.
  std::vector<DrawOp> Draw(const std::string& text, float x = 100, float y = 200) {
    rig.rec.Clear();
    k.CCC1 = 0;
    k.X = x, k.Y = y;
    k.AA_s = text;
    k.DrawPlainText();
    return Texts();
  }
};

TEST_F(PromptText, NumberPromptEndsAt992) {
  // Eleven glyphs 16 apart from 816 leave X at 816 + 11·16 = 992, and the text in AA_s is used up.
  auto glyphs = Draw("番号を入力して下さい。", 816, 648);
  EXPECT_EQ(k.X, 992);
  EXPECT_EQ(k.Y, 648);
  EXPECT_TRUE(k.AA_s.empty());
  ASSERT_EQ(glyphs.size(), 11u);
  for (size_t i = 0; i < glyphs.size(); ++i) {
    EXPECT_EQ(glyphs[i].x1, 816 + 16 * static_cast<float>(i));
    EXPECT_EQ(glyphs[i].y1, 648);
    EXPECT_EQ(glyphs[i].mx, 1);
    EXPECT_EQ(glyphs[i].my, 1);
    // Each character becomes its own bold text operation at scale 1.
    EXPECT_TRUE(glyphs[i].font.bold);
  }
}

TEST_F(PromptText, PointTakesNoRoom) {
  auto glyphs = Draw("3.5", 100);
  ASSERT_EQ(glyphs.size(), 3u);
  EXPECT_EQ(glyphs[0].text, "３");
  // The point is drawn 4 left of the next cell (112 = 116 - 4) and advances nothing, so "５" takes
  // the cell at 116 and X ends at 132.
  EXPECT_EQ(glyphs[0].x1, 100);
  EXPECT_EQ(glyphs[1].text, "．");
  EXPECT_EQ(glyphs[1].x1, 112);
  EXPECT_EQ(glyphs[2].text, "５");
  EXPECT_EQ(glyphs[2].x1, 116);
  EXPECT_EQ(k.X, 132);
}

TEST_F(PromptText, BlankIsAnEmptyCell) {
  std::vector<DrawOp> glyphs;
  // A blank takes a 16-wide cell: a at 100, the blank at 116, b at 132, and X ends at 148.
  for (auto& g : Draw("a b", 100))
    if (g.text != "　") glyphs.push_back(g);  // the empty cell shows nothing
  ASSERT_EQ(glyphs.size(), 2u);
  EXPECT_EQ(glyphs[0].text, "ａ");
  EXPECT_EQ(glyphs[0].x1, 100);
  EXPECT_EQ(glyphs[1].text, "ｂ");
  EXPECT_EQ(glyphs[1].x1, 132);
  EXPECT_EQ(k.X, 148);

  // The same text as one piece loses its blank.
  rig.rec.Clear();
  k.A_s = "a b";
  k.X = 100;
  // DrawPlainChars removes the ASCII blank from A_s and leaves XT at 100 + 2·16 while X stays
  // unchanged.
  k.DrawPlainChars();
  EXPECT_EQ(k.XT, 132);
  EXPECT_EQ(k.X, 100);
  EXPECT_EQ(k.A_s, "ab");
}

TEST_F(PromptText, ItemsAreWidenedThroughTheGlyphMap) {
  auto Joined = [](const std::vector<DrawOp>& glyphs) {
    std::string s;
    for (auto& g : glyphs) s += g.text;
    return s;
  };
  // Each character goes through the glyph map before drawing, which is why capital A becomes
  // alpha.
  EXPECT_EQ(Joined(Draw("③AB上")), "③ΑＢ上");  // Greek capital alpha, not the full-width A
  EXPECT_EQ(Joined(Draw("⑤y=c,x=c")), "⑤ｙ＝ｃ，χ＝ｃ");
  // A full-width blank is drawn unchanged in its own cell.
  auto glyphs = Draw("①a　②b", 0);
  // Five glyphs from 0 (① a blank ② b) put ② in the fourth cell, at 48, and leave X at 5·16 = 80.
  ASSERT_EQ(glyphs.size(), 5u);
  EXPECT_EQ(glyphs[2].text, "　");
  EXPECT_EQ(glyphs[3].x1, 48);
  EXPECT_EQ(k.X, 80);
}

TEST_F(PromptText, GlyphMap) {
  const std::pair<const char*, const char*> cases[] = {
      {" ", "　"}, {"X", "Ｘ"}, {"A", "Α"}, {"W", "Ｗ"}, {"Z", "Ｚ"}, {"7", "７"},  {"*", "×"},
      {"/", "÷"},  {"+", "＋"}, {"-", "－"}, {"ﾀ", "―"}, {"=", "＝"}, {".", "．"}, {"?", "∽"},
      {"(", "（"}, {"!", "√"},  {"$", "≡"}, {"@", "±"},  {"&", "π"}, {"'", "∠"},  {"[", "≦"},
      {"]", "≧"},  {"<", "＜"}, {">", "＞"}, {",", "，"}, {"%", "°"}, {"x", "χ"},  {"y", "ｙ"},
      {"a", "ａ"}, {"w", "ｗ"}, {"~", "△"}, {":", "："}, {"z", "z"},  {"#", "#"},  {"あ", "あ"},
      {"Ａ", "Ａ"},
  };
  // WidenGlyph rewrites B_s in place; a character the map has no entry for, such as "z", "#" or
  // one already full-width, comes back unchanged.
  for (auto [key, glyph] : cases) {
    k.B_s = key;
    k.WidenGlyph();
    EXPECT_EQ(k.B_s, glyph) << key;
  }
}

TEST_F(PromptText, EmptyTextLeavesThePen) {
  EXPECT_TRUE(Draw("", 300).empty());
  EXPECT_EQ(k.X, 300);
}

TEST_F(PromptText, StripBlanksKeepsFullWidthBlanks) {
  k.A_s = " -3 a　b ";
  // Every ASCII blank goes, inside the text too, but the full-width one stays.
  k.StripBlanks();
  EXPECT_EQ(k.A_s, "-3a　b");
}

class AnswerField : public testing_harness::LessonTest {
 protected:
  // Each AnswerField test puts the field at (1056, 648), and the positions checked below follow
  // from it.
  AnswerField() { k.KAIX = 1056, k.KAIY = 648; }
  // Types the keys into AskNumber; true when the field was submitted.
  bool Type(const std::string& keys) {
    rig.keys.Add(keys);
    // Run gives false when the keys run out while AskNumber still waits, which is how a test sees
    // that the field stayed open.
    return rig.Run([&] { k.AskNumber(); });
  }
  std::vector<DrawOp> Echo() const {
    std::vector<DrawOp> out;
    for (auto& t : Texts())
      if (t.colour == 5) out.push_back(t);
    return out;
  }
  int WipesOfTheEntry() const {
    int n = 0;
    for (auto& b : Ops(DrawOp::kBox))
      n += b.x1 == 1056 && b.y1 == 640 && b.x2 == 1248 && b.y2 == 670 && b.fill == 15;
    return n;
  }
};

TEST_F(AnswerField, TwoDigits) {
  ASSERT_TRUE(Type("1 2 ENTER"));
  // The entry keeps the typed text while the echo shows widened digits 16 apart; CCC1 ends at 5.
  EXPECT_EQ(k.AINP_s, "12");
  EXPECT_EQ(k.AINP, 12);
  EXPECT_EQ(k.CCC1, 5);
  auto echo = Echo();
  ASSERT_EQ(echo.size(), 2u);
  EXPECT_EQ(echo[0].text, "１");
  EXPECT_EQ(echo[0].x1, 1056);
  EXPECT_EQ(echo[0].y1, 648);
  EXPECT_EQ(echo[1].text, "２");
  EXPECT_EQ(echo[1].x1, 1072);
  EXPECT_EQ(k.X, 1072);  // the last echoed character's cell
  // label and entry are erased after Enter
  auto boxes = Ops(DrawOp::kBox);
  ASSERT_FALSE(boxes.empty());
  // The last box erases from the label at 1008 to the entry's end.
  EXPECT_EQ(boxes.back().x1, 1008);
  EXPECT_EQ(boxes.back().y1, 640);
  EXPECT_EQ(boxes.back().x2, 1248);
  EXPECT_EQ(boxes.back().y2, 670);
}

TEST_F(AnswerField, PromptAndLabel) {
  ASSERT_TRUE(Type("ENTER"));
  // An empty entry gives "" and 0, and CCC1 stays 0.
  EXPECT_EQ(k.AINP_s, "");
  EXPECT_EQ(k.AINP, 0);
  EXPECT_EQ(k.CCC1, 0);
  EXPECT_EQ(k.X, 1040);  // end of the label
  EXPECT_EQ(k.Y, 648);
  std::string label;
  for (auto& t : Texts())
    if (t.x1 >= 1008 && t.x1 < 1040) label += t.text;
  // The label is two 16-wide glyphs at 1008 and 1024, so X ends at 1040; the prompt before it
  // starts at 816.
  EXPECT_EQ(label, "入力");
  EXPECT_EQ(Texts().front().x1, 816);
}

TEST_F(AnswerField, FractionEcho) {
  ASSERT_TRUE(Type("3 / 4 ENTER"));
  auto echo = Echo();
  ASSERT_EQ(echo.size(), 3u);
  // The slash is echoed as ÷ while the entry keeps "/", and the value is 3/4 = 0.75.
  EXPECT_EQ(echo[0].text + echo[1].text + echo[2].text, "３÷４");
  EXPECT_EQ(echo[1].x1, 1072);
  EXPECT_EQ(echo[2].x1, 1088);
  EXPECT_FLOAT_EQ(k.AINP, 0.75f);
}

TEST_F(AnswerField, DecimalPoint) {
  ASSERT_TRUE(Type("1 . 5 ENTER"));
  auto echo = Echo();
  ASSERT_EQ(echo.size(), 3u);
  EXPECT_EQ(echo[0].x1, 1056);
  EXPECT_EQ(echo[1].text, "．");
  // As in prompt text, the point goes 4 left of the next cell and takes none: 1 at 1056, the point
  // at 1068, 5 at 1072.
  EXPECT_EQ(echo[1].x1, 1068);
  EXPECT_EQ(echo[2].x1, 1072);
  EXPECT_FLOAT_EQ(k.AINP, 1.5f);
}

struct EntryCase {
  const char* keys;
  const char* entry;
  float value;
};

TEST_F(AnswerField, EntriesAndTheirValues) {
  // The value takes the leading number and at most one denominator: "12-3" gives 12, "1/2/4" gives
  // 1/2, "/4" 0 and "-6/3" -2. BS and CLR drop all typed so far, and keys other than digits, "-",
  // "/" and "." are ignored.
  const EntryCase cases[] = {
      {"1 2 - 3 ENTER", "12-3", 12},
      {"1 / 2 / 4 ENTER", "1/2/4", 0.5f},
      {"/ 4 ENTER", "/4", 0},
      {"- 6 / 3 ENTER", "-6/3", -2},
      {"- ENTER", "-", 0},
      {"1 2 3 4 5 6 7 8 9 ENTER", "123456789", 123456789.0f},
      {"1 2 3 BS 4 ENTER", "4", 4},
      {"1 2 3 CLR 5 ENTER", "5", 5},
      {"a 1 Z SPACE ESC あ 2 ENTER", "12", 12},  // other keys are ignored
  };
  for (const auto& c : cases) {
    rig.rec.Clear();
    ASSERT_TRUE(Type(c.keys)) << c.keys;
    EXPECT_EQ(k.AINP_s, c.entry) << c.keys;
    EXPECT_FLOAT_EQ(k.AINP, c.value) << c.keys;
  }
}

TEST_F(AnswerField, BackspaceWipesTheWholeEntry) {
  // BS removes the whole entry, not one character, and wipes the field once.
  ASSERT_TRUE(Type("1 2 3 BS ENTER"));
  EXPECT_EQ(k.AINP_s, "");
  EXPECT_EQ(WipesOfTheEntry(), 1);
}

TEST_F(AnswerField, TenCharactersThenEnterKeepsTheFieldOpen) {
  // The field holds ten characters; the key after the tenth wipes the entry instead of being
  // taken, so this Enter submits nothing.
  EXPECT_FALSE(Type("1 2 3 4 5 6 7 8 9 0 ENTER"));  // still waiting for a key
  EXPECT_EQ(k.AINP_s, "");
  // After the wipe XX is back at 1056, and the cursor dot is redrawn 8 right of and 8 below the
  // field's corner.
  EXPECT_EQ(k.XX, 1056);
  EXPECT_EQ(WipesOfTheEntry(), 1);
  EXPECT_EQ(Echo().size(), 10u);
  auto discs = Ops(DrawOp::kDisc);
  ASSERT_FALSE(discs.empty());
  EXPECT_EQ(discs.back().x1, 1064);  // cursor back at the start
  EXPECT_EQ(discs.back().y1, 656);
  EXPECT_EQ(discs.back().r, 4);
  // The open field takes a fresh entry.
  ASSERT_TRUE(Type("7 ENTER"));
  EXPECT_EQ(k.AINP, 7);
}

TEST_F(AnswerField, AnyKeyAfterTenCharactersWipes) {
  for (const char* key : {"5", "a", "ENTER"}) {
    rig.rec.Clear();
    EXPECT_FALSE(Type(std::string("1 2 3 4 5 6 7 8 9 0 ") + key)) << key;
    EXPECT_EQ(k.AINP_s, "") << key;
    EXPECT_EQ(WipesOfTheEntry(), 1) << key;
  }
}

TEST_F(AnswerField, ZeroDenominatorIsReadAgain) {
  // A zero, missing or "-" denominator rejects the entry: the field is wiped once and read again,
  // so the 5 typed next is the answer.
  for (const char* entry : {"3 / 0", "3 /", "/", "0 / 0", "3 / -"}) {
    rig.rec.Clear();
    ASSERT_TRUE(Type(std::string(entry) + " ENTER 5 ENTER")) << entry;
    EXPECT_EQ(k.AINP_s, "5") << entry;
    EXPECT_EQ(k.AINP, 5) << entry;
    EXPECT_EQ(WipesOfTheEntry(), 1) << entry;
  }
}

TEST_F(AnswerField, ZeroDenominatorParsesWithoutFault) {
  k.AINP_s = "3/0";
  // ParseAnswer alone gives 0 for "3/0" without raising a Fault.
  EXPECT_NO_THROW(k.ParseAnswer());
  EXPECT_EQ(k.AINP, 0);
}

TEST_F(AnswerField, NextStepRestoresPenAndLeavesAnswerColour) {
  // Width 7 and CCC1 3 are set beforehand to see what AskNextStep restores and what it changes.
  rig.rt.SetDrawWidth(7);
  k.CCC1 = 3;
  rig.keys.Add("1 ENTER");
  ASSERT_TRUE(rig.Run([&] { k.AskNextStep(); }));
  EXPECT_EQ(k.AINP, 1);
  EXPECT_EQ(k.CCC1, 5);
  EXPECT_EQ(rig.rt.GetDrawWidth(), 7);
  auto boxes = Ops(DrawOp::kBox);
  ASSERT_GE(boxes.size(), 3u);
  // The first box is the banner, with border 13, fill 12 and width 2; the field box is second to
  // last, and the banner's erase, filled with 15, is last.
  const DrawOp& banner = boxes.front();
  EXPECT_EQ(banner.x1, 96);
  EXPECT_EQ(banner.y1, 639);
  EXPECT_EQ(banner.x2, 400);
  EXPECT_EQ(banner.y2, 675);
  EXPECT_EQ(banner.colour, 13);
  EXPECT_EQ(banner.fill, 12);
  EXPECT_EQ(banner.width, 2);
  const DrawOp& field = boxes[boxes.size() - 2];
  EXPECT_EQ(field.x1, 1008);
  EXPECT_EQ(field.y1, 639);
  EXPECT_EQ(field.x2, 1168);
  EXPECT_EQ(field.y2, 666);
  const DrawOp& bannerErase = boxes.back();
  EXPECT_EQ(bannerErase.x1, 96);
  EXPECT_EQ(bannerErase.y2, 675);
  EXPECT_EQ(bannerErase.fill, 15);
  EXPECT_EQ(Texts().front().x1, 128);
  EXPECT_EQ(Texts().front().colour, 9);
}

TEST_F(AnswerField, NextStepWithoutDigitsLeavesBodyColour) {
  rig.keys.Add("ENTER");
  ASSERT_TRUE(rig.Run([&] { k.AskNextStep(); }));
  // Without digits CCC1 ends at 0, not at its earlier 3.
  EXPECT_EQ(k.CCC1, 0);
  EXPECT_EQ(k.AINP, 0);
}

TEST_F(AnswerField, AnyKeyBannerRestoresColourAndPen) {
  rig.rt.SetDrawWidth(6);
  k.CCC1 = 3;
  rig.keys.Add("SPACE");
  ASSERT_TRUE(rig.Run([&] { k.WaitAnyKey(); }));
  // WaitAnyKey restores CCC1 and the width it found, leaves X and Y at (320, 666), and erases its
  // banner with the second box.
  EXPECT_EQ(k.CCC1, 3);
  EXPECT_EQ(rig.rt.GetDrawWidth(), 6);
  EXPECT_EQ(k.X, 320);
  EXPECT_EQ(k.Y, 666);
  auto boxes = Ops(DrawOp::kBox);
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[0].width, 3);
  EXPECT_EQ(boxes[0].fill, 4);
  EXPECT_EQ(boxes[1].x1, 0);
  EXPECT_EQ(boxes[1].y1, 657);
  EXPECT_EQ(boxes[1].x2, 400);
  EXPECT_EQ(boxes[1].y2, 693);
  for (auto& t : Texts()) EXPECT_EQ(t.colour, 9);
}

TEST_F(AnswerField, DemonstrationBannerReturnsTheKey) {
  rig.rt.SetDrawWidth(5);
  k.CCC1 = 7;
  k.AA_s = "1で終了";
  rig.keys.Add("1");
  // ShowBannerWait shows AA_s in a banner and stores the key pressed in I_s, restoring colour and
  // width.
  ASSERT_TRUE(rig.Run([&] { k.ShowBannerWait(); }));
  EXPECT_EQ(k.I_s, "1");
  EXPECT_EQ(k.CCC1, 7);
  EXPECT_EQ(rig.rt.GetDrawWidth(), 5);
  EXPECT_EQ(Texts().front().x1, 48);
  auto boxes = Ops(DrawOp::kBox);
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[0].x2, 496);
  EXPECT_EQ(boxes[0].y2, 693);
  // Its erase box reaches 992 by 720, wider than the banner's 496.
  EXPECT_EQ(boxes[1].x2, 992);
  EXPECT_EQ(boxes[1].y2, 720);
}

TEST_F(AnswerField, ChoiceLineAndErasers) {
  k.AA_s = "①加法　②終了";
  rig.keys.Add("2 ENTER");
  // The choice line is drawn from (16, 666), AA_s is used up, and the number typed becomes AINP.
  ASSERT_TRUE(rig.Run([&] { k.AskChoice(); }));
  EXPECT_EQ(k.AINP, 2);
  EXPECT_TRUE(k.AA_s.empty());
  EXPECT_EQ(Texts().front().x1, 16);
  EXPECT_EQ(Texts().front().y1, 666);
  rig.rec.Clear();
  k.ClearChoiceBand();
  k.ClearNumberPrompt();
  k.ClearWorkArea();
  auto boxes = Ops(DrawOp::kBox);
  ASSERT_EQ(boxes.size(), 3u);
  // Corners, in call order, of the three erasers: choice band, number prompt and work area, each a
  // box in colour and fill 15.
  const float expected[3][4] = {{0, 657, 992, 720}, {816, 640, 1872, 690}, {0, 54, 1440, 900}};
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(boxes[i].x1, expected[i][0]);
    EXPECT_EQ(boxes[i].y1, expected[i][1]);
    EXPECT_EQ(boxes[i].x2, expected[i][2]);
    EXPECT_EQ(boxes[i].y2, expected[i][3]);
    EXPECT_EQ(boxes[i].colour, 15);
    EXPECT_EQ(boxes[i].fill, 15);
  }
}

}  // namespace
