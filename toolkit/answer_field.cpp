// The answer field, the prompts around it, the banners that pause a worked example and the
// erasers of the prompt band.
#include "toolkit/lesson.h"

namespace kit {

using namespace plat;

namespace {
const char kNumberPrompt[] = "番号を入力して下さい。";
const char kAnyKey[] = "何かキーを押して下さい。";
const char kNextStep[] = "次のステップは１を入力。";

// An entry like 3/0, 3/ or a lone / has no value.
bool DenominatorIsZero(const std::string& entry) {
  auto slash = entry.find('/');
  return slash != std::string::npos && Val(entry.substr(slash + 1)) == 0;
}
}  // namespace

void Lesson::AskNumber() {
  CCC1 = 0;
  X = KAIX - 240, Y = KAIY;
  AA_s = kNumberPrompt;
  DrawPlainText();
  TakeAnswer();
  ParseAnswer();
}

void Lesson::ClearNumberPrompt() { Erase(KAIX - 240, KAIY - 8, KAIX - 240 + 1056, KAIY - 8 + 50); }

void Lesson::AskChoice() {
  CCC1 = 0;
  X = 16, Y = 666;
  DrawPlainText();
  TakeAnswer();
  ParseAnswer();
}

void Lesson::ClearChoiceBand() { Erase(0, 657, 992, 720); }

void Lesson::ShowBannerWait() { WaitUnderBanner(16, 16 + 480, 48, 992, 720); }

void Lesson::AskNextStep() {
  DR = rt.GetDrawWidth();
  rt.SetDrawWidth(2);
  FilledBox(96, 639, 400, 675, 13, 12);
  CCC1 = 9;
  X = 128, Y = 648;
  AA_s = kNextStep;
  DrawPlainText();
  if (observer) observer->Asked(LessonObserver::Prompt::kNextStep, 0, {});
  TakeAnswer();
  ParseAnswer();
  Erase(KAIX - 48, KAIY - 9, KAIX - 48 + 160, KAIY - 9 + 27);
  Erase(96, 639, 400, 675);
  rt.SetDrawWidth(DR);
  if (observer) observer->Answered(LessonObserver::Prompt::kNextStep, AINP == 1 ? 1 : 0);
}

void Lesson::TakeAnswer() {
  XX = KAIX, YY = KAIY;
  X1 = X, Y1 = Y;
  AINP_s.clear();
  CCC1 = 0;
  X = KAIX - 48, Y = KAIY;
  AA_s = "入力";
  DrawPlainText();
  ReadAnswerKeys();
  Erase(KAIX - 48, KAIY - 8, KAIX - 48 + 240, KAIY - 8 + 30);
}

void Lesson::ReadAnswerKeys() {
  auto wipeEntry = [&] {
    Erase(KAIX, KAIY - 8, KAIX + 192, KAIY - 8 + 30);
    AINP_s.clear();
    XX = KAIX, YY = KAIY;
    I_s.clear();
  };
  for (;;) {
    rt.Disc(XX + 8, YY + 8, 4, 5);
    I_s = rt.Inkey(KeyWait::kCursorLit);
    if (I_s.empty()) {
      rt.Disc(XX + 8, YY + 8, 4, 15);
      rt.CursorWiped();
      continue;
    }
    if (I_s == "\b" || I_s == "\f" || KLen(AINP_s) > 9) {
      wipeEntry();
      continue;
    }
    if (I_s == "\r") {
      if (DenominatorIsZero(AINP_s)) {  // no number: read the field again
        wipeEntry();
        continue;
      }
      rt.Disc(XX + 8, YY + 8, 4, 15);
      return;
    }
    if (I_s.size() == 1 && I_s >= "-" && I_s <= "9") {
      rt.Disc(XX + 8, YY + 8, 4, 15);
      CCC1 = 5;
      A_s = I_s;
      X = XX, Y = YY;
      DrawPlainChars();
      XX = XT;
      AINP_s += I_s;
    }
  }
}

void Lesson::ParseAnswer() {
  auto slash = AINP_s.find('/');
  if (slash == std::string::npos) {
    AINP = Val(AINP_s);
    return;
  }
  A_s = AINP_s.substr(0, slash);
  B_s = AINP_s.substr(slash + 1);
  float den = Val(B_s);
  AINP = den == 0 ? 0 : Div(Val(A_s), den);
}

void Lesson::WaitAnyKey() {
  AA_s = kAnyKey;
  WaitUnderBanner(96, 400, 128, 400, 693);
}

// The caller's AA$ on a banner (x1, 657)-(x2, 693) until a key comes; then the band is erased
// from the left edge to (eraseX2, eraseY2). CCC1 and the pen width are kept.
void Lesson::WaitUnderBanner(float x1, float x2, float textX, float eraseX2, float eraseY2) {
  CCC0 = CCC1;
  DR = rt.GetDrawWidth();
  rt.SetDrawWidth(3);
  FilledBox(x1, 657, x2, 693, 13, 4);
  CCC1 = 9;
  X = textX, Y = 666;
  DrawPlainText();
  do I_s = rt.Inkey(KeyWait::kStill);
  while (I_s.empty());
  Erase(0, 657, eraseX2, eraseY2);
  CCC1 = CCC0;
  rt.SetDrawWidth(DR);
}

void Lesson::ClearWorkArea() { Erase(0, 54, 1440, 900); }

}  // namespace kit
