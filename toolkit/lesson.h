// The lesson toolkit: program-wide variables and the parameterless routines that read and
// write them. Every drill program derives from Lesson and adds its own chapters.
//
// Variable names follow docs/variables.md: a text ends in _s (AA$ -> AA_s), a number array
// in _a (T() -> T_a), a text array in _sa (T$() -> T_sa).
#pragma once

#include <functional>
#include <source_location>
#include <span>
#include <string>
#include <vector>

#include "platform/basic.h"
#include "platform/runtime.h"
#include "toolkit/fraction.h"
#include "toolkit/step_table.h"
#include "toolkit/term_text.h"

namespace kit {

// A line of a main menu: its text (FormulaMarkup), where and in which colour.
struct MenuItem {
  float y;
  int colour;
  const char* text;
};

// What an item of the main menu or of an item line runs; an empty entry runs nothing.
using ItemEntry = std::function<void()>;

// What a chapter does before its item line first shows: nothing, or clear the work area and
// set CCC1 = 7.
enum class OnEntry { kNothing, kClearWorkArea };

using plat::NumArray;
using plat::TextArray;
using plat::NumArray2;

// Watches a lesson from outside (the soak, sweep and latency tools); a lesson has none unless
// one is set, and then calls nothing.
class LessonObserver {
 public:
  enum class Prompt { kMainMenu, kItemLine, kNextStep };
  virtual ~LessonObserver() = default;
  // A prompt is about to read a number: the main menu or an item line with n items (line: the
  // item line's text), or the next-step banner (n = 0).
  virtual void Asked(Prompt prompt, int n, const std::string& line) {}
  // What the prompt gave back: the item number (0 for none); for the next step 1 when the
  // pupil leaves the type, else 0.
  virtual void Answered(Prompt prompt, int item) {}
  // A piece of text about to be typeset at (x, y) in a colour: DrawFormula's markup or
  // DrawPlainText's text.
  virtual void Typeset(const std::string& text, float x, float y, int colour) {}
};

class Lesson {
 public:
  explicit Lesson(plat::Runtime& runtime) : rt(runtime) {}
  virtual ~Lesson() = default;
  Lesson(const Lesson&) = delete;
  Lesson& operator=(const Lesson&) = delete;

  plat::Runtime& rt;
  LessonObserver* observer = nullptr;

  // ---- pen, colours, texts ----
  float X = 0, Y = 0;
  float CCC0 = 0, CCC1 = 0, CCC2 = 0, CCC3 = 0;
  std::string AA_s, A_s, B_s;
  float A = 0, B = 0, N = 0, N1 = 0, I = 0;

  // ---- prompt text and glyph map ----
  float XT = 0;
  std::string HENK1_s, HENK2_s, HENK_s, HENK3_s;
  std::string X8_s, X9_s;
  float KB8 = 0, IB8 = 0;

  // ---- answer field, prompts, banners ----
  float KAIX = 0, KAIY = 0, XX = 0, YY = 0;
  std::string AINP_s, I_s;
  float AINP = 0;
  float DR = 0;
  float X1 = 0, Y1 = 0;

  // ---- formula typesetter and fractions ----
  float JYOU = 0, BUN = 0, TX = 0, TY = 0;
  float LEM = 0, NAG = 0, TA2 = 0;
  std::string AA_A_s, R_s;
  std::string RTASKAI1_s, RTASKAI2_s;
  float TBSI = 0, TBBO = 0, NAGA = 0, TBSI1 = 0, TBBO1 = 0, YT = 0, BSEN = 0;
  float TBSIYAKX = 0, TBSIYAKY = 0, TBBOYAKX = 0, TBBOYAKY = 0;
  float LLT = 0, XX1 = 0, YY1 = 0;
  std::string AA1_s;

  // ---- number texts and the Euclid loop ----
  NumArray T_a, F_a;
  TextArray T_sa, F_sa;
  float X2 = 0, X3 = 0, X4 = 0, LB8 = 0, LE = 0;

  // ---- layout anchors ----
  float XI0 = 0, XI1 = 0, XI2 = 0, XI3 = 0, YI1 = 0;

  // ---- question arrays and coins every program keeps (dimensioned by its start-up) ----
  NumArray X_a, Y_a, U_a, V_a;
  float P = 0, Q = 0;

