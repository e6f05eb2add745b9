/*
 * Runs one program headless under a stream of random keys, restarting it until the key budget is
 * spent or three starts in a row read no key, and gathers counts, key times and problems into a
 * SoakResult. Soaker is both the key source the runtime polls and, through Tracker, the observer
 * of where the program reads. Each Poll times the previous key, asks RandomKeys for the next one
 * for the current prompt, and logs it. When hangSeconds is positive, a watchdog thread watches a
 * poll counter and the mutex-guarded Shared record, and ends the process once polls stop.
 */
#include "tools/soak/soak.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <fstream>
#include <memory>
#include <mutex>
#include <sstream>
#include <thread>

#include "platform/basic.h"
#include "platform/canvas.h"
#include "platform/key_tokens.h"
#include "tools/soak/keys.h"

namespace soak {

namespace {

using Clock = std::chrono::steady_clock;

// Problems past the twelfth still count in the result's totals; only their descriptions are
// dropped.
constexpr size_t kProblemsKept = 12;
constexpr double kBucketGrowth = 1.02;  // key-time buckets: 1 us * 1.02^i
constexpr size_t kBuckets = 1100;       // up to about 3 minutes
constexpr size_t kKeyLogCap = 500'000;  // keys of one start kept for a replay of a problem

std::string Fixed(double v, int decimals) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*f", decimals, v);
  return buf;
}

// Drives one program: the key source, the observer and the watchdog of one soak.
class Soaker : public Tracker, public plat::KeySource {
 public:
  // options_ is kept by reference, so the options must outlive the Soaker, as they do in RunSoak;
  // the key generator is seeded once and runs on across all starts.
  Soaker(const tools::ProgramShape& shape, const SoakOptions& options)
      : Tracker(shape), options_(options), keys_(options.seed) {}

  SoakResult Run();

  std::string Poll() override;
  // The Stop ends the start, and Run tells a trap wait from a plain end by rt.trapped.
  [[noreturn]] void Idle() override { throw plat::Stop{plat::Stop::kEnd}; }  // the error trap waits

 protected:
  // Keys still queued for the old prompt are dropped, so a half-typed entry never lands on the new
  // one.
  void PromptChanged() override { keys_.Flush(); }

 private:
  // The running start as every report names it: "start N (replay seed S)".
  std::string StartName(int64_t seed) const {
    // result_.starts grows only after a start finishes, so the running start is numbered by how
    // many came before it: the first is start 0.
    return "start " + std::to_string(result_.starts) + " (replay seed " + std::to_string(seed) + ")";
  }
  std::string Here() const { return StartName(RunSeed()) + ", key " + std::to_string(keyCount_) + ", " + Place(); }
  int64_t RunSeed() const {
    std::lock_guard lock(mutex_);
    return shared_.seed;
  }
  void Problem(const std::string& what);
  // Its callers are Problem, Run and the watchdog, and each holds mutex_ around the call.
  void WriteKeys(std::ostream& out) const;  // with mutex_ held
  void Watch();

  const SoakOptions& options_;
  RandomKeys keys_;
  SoakResult result_;
  uint64_t keyCount_ = 0;
  bool timing_ = false;
  Clock::time_point keyTime_;
  std::string lastToken_;
  bool keysWritten_ = false;

