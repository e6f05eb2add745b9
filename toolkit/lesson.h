// The lesson toolkit: program-wide variables and the parameterless routines that read and
// write them. Every drill program derives from Lesson and adds its own chapters.
//
// Variable names follow docs/variables.md: a text ends in _s (AA$ -> AA_s), a number array
// in _a (T() -> T_a), a text array in _sa (T$() -> T_sa).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/basic.h"
#include "platform/runtime.h"
#include "toolkit/step_table.h"

namespace kit {

using plat::NumArray;
using plat::TextArray;

class Lesson {
 public:
  explicit Lesson(plat::Runtime& runtime) : rt(runtime) {}
  virtual ~Lesson() = default;
  Lesson(const Lesson&) = delete;
  Lesson& operator=(const Lesson&) = delete;

  plat::Runtime& rt;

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

  // ---- error trap: the failing statement's line and the fault's code ----
  float ERL = 0, ERR = 0;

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

  // Step tables: draws each row in turn (see step_table.h).
  void DrawSteps(const StepTable& table, const std::vector<std::string>& args = {});
  void DrawStep(const Step& step, const std::vector<std::string>& args = {});
  float AnchorValue(Ref ref) const;

  // Runtime shorthands.
  float Rnd() { return rt.Rnd(); }
  void FilledBox(float x1, float y1, float x2, float y2, int border, int fill) { rt.Box(x1, y1, x2, y2, border, fill); }
  void Erase(float x1, float y1, float x2, float y2) { rt.Box(x1, y1, x2, y2, 15, 15); }
};

}  // namespace kit
