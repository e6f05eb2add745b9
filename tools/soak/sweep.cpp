/*
 * Walks every question type of a program in a fixed way. For each type and each seed in a range,
 * it starts the program, types the chapter and item numbers, answers next-step prompts until the
 * set number of questions, then leaves. One SweepRun serves the whole sweep as key source and
 * Tracker: Reset clears only its own walk, so its tallies build up per type. With digest on,
 * numbers naming no item are typed first, the walk goes out through the end item, and TraceDigest
 * hashes all seeds of a type into one value.
 */
#include "tools/soak/sweep.h"

#include <chrono>
#include <cstdio>
#include <deque>
#include <memory>
#include <sstream>

#include "platform/canvas.h"
#include "platform/recorder.h"
#include "tools/soak/keys.h"

namespace soak {

namespace {

using Clock = std::chrono::steady_clock;
// Descriptions past the twentieth are dropped, but the counts still include those problems.
constexpr size_t kProblemsKept = 20;

// FNV-1a over the lines of the trace the replay tool would write for the same run.
class TraceDigest : public plat::DrawSink {
 public:
  void Draw(const plat::DrawOp& op) override { Add(plat::Recorder::Json({false, {}, op})); }
  void KeyRead(const std::string& key) override { Add(plat::Recorder::Json({true, plat::Recorder::KeyName(key), {}})); }
  void Add(const std::string& line) {
    // Each byte is xor-ed in and then multiplied. The newline is hashed after each line, so the
    // lines "ab","c" and "a","bc" give different digests.
    for (unsigned char c : line) h_ = (h_ ^ c) * 0x100000001b3ULL;
    h_ = (h_ ^ '\n') * 0x100000001b3ULL;
  }
  std::string Hex() const {
    char buf[17];
    // Sixteen hex digits plus the terminator fill the 17 bytes.
    std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(h_));
    return buf;
  }

 private:
  uint64_t h_ = 0xcbf29ce484222325ULL;
};

// Numbers that name no item, typed before the real choice when digesting: the menu or item
// line must show itself again for each.
std::vector<std::string> NoItems(int items) { return {"0", std::to_string(items + 1), "5/2", "-1"}; }

// One start of the program on one seed: into the type, `questions` questions, out again.
class SweepRun : public Tracker, public plat::KeySource {
 public:
  SweepRun(const ProgramShape& shape, const SweepOptions& options) : Tracker(shape), options_(options) {}

  // Tracker's tallies are not cleared here; they carry over across seeds and types.
  void Reset(TypeId type, int64_t seed) {
    type_ = type, seed_ = seed;
    pending_.clear();
    tokens_.clear();
    chose_ = {false, false};
    questions_ = keysInQuestion_ = 0;
    leftType_ = endless_ = false;
    oddMenu_ = oddItems_ = 0;
  }
  // Joins the recorded tokens into a command that reruns exactly this start on its seed.
  std::string Replay() const {
    std::string keys;
    for (const std::string& t : tokens_) keys += (keys.empty() ? "" : " ") + t;
    return "replay " + shape().name + " --seed " + std::to_string(seed_) + " --keys \"" + keys + "\"";
  }
  std::string Here() const {
    return std::to_string(type_.chapter) + "." + std::to_string(type_.item) + " seed " + std::to_string(seed_) +
           ", " + Place() + ": " + Replay();
  }

  std::string Poll() override;
  [[noreturn]] void Idle() override { throw plat::Stop{plat::Stop::kEnd}; }

  int questions_ = 0;
  bool leftType_ = false, endless_ = false;
  struct {
    bool chapter, item;
  } chose_ = {false, false};

 protected:
  // A shown question restarts the count used to catch questions that never end.
  void QuestionShown(const TypeId&, uint64_t) override { ++questions_, keysInQuestion_ = 0; }
  void PromptChanged() override { pending_.clear(); }