  // What the watchdog reads, written and read only with mutex_ held.
  struct Shared {
    int64_t seed = 0;                // the replay seed of the running start
    std::vector<std::string> keys;   // its keys so far (with a keys file)
    bool keysFull = false;           // more keys than are kept
    std::string place;               // the running start and its last key read, if any
  };
  mutable std::mutex mutex_;
  Shared shared_;
  // Counts every poll, empty ones included; the watchdog compares it between wakes to see progress
  // without taking the mutex.
  std::atomic<uint64_t> polls_{0};
  std::atomic<bool> done_{false};
  std::condition_variable wake_;
};

// A header line gives the replay command, and a note follows if the log was cut; the tokens then
// come 32 to a line. The grep in the header strips the "##" lines.
void Soaker::WriteKeys(std::ostream& out) const {
  out << "## replay " << shape().name << " --seed " << shared_.seed << " --keys \"$(grep -v '^##' FILE)\"\n";
  if (shared_.keysFull) out << "## only the first " << kKeyLogCap << " keys of the start are kept\n";
  for (size_t i = 0; i < shared_.keys.size(); ++i) out << shared_.keys[i] << ((i + 1) % 32 == 0 ? '\n' : ' ');
  out << '\n';
}

// On the soak's first problem, this writes the keys the running start has read so far, so the keys
// file replays the start that showed it.
void Soaker::Problem(const std::string& what) {
  if (result_.problems.size() < kProblemsKept) result_.problems.push_back(what);
  if (!options_.keysFile.empty() && !keysWritten_) {
    std::lock_guard lock(mutex_);
    std::ofstream out(options_.keysFile);
    WriteKeys(out);
    keysWritten_ = true;
  }
}

std::string Soaker::Poll() {
  if (timing_) {
    timing_ = false;
    // The time from handing out the last key to this poll is what the program spent on that key.
    // The first poll of a start and a poll after an empty one have timing_ false and are not
    // timed.
    const double us = std::chrono::duration<double, std::micro>(Clock::now() - keyTime_).count();
    // Item 0 means no question type is current, so menu keys count only in the overall figures.
    if (Current().item != 0) {
      TypeStats& t = types[Current()];
      if (us > t.slowestKeyUs) t.slowestKeyUs = us;
    }
    // Buckets grow by 2 % each. A 10 us key gives log(10)/log(1.02) = 116.3, which is bucket 116.
    // Keys of 1 us or less go to bucket 0, and anything past the table goes to the last bucket.
    const double bucket = us > 1 ? std::log(us) / std::log(kBucketGrowth) : 0;
    ++result_.keyBuckets[std::min(kBuckets - 1, static_cast<size_t>(bucket))];
    if (us > result_.slowestKeyUs) {
      result_.slowestKeyUs = us;
      result_.slowestKeyAt = lastToken_ + " at " + Here();
    }
  }
  polls_.fetch_add(1, std::memory_order_relaxed);
  // The budget is checked before a key is drawn, so at most options_.keys keys are read; the Stop
  // ends both the start and Run's loop.
  if (keyCount_ >= options_.keys) throw plat::Stop{plat::Stop::kOutOfKeys};
  std::string k = keys_.Next(where(), PromptItems(), shape().endItem);
  // An empty poll is not counted or logged, and it leaves timing off.
  if (k.empty()) return k;
  ++keyCount_;
  KeyRead();
  lastToken_ = plat::KeyToken(k);
  if (!options_.keysFile.empty()) {
    std::lock_guard lock(mutex_);
    if (shared_.keys.size() < kKeyLogCap) shared_.keys.push_back(lastToken_);
    else shared_.keysFull = true;
  }
  // Only the watchdog reads shared_.place, so the place is kept only when the watchdog runs.
  if (options_.hangSeconds > 0) {
    const std::string place = "key " + std::to_string(keyCount_) + " (" + lastToken_ + "), read at " + Place() + ", ";
    std::lock_guard lock(mutex_);
    shared_.place = place + StartName(shared_.seed);
  }
  timing_ = true;
  keyTime_ = Clock::now();
  return k;
}

void Soaker::Watch() {
  uint64_t seen = polls_.load();
  auto since = Clock::now();
  std::unique_lock lock(mutex_);
  while (!done_) {
    wake_.wait_for(lock, std::chrono::milliseconds(200));
    const uint64_t now = polls_.load();
    if (now != seen) {
      seen = now, since = Clock::now();
      continue;
    }
    if (std::chrono::duration<double>(Clock::now() - since).count() < options_.hangSeconds) continue;
    std::fprintf(stderr, "soak: %s hangs: no key asked for in %.0f s after %s\n", shape().name.c_str(),
                 options_.hangSeconds, shared_.place.c_str());
    if (!options_.keysFile.empty()) {
      std::ofstream out(options_.keysFile);
      WriteKeys(out);
    }
    std::fflush(stderr);
    // _Exit ends the process without unwinding the stuck main thread. The keys file was already
    // closed when out left its scope, and stderr is flushed just above.
    std::_Exit(1);
  }
}

SoakResult Soaker::Run() {
  result_.program = shape().name;
  result_.options = options_;
  result_.keyBuckets.assign(kBuckets, 0);
  std::unique_ptr<plat::Canvas> canvas;
  if (options_.raster) canvas = std::make_unique<plat::Canvas>(4.0 / 3.0);
  PageCheck check;
  check.where = [this] { return Here(); };
  std::thread watchdog;
  if (options_.hangSeconds > 0) watchdog = std::thread([this] { Watch(); });

  const auto begin = Clock::now();
  uint64_t idleStarts = 0;
  // A start that reads no key leaves keyCount_ unchanged, and three such starts in a row end the
  // soak.
  while (keyCount_ < options_.keys && idleStarts < 3) {
    const uint64_t keysBefore = keyCount_;
    plat::Runtime rt;
    rt.AddSink(&check);
    if (canvas) rt.AddSink(canvas.get());
    rt.SetKeys(this);
    rt.SetClock("12:00:00");
    // Each start gets its own program seed from the soak seed and the start number, so any start
    // can be rerun alone.
    const int64_t seed = StartSeed(options_.seed, result_.starts);
    rt.ForceSeed(seed);
    rt.LimitDraws(options_.drawLimit);
    {
      // Shared is reset under the lock, so the watchdog never pairs the new seed with the old
      // start's keys.
      std::lock_guard lock(mutex_);
      shared_.seed = seed;
      shared_.keys.clear();
      shared_.keysFull = false;
      shared_.place = StartName(seed) + ", before its first key";
    }
    Begin(&rt, &check);
    // This stops the restart from being charged to the previous start's last key.
    timing_ = false;
    try {
      shape().start(rt, this);
      ++result_.ends;
    } catch (const plat::Stop&) {
      if (rt.trapped) {
        ++result_.trapEntries;
        Problem("error trap entered at " + Here());
      }
    } catch (const plat::Fault& f) {
      ++result_.faults;
      Problem("fault " + std::to_string(f.code) + " at " + f.file + ":" + std::to_string(f.line) +
              " outside the error trap, " + Here());
    } catch (const plat::TooManyDraws& d) {
      ++result_.drawLimits;
      Problem("a question drew " + std::to_string(d.draws) + " random numbers without ending, " + Here());
    } catch (const TooManyCalls& c) {
      ++result_.callLimits;
      Problem("one key drew " + std::to_string(c.calls) + " calls without ending, " + Here());
    } catch (const std::exception& e) {
      ++result_.exceptions;
      Problem(std::string("exception ") + e.what() + ", " + Here());
    }
    // Drawing findings accumulate over starts. The first one becomes a problem only if nothing
    // else has, so an unwritten keys file goes to the start where drawing first failed.
    if (check.Findings() > 0 && result_.problems.empty()) Problem("drawing check failed: " + check.Examples()[0]);
    ++result_.starts;
    idleStarts = keyCount_ == keysBefore ? idleStarts + 1 : 0;
  }
  result_.seconds = std::chrono::duration<double>(Clock::now() - begin).count();
  // done_ is set and notified, so the watchdog leaves its wait before the 200 ms are up; it is
  // joined before the results are read.
  if (watchdog.joinable()) {
    {
      std::lock_guard lock(mutex_);
      done_ = true;
    }
    wake_.notify_all();
    watchdog.join();
  }
  // When no problem occurred, the keys file holds the last start's keys.
  if (!options_.keysFile.empty() && !keysWritten_) {
    std::lock_guard lock(mutex_);
    std::ofstream out(options_.keysFile);
    WriteKeys(out);
  }

  result_.keys = keyCount_;
  result_.calls = check.Calls();
  result_.notFinite = check.Count(PageCheck::kNotFinite);
  result_.offPage = check.Count(PageCheck::kOffPage);
  result_.minusZero = check.Count(PageCheck::kMinusZero);
  for (const std::string& e : check.Examples())
    if (result_.problems.size() < kProblemsKept) result_.problems.push_back(e);
  result_.types = types;
  result_.mismatches = mismatches;
  for (auto& [c, n] : chapterEntries)
    if (shape().ChapterItems(c) > 0 && chapterLines.count(c) == 0) result_.chaptersWithoutLine.push_back(c);
  // In chapters whose item line was shown, every type that was never entered is listed.
  for (const TypeId& t : Types(shape())) {
    const bool chapterShown = chapterLines.count(t.chapter) > 0;
    if (chapterShown && (types.count(t) == 0 || types[t].entries == 0)) result_.neverChosen.push_back(t);
  }
  // A chapter never entered lists all its items except the last, so a chapter of 5 items adds c.1
  // through c.4.
  for (int c = 1; c <= static_cast<int>(shape().chapterItems.size()); ++c)
    if (shape().ChapterItems(c) > 0 && chapterEntries.count(c) == 0)
      for (int k = 1; k < shape().ChapterItems(c); ++k) result_.neverChosen.push_back({c, k});
  return result_;
}

}  // namespace