  // ---- program frame: title, chosen item ----
  std::string TITLE_s;
  float SENTAKU = 0;

  // ---- error trap: the failing statement's line and the fault's code ----
  float ERL = 0, ERR = 0;

  // Program frame. StartUp prepares window, font, pen width 3 and the generator (seeded from
  // the clock), CCC1 = 4, the answer field and TITLE$. MainMenuPass draws the main menu's
  // panel, heading and items, reads a number and gives back the item it names (0 for none).
  // AskItem shows a chapter's item line, reads a number into SENTAKU and gives back the item
  // it names out of n (0 for none). ItemNumber: a whole number from 1 to n, else 0.
  void StartUp(const std::string& title);
  int MainMenuPass(std::span<const MenuItem> items);
  int AskItem(const std::string& itemLine, int n);
  static int ItemNumber(float v, int n);

  // Main menu, with one chapter for each item but the last: shows it until the last item is
  // chosen, then returns (the program ends). Item i erases the page and runs chapters[i - 1],
  // then the menu shows again, as it does for a number outside the items.
  void RunMainMenu(std::span<const MenuItem> items, std::span<const ItemEntry> chapters);
  // A chapter's item line of entries.size() + 1 items: after the chapter's entry action, shows
  // the line until its last item is chosen, then returns. Item i runs entries[i - 1], then the
  // line shows again, as it does for a number outside the items.
  void RunItemLine(const std::string& line, OnEntry onEntry, std::span<const ItemEntry> entries);
  // The same for a line whose entries are question types of the program (a null one runs nothing).
  template <class Program>
  void RunItemLine(const std::string& line, OnEntry onEntry, Program& program,
                   const std::vector<void (Program::*)()>& types) {
    std::vector<ItemEntry> entries;
    for (auto type : types)
      entries.push_back(type ? ItemEntry([&program, type] { (program.*type)(); }) : ItemEntry());
    RunItemLine(line, onEntry, entries);
  }
  // The worked-example loop of a question type: AINP = 3 on entry, then question after question,
  // each closed by the next-step banner, until the pupil types 1 there.
  void RunWorkedExamples(const std::function<void()>& question);

  // Random integer system: U(1)x + U(2)y = V(1), U(3)x + U(4)y = V(2) with coefficients of four
  // different magnitudes (no letter's two dividing one another), a whole-number solution in X
  // and Y (also the pen: copy it before drawing) from -5 to 5 but 0, and multipliers U(5), U(6)
  // of the two equations that make one letter's coefficients equal in magnitude. Overwrites
  // P, Q, II and X(1) to X(7).
  void MakeIntegerSystem();
  // Its pieces, which other examples draw their own systems with. DrawSolution: X and Y from 1
  // to 5, each negative on a coin. FillPool: X(1) to X(7) = 2, 3, 5, 7, 6, 8, 9. PickFromPool:
  // the entry at a random place among the first n, removed (later entries move up). SignCoin:
  // the value turns negative on a coin (P). ArrangeSystem: at random the columns change places,
  // or the equations (with their multipliers), or both, or nothing. MakeRightSides: V(1), V(2)
  // from the solution; false when one is above 99 in magnitude.
  void DrawSolution();
  void FillPool();
  float PickFromPool(float n);
  void SignCoin(float& value);
  void ArrangeSystem();
  bool MakeRightSides();

  // Prompt text and glyph map.
  void WidenGlyph();
  void StripBlanks();
  void DrawPlainChars();
  void DrawPlainText();

  // Answer field, prompts, banners and erasers.
  void AskNumber();
  void ClearNumberPrompt();
  void AskChoice();
  void ClearChoiceBand();
  void ShowBannerWait();
  void AskNextStep();
  void TakeAnswer();
  void ReadAnswerKeys();
  void ParseAnswer();
  void WaitAnyKey();
  void WaitUnderBanner(float x1, float x2, float textX, float eraseX2, float eraseY2);
  void ClearWorkArea();

  // Error trap: runs body; a fault anywhere in it ends in ErrorTrap.
  void RunTrapped(const std::function<void()>& body);
  [[noreturn]] void ErrorTrap();

  // Formula typesetter, fractions and measuring.
  void DrawFormula();
  void DrawFormulaChars();
  void DrawFraction();
  void MeasureFormula();