 private:
  void Number(int v) { Entry(std::to_string(v)); }
  // Each character is its own key, and Enter closes the entry: "5/2" becomes 5, /, 2, Enter.
  void Entry(const std::string& text) {
    for (char c : text) pending_.emplace_back(1, c);
    pending_.emplace_back("\r");
  }
  const SweepOptions& options_;
  TypeId type_;
  int64_t seed_ = 0;
  std::deque<std::string> pending_;
  std::vector<std::string> tokens_;
  uint64_t keysInQuestion_ = 0;
  // Counted per prompt kind, so in one run each odd entry is typed once at the main menu and once
  // at the item line.
  size_t oddMenu_ = 0, oddItems_ = 0;  // numbers naming no item typed so far (digest walk)
};

std::string SweepRun::Poll() {
  // New keys are made only when the queue is empty; PromptChanged empties it whenever the program
  // moves on.
  if (pending_.empty()) {
    switch (where()) {
      case Where::kMainMenu:
        // Being back at the main menu after choosing the chapter means the run is over. With
        // digest on, the end item closes the program, so its ending is hashed too.
        if (chose_.chapter) {
          if (!options_.digest) throw plat::Stop{plat::Stop::kEnd};  // the chapter returned at once
          Number(shape().endItem);
          break;
        }
        // With 4 items, the digest walk types 0, 5, 5/2 and -1, each followed by Enter, before the
        // real choice.
        if (const auto odd = NoItems(PromptItems()); options_.digest && oddMenu_ < odd.size()) {
          Entry(odd[oddMenu_++]);
          break;
        }
        chose_.chapter = true;
        Number(type_.chapter);
        break;
      case Where::kItemLine:
        // Being back at the item line after choosing the item means the type has been left.
        if (chose_.item) {
          leftType_ = true;
          if (!options_.digest) throw plat::Stop{plat::Stop::kEnd};
          Number(PromptItems());  // the last item leaves the chapter
          break;
        }
        if (const auto odd = NoItems(PromptItems()); options_.digest && oddItems_ < odd.size()) {
          Entry(odd[oddItems_++]);
          break;
        }
        chose_.item = true;
        Number(type_.item);
        break;
      case Where::kNextStep:
        // The answer is 2 while fewer than options_.questions questions have been shown, then 1.
        Number(questions_ < options_.questions ? 2 : 1);
        break;
      case Where::kStarting:
      case Where::kInType:
        // This count also runs at kStarting and is reset only by a shown question, so a start that
        // never reaches one hits the limit as well.
        if (++keysInQuestion_ > options_.keysPerQuestion) {
          endless_ = true;
          throw plat::Stop{plat::Stop::kEnd};
        }
        // Any key at a banner; now and then 1, which ends a type that steps until 1.
        pending_.emplace_back(keysInQuestion_ % 64 == 0 ? "1" : "\r");
        break;
    }
  }
  std::string k = pending_.front();
  pending_.pop_front();
  // Every key handed out is recorded, so Replay reproduces the run exactly.
  tokens_.push_back(TokenOf(k));
  KeyRead();
  return k;
}

std::string Fixed(double v, int decimals) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*f", decimals, v);
  return buf;
}

}  // namespace

SweepResult RunSweep(const ProgramShape& shape, const SweepOptions& options) {
  SweepResult result;
  result.program = shape.name;
  result.options = options;
  SweepRun run(shape, options);
  PageCheck check;
  check.where = [&run] { return run.Here(); };
  std::unique_ptr<plat::Canvas> canvas;
  if (options.raster) canvas = std::make_unique<plat::Canvas>(4.0 / 3.0);
  TraceDigest digest;
  auto problem = [&](const std::string& what) {
    if (result.problems.size() < kProblemsKept) result.problems.push_back(what + ": " + run.Here());
  };
  const auto begin = Clock::now();

  for (const TypeId& type : Types(shape)) {
    bool chapterMissing = false;
    // Once a chapter has shown no item line, all its later types are skipped.
    for (int c : result.chaptersWithoutLine) chapterMissing = chapterMissing || c == type.chapter;
    if (chapterMissing) continue;
    SweepTypeResult tr;
    tr.id = type;
    // The digest restarts per type, so it covers that type's seeds in order.
    digest = TraceDigest();
    for (uint64_t s = options.firstSeed; s < options.firstSeed + options.seeds; ++s) {
      plat::Runtime rt;
      rt.AddSink(&check);
      if (canvas) rt.AddSink(canvas.get());
      if (options.digest) rt.AddSink(&digest);
      rt.SetKeys(&run);
      rt.SetClock("12:00:00");
      rt.ForceSeed(static_cast<int64_t>(s));
      rt.LimitDraws(options.drawLimit);
      run.tag = "seed " + std::to_string(s);
      run.Reset(type, static_cast<int64_t>(s));
      run.Begin(&rt, &check);
      ++result.runs;
      try {
        shape.start(rt, &run);
      } catch (const plat::Stop&) {
        if (rt.trapped) ++result.trapEntries, problem("error trap entered");
      } catch (const plat::Fault& f) {
        ++result.faults;
        problem("fault " + std::to_string(f.code) + " at " + f.file + ":" + std::to_string(f.line) +
                " outside the error trap");
      } catch (const plat::TooManyDraws& d) {
        ++result.drawLimits;
        problem("a question drew " + std::to_string(d.draws) + " random numbers without ending");
      } catch (const TooManyCalls& c) {
        ++result.callLimits;
        problem("one key drew " + std::to_string(c.calls) + " calls without ending");
      } catch (const std::exception& e) {
        ++result.exceptions;
        problem(std::string("exception ") + e.what());
      }
      if (options.digest)
        digest.Add("end " + std::to_string(rt.trapped) + " " + std::to_string(result.faults + result.exceptions +
                                                                                result.drawLimits + result.callLimits));
      if (run.endless_) {
        ++result.endless;
        problem("a question took " + std::to_string(options.keysPerQuestion) + " keys without reaching its end");
      }
      // This is found on the first seed, so the later seeds and all later types of the chapter are
      // skipped.
      if (run.chapterLines.count(type.chapter) == 0) {  // the chapter showed no item line
        result.chaptersWithoutLine.push_back(type.chapter);
        chapterMissing = true;
        break;
      }
      const TypeStats& ts = run.types[type];
      // A type that returns at once needs only one seed.
      if (ts.NotOffered()) {
        tr.notOffered = true;
        break;
      }
      ++tr.seeds;
    }
    if (chapterMissing) continue;
    // These are totals over all seeds of this type, since the Tracker is shared.
    const TypeStats& ts = run.types[type];
    tr.label = ts.label;
    if (options.digest) tr.digest = digest.Hex();
    tr.questions = ts.questions;
    result.questions += ts.questions;
    if (ts.questions) tr.fewestDraws = ts.fewestDraws, tr.mostDraws = ts.mostDraws, tr.mostDrawsAt = ts.mostDrawsAt;
    result.types.push_back(tr);
  }

  result.seconds = std::chrono::duration<double>(Clock::now() - begin).count();
  result.calls = check.Calls();
  result.notFinite = check.Count(PageCheck::kNotFinite);
  result.offPage = check.Count(PageCheck::kOffPage);
  result.minusZero = check.Count(PageCheck::kMinusZero);
  for (const std::string& e : check.Examples())
    if (result.problems.size() < kProblemsKept) result.problems.push_back(e);
  result.mismatches = run.mismatches;
  return result;
}