int64_t StartSeed(uint64_t seed, uint64_t start) {
  // The shift keeps 44 bits of the 64-bit mix, so the seed is never negative.
  return static_cast<int64_t>(plat::Mix64(seed * 0x9E3779B97F4A7C15ULL + start) >> 20);
}

// Returns the upper end of the first bucket where the running count reaches the given fraction of
// all keys. With half the keys in bucket 10, the median is 1.02^11 ≈ 1.24 us. An empty histogram
// gives 0.
double SoakResult::KeyPercentileUs(double fraction) const {
  uint64_t total = 0;
  for (uint64_t n : keyBuckets) total += n;
  uint64_t seen = 0;
  for (size_t i = 0; i < keyBuckets.size(); ++i) {
    seen += keyBuckets[i];
    if (total > 0 && static_cast<double>(seen) >= fraction * static_cast<double>(total))
      return std::pow(kBucketGrowth, static_cast<double>(i + 1));  // the bucket's upper end
  }
  return 0;
}

int SoakResult::ExitCode() const {
  // The first matching case wins, so a soak with both a fault and a trap entry exits 1.
  if (faults || exceptions || drawLimits || callLimits) return 1;
  if (trapEntries) return 3;
  if (notFinite || offPage || minusZero || !mismatches.empty()) return 4;
  if (!neverChosen.empty()) return 5;
  return 0;
}