  // Number texts, sign handling and the Euclid loop.
  void RefreshNumberTexts();
  void FlipSign();
  void DropPlus();
  void DropSign();
  void BracketNegative();
  static float FloorMod(float a, float b);
  void GcdLcmLoop();
  // The reducers' general step: the Euclid loop on the magnitudes of ds and db (both not 0),
  // leaving X1 to X4 and LB8 as it does, then the fraction divided through by X3.
  ReducedFraction ReduceByEuclid(float ds, float db);

  // Step tables: draws each row in turn (see step_table.h).
  void DrawSteps(const StepTable& table, const std::vector<std::string>& args = {});
  void DrawStep(const Step& step, const std::vector<std::string>& args = {});
  float AnchorValue(Ref ref) const;

  // Runtime shorthands.
  float Rnd() { return rt.Rnd(); }
  void FilledBox(float x1, float y1, float x2, float y2, int border, int fill) { rt.Box(x1, y1, x2, y2, border, fill); }
  void Erase(float x1, float y1, float x2, float y2) { rt.Box(x1, y1, x2, y2, 15, 15); }

  // ==== figure routines: boxed and column formulas, angles and arcs, planes and graphs, ====
  // ==== polygons, braces, arrows and slope triangles                                   ====
  static constexpr float kPi = 3.14159f;
  static constexpr const char* kGothicFace = "ゴシック";
  static constexpr const char* kSerifFace = "Times New Roman";

  // Boxed, column and compact formulas.
  std::string A1_s, A2_s, ENZAN_s, MOTOA_s;
  float HABA = 0, TATE = 0, TAKASA = 0;
  float Y2 = 0, Y3 = 0, Y4 = 0, Y5 = 0, Y6 = 0, Y7 = 0;
  float LT = 0, LT1 = 0, LT2 = 0;
  void DrawBoxedFormula();
  void DrawBoxAroundFormula();
  void DrawColumnPair();
  void DrawCompactFormula();

  // Angles, labels beside a point, dotted arcs.
  float ZX0 = 0, ZY0 = 0, ZX1 = 0, ZY1 = 0, ZX2 = 0, ZY2 = 0;
  float HHP = 0, HH5 = 0, ITI = 0, NAGASA = 0, AAAX = 0, AAAY = 0, HOUKOU = 0;
  float R = 0, II = 0;
  std::string AAA_s;
  void DirectionAngle();
  void BisectAngle();
  void PlaceLabel();
  void DrawDottedArc();

  // Graph paper, coordinate planes, points and graphs (the graph frame and its inputs).
  float GX0 = 0, GY0 = 0, GX1 = 0, GY1 = 0, GX2 = 0, GY2 = 0;
  float SIZE = 0, SIZE1 = 0, BAIX = 0, BAIY = 0, GGX = 0, GGY = 0;
  float AA1 = 0, AA2 = 0, BB1 = 0, BB2 = 0, NASI = 0, YOKO = 0;
  float XG = 0, YG = 0, GX = 0, GY = 0, KASANARIX = 0, KASANARIY = 0;
  float IROIRO = 0, AA = 0, BB = 0, CC = 0, P1 = 0;
  void DrawCoordinatePlane();
  void DrawScaleNumbers();
  void DrawGraphPaper();
  void PlotPoint();
  void PlotGraph();
  void TraceFunction();
  void DrawVerticalLine();

  // Polygons, braces, arrows and slope triangles. G(i, 1), G(i, 2): x and y of vertex i.
  NumArray2 G_a;
  float KAKU = 0, ZX = 0, ZY = 0, GX3 = 0, GY3 = 0, GX4 = 0, GY4 = 0;
  std::string HYOUJI_s, X_s, Y_s;
  void DrawPolygon();
  void LabelVerticesByLetter();
  void DrawBrace();
  void DrawArrow();
  void DrawSlopeTriangle();
  void LabelRun();
  void LabelRise();

 private:
  float labelDistance_ = 0;  // vertex label distance noted by DrawPolygon
  // The pen width at the call, also kept in DR; RestoreWidth sets it back (and DR with it).
  float KeepWidth();
  void RestoreWidth(float width);
  // NumberText of v in A_s.
  void NumberText(float v);
  float Direction(float x0, float y0, float x1, float y1) const;
};

}  // namespace kit
