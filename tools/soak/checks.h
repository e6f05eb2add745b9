// Checks of what a program draws, call by call, without keeping the calls: coordinates that are
// not finite, visible drawing outside the page, "-0" in a text, and a key whose drawing does
// not end.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/draw_op.h"

namespace soak {

// Thrown when one key has drawn more calls than any page needs (a drawing loop that does not end).
struct TooManyCalls {
  uint64_t calls;
};

// A "-0" in a text: a minus sign (ASCII or full-width) followed by a zero that is a whole
// number of its own (no digit or point after it).
bool HasMinusZero(const std::string& text);
// Where the ink of a visible call lies outside the page, as a short note ("" when inside, and
// for calls in the background colour). The band around y 1800, where the typesetter measures
// texts below the page, is not outside.
std::string OffPage(const plat::DrawOp& op);
// True when every number of the call is finite.
bool AllFinite(const plat::DrawOp& op);
// A short description of a call, for reports.
std::string Describe(const plat::DrawOp& op);

class PageCheck : public plat::DrawSink {
 public:
  enum Kind { kNotFinite, kOffPage, kMinusZero };
  static const char* KindName(Kind k);

  // Gives the context of a finding (program, seed, key, type); called only for findings.
  std::function<std::string()> where;
  // Most calls one key may draw; past it Draw throws TooManyCalls (0: no limit).
  uint64_t callsPerKeyLimit = 5'000'000;

  void Draw(const plat::DrawOp& op) override;
  void KeyRead(const std::string&) override { callsSinceKey_ = 0; }
  // A typeset piece as a whole (the typesetter draws glyph by glyph): checked for "-0".
  void Typeset(const std::string& text, float x, float y, int colour);

  uint64_t Calls() const { return calls_; }
  uint64_t Count(Kind k) const;
  uint64_t Findings() const { return findings_; }
  // The first findings in full (a few per kind).
  const std::vector<std::string>& Examples() const { return examples_; }

 private:
  void Find(Kind kind, const std::string& what);
  uint64_t calls_ = 0, callsSinceKey_ = 0, findings_ = 0;
  std::map<Kind, uint64_t> counts_;
  std::vector<std::string> examples_;
};

}  // namespace soak