std::string SoakResult::Report() const {
  std::ostringstream r;
  r << "soak " << program << " --seed " << options.seed << " --keys " << options.keys
    << (options.raster ? " --raster (rasterised at 4/3)" : " (not rasterised)") << "\n";
  r << "keys handled: " << keys << " in " << Fixed(seconds, 1) << " s, "
    << Fixed(seconds > 0 ? static_cast<double>(keys) / seconds : 0, 0) << " keys/s; " << starts << " starts, "
    << ends << " ended by the main menu's last item\n";
  r << "error-trap entries: " << trapEntries << "; faults outside the trap: " << faults
    << "; exceptions: " << exceptions << "; questions past the draw limit: " << drawLimits
    << "; keys past the call limit: " << callLimits << "\n";
  r << "drawing calls checked: " << calls << "; not finite: " << notFinite << "; off the page: " << offPage
    << "; \"-0\": " << minusZero << "\n";
  r << "key times (from reading a key to asking for the next): median " << Fixed(KeyPercentileUs(0.5) / 1000, 3)
    << " ms, 99th percentile " << Fixed(KeyPercentileUs(0.99) / 1000, 3) << " ms, 99.99th "
    << Fixed(KeyPercentileUs(0.9999) / 1000, 3) << " ms\n";
  r << "slowest key: " << Fixed(slowestKeyUs / 1000, 3) << " ms (" << slowestKeyAt << ")\n";
  for (const std::string& m : mismatches) r << "table mismatch: " << m << "\n";
  for (int c : chaptersWithoutLine) r << "chapter " << c << ": not offered (no item line)\n";
  r << "question types (chapter.item label: entries, questions, keys, draws per question fewest..most, slowest key):\n";
  for (auto& [id, t] : types) {
    r << "  " << id.chapter << "." << id.item << " " << t.label << ": ";
    if (t.NotOffered()) {
      r << t.entries << " entries, not offered (returned at once)\n";
      continue;
    }
    r << t.entries << " entries, " << t.questions << " questions, " << t.keys << " keys, draws ";
    if (t.questions) r << t.fewestDraws << ".." << t.mostDraws;
    else r << "-";
    r << ", " << Fixed(t.slowestKeyUs / 1000, 3) << " ms\n";
  }
  if (!neverChosen.empty()) {
    r << "never chosen:";
    for (const TypeId& t : neverChosen) r << " " << t.chapter << "." << t.item;
    r << "\n";
  }
  for (const std::string& p : problems) r << "problem: " << p << "\n";
  r << "result: " << (ExitCode() == 0 ? "clean" : "FAILED (exit " + std::to_string(ExitCode()) + ")") << "\n";
  return r.str();
}

SoakResult RunSoak(const tools::ProgramShape& shape, const SoakOptions& options) {
  Soaker soaker(shape, options);
  return soaker.Run();
}

}  // namespace soak