// Writes one line per type, with "not-offered" in place of a digest, so two sweeps can be compared
// line by line.
std::string SweepResult::DigestReport() const {
  std::ostringstream r;
  for (const SweepTypeResult& t : types)
    r << program << " " << t.id.chapter << "." << t.id.item << " " << (t.notOffered ? "not-offered" : t.digest) << " "
      << t.label << "\n";
  return r.str();
}

int SweepResult::ExitCode() const {
  // The first matching case wins; a question without an end exits 1, like a fault.
  if (faults || exceptions || drawLimits || callLimits || endless) return 1;
  if (trapEntries) return 3;
  if (notFinite || offPage || minusZero || !mismatches.empty()) return 4;
  return 0;
}

std::string SweepResult::Report() const {
  std::ostringstream r;
  r << "sweep " << program << " --seeds " << options.seeds << " --from " << options.firstSeed << " --questions "
    << options.questions << (options.raster ? " --raster" : "") << "\n";
  r << runs << " starts, " << questions << " questions in " << Fixed(seconds, 1) << " s; " << calls
    << " drawing calls checked\n";
  r << "error-trap entries: " << trapEntries << "; faults outside the trap: " << faults << "; exceptions: " << exceptions
    << "; questions past the draw limit: " << drawLimits << "; keys past the call limit: " << callLimits
    << "; questions without an end: " << endless << "\n";
  r << "not finite: " << notFinite << "; off the page: " << offPage << "; \"-0\": " << minusZero << "\n";
  for (const std::string& m : mismatches) r << "table mismatch: " << m << "\n";
  for (int c : chaptersWithoutLine) r << "chapter " << c << ": not offered (no item line)\n";
  r << "question types (chapter.item label: seeds, questions, random draws per question fewest..most; the most at):\n";
  uint64_t worst = 0;
  std::string worstAt;
  for (const SweepTypeResult& t : types) {
    r << "  " << t.id.chapter << "." << t.id.item << " " << t.label << ": ";
    if (t.notOffered) {
      r << "not offered (returned at once)\n";
      continue;
    }
    r << t.seeds << " seeds, " << t.questions << " questions, draws ";
    if (t.questions) r << t.fewestDraws << ".." << t.mostDraws << " (" << t.mostDrawsAt << ")";
    else r << "-";
    r << "\n";
    // Because of >=, the later of two types with equal spread wins, and even a spread of 0 sets
    // worstAt.
    if (t.questions && t.mostDraws - t.fewestDraws >= worst) {
      worst = t.mostDraws - t.fewestDraws;
      worstAt = std::to_string(t.id.chapter) + "." + std::to_string(t.id.item) + " " + t.mostDrawsAt;
    }
  }
  if (!worstAt.empty()) r << "most redraws (most draws less fewest, one type): " << worst << " at " << worstAt << "\n";
  for (const std::string& p : problems) r << "problem: " << p << "\n";
  r << "result: " << (ExitCode() == 0 ? "clean" : "FAILED (exit " + std::to_string(ExitCode()) + ")") << "\n";
  return r.str();
}

}  // namespace soak
