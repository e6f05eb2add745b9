// Time from a key to the finished page, for every question type of every program: the program
// runs on a thread of its own, rasterising onto a canvas at 4/3 (the page of a 1920 x 1080
// window), and is handed one key at a time; one iteration is one key, timed inside the
// program from reading the key to asking for the next, in wall time and in the program thread's
// CPU time (which leaves out the moments the system gives the core to something else). Keys:
// Enter at every banner, 2 and Enter at the end of a question (a fresh question of the same
// type).
//
//   drill_latency                 Google Benchmark's own report (counters median_us, p99_us,
//                                 worst_us, worst_cpu_us)
//   drill_latency --table         a Markdown table of every type: keys timed, median, 99th
//                                 percentile, worst, worst in CPU time
//
// Types that are not offered yet (their item returns at once) are left out and named.
#include <benchmark/benchmark.h>

#include <time.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <deque>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/canvas.h"
#include "tools/common/programs.h"
#include "tools/soak/catalog.h"
#include "tools/soak/sweep.h"
#include "tools/soak/tracker.h"

namespace {

using Clock = std::chrono::steady_clock;
using soak::Where;

// CPU time of the calling thread, in seconds.
double ThreadCpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// A program on its own thread, fed one key at a time.
class KeyDriver : public soak::Tracker, public plat::KeySource {
 public:
  KeyDriver(const tools::ProgramShape& shape, soak::TypeId type) : Tracker(shape), type_(type), canvas_(4.0 / 3.0) {
    thread_ = std::thread([this] { Main(); });
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return asking_ || ended_; });
  }
  ~KeyDriver() override {
    {
      std::lock_guard lock(mutex_);
      stop_ = true;
    }
    changed_.notify_all();
    thread_.join();
  }

  // Into the type from the main menu; false when it is not offered.
  bool Enter() {
    if (where() != Where::kMainMenu) return false;
    Type(type_.chapter);
    if (where() != Where::kItemLine) return false;
    Type(type_.item);
    return !ended_ && (where() == Where::kInType || where() == Where::kNextStep);
  }

  // The next key of the type; gives back the seconds from the key to the next key request.
  // CpuOfLastKey: the program thread's CPU seconds over the same span.
  double Key() {
    if (pending_.empty()) {
      switch (where()) {
        case Where::kNextStep:
          pending_ = {"2", "\r"};
          break;
        case Where::kItemLine:  // left the type: in again
          pending_ = {std::to_string(type_.item), "\r"};
          break;
        case Where::kMainMenu:
          pending_ = {std::to_string(type_.chapter), "\r"};
          break;
        default:
          pending_ = {"\r"};
          break;
      }
    }
    const std::string k = pending_.front();
    pending_.pop_front();
    return Give(k);
  }

  bool Ended() const { return ended_; }
  double CpuOfLastKey() const { return cpuElapsed_; }
  std::string Label() const {
    auto it = types.find(type_);
    return it == types.end() ? "" : it->second.label;
  }

  std::string Poll() override {
    const auto now = Clock::now();
    const double cpuNow = ThreadCpuSeconds();
    std::unique_lock lock(mutex_);
    elapsed_ = std::chrono::duration<double>(now - keyTime_).count();
    cpuElapsed_ = cpuNow - keyCpu_;
    asking_ = true;
    changed_.notify_all();
    changed_.wait(lock, [this] { return given_ || stop_; });
    if (stop_) throw plat::Stop{plat::Stop::kEnd};
    given_ = false;
    const std::string k = key_;
    lock.unlock();
    keyTime_ = Clock::now();
    keyCpu_ = ThreadCpuSeconds();
    return k;
  }
  [[noreturn]] void Idle() override { throw plat::Stop{plat::Stop::kEnd}; }

 private:
  void Type(int number) {
    for (char c : std::to_string(number)) Give(std::string(1, c));
    Give("\r");
  }
  double Give(const std::string& k) {
    std::unique_lock lock(mutex_);
    if (ended_) return 0;
    key_ = k;
    given_ = true;
    asking_ = false;
    changed_.notify_all();
    changed_.wait(lock, [this] { return asking_ || ended_; });
    return elapsed_;
  }
  void Main() {
    plat::Runtime rt;
    rt.AddSink(&canvas_);
    rt.SetKeys(this);
    rt.SetClock("12:00:00");
    rt.ForceSeed(1);
    Begin(&rt, nullptr);
    try {
      shape().start(rt, this);
    } catch (...) {
    }
    std::lock_guard lock(mutex_);
    ended_ = true;
    changed_.notify_all();
  }

  soak::TypeId type_;
  plat::Canvas canvas_;
  std::deque<std::string> pending_;
  std::thread thread_;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::string key_;
  bool given_ = false, asking_ = false, ended_ = false, stop_ = false;
  double elapsed_ = 0, cpuElapsed_ = 0, keyCpu_ = 0;
  Clock::time_point keyTime_ = Clock::now();
};

void KeyToPage(benchmark::State& state, const tools::ProgramShape* shape, soak::TypeId type) {
  KeyDriver driver(*shape, type);
  if (!driver.Enter()) {
    state.SkipWithError("not offered");
    return;
  }
  std::vector<double> times;
  double worstCpu = 0;
  for (auto _ : state) {
    const double t = driver.Key();
    if (driver.Ended()) {
      state.SkipWithError("the program ended");
      break;
    }
    state.SetIterationTime(t);
    times.push_back(t);
    worstCpu = std::max(worstCpu, driver.CpuOfLastKey());
  }
  state.SetLabel(driver.Label());
  if (times.empty()) return;
  std::sort(times.begin(), times.end());
  state.counters["median_us"] = times[times.size() / 2] * 1e6;
  state.counters["p99_us"] = times[times.size() * 99 / 100] * 1e6;
  state.counters["worst_us"] = times.back() * 1e6;
  state.counters["worst_cpu_us"] = worstCpu * 1e6;
}

// Prints one Markdown row per type at the end.
class TableReporter : public benchmark::BenchmarkReporter {
 public:
  bool ReportContext(const Context&) override { return true; }
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& r : runs) {
      if (r.run_type != Run::RT_Iteration) continue;
      std::fprintf(stderr, ".");
      rows_[r.benchmark_name()] = r;  // the last run of a benchmark is the measured one
      order_.push_back(r.benchmark_name());
    }
  }
  void Finalize() override {
    std::fprintf(stderr, "\n");
    std::printf("| program | type | keys timed | median (ms) | 99th percentile (ms) | worst (ms) | worst, CPU time (ms) |\n"
                "|---|---|---:|---:|---:|---:|---:|\n");
    double worst = 0, worstCpu = 0;
    std::string worstAt, worstCpuAt;
    std::vector<std::string> seen;
    for (const std::string& name : order_) {
      if (std::find(seen.begin(), seen.end(), name) != seen.end()) continue;
      seen.push_back(name);
      const Run& r = rows_[name];
      const std::string program = name.substr(0, name.find('/'));
      std::string type = name.substr(name.find('/') + 1);
      type = type.substr(0, type.find('/'));
      if (r.error_occurred) {
        std::printf("| %s | %s %s | - | - | - | - | - |\n", program.c_str(), type.c_str(), r.report_label.c_str());
        continue;
      }
      const double median = r.counters.at("median_us").value / 1000, p99 = r.counters.at("p99_us").value / 1000,
                   most = r.counters.at("worst_us").value / 1000,
                   mostCpu = r.counters.at("worst_cpu_us").value / 1000;
      std::printf("| %s | %s %s | %lld | %.3f | %.3f | %.3f | %.3f |\n", program.c_str(), type.c_str(),
                  r.report_label.c_str(), static_cast<long long>(r.iterations), median, p99, most, mostCpu);
      const std::string at = program + " " + type + " " + r.report_label;
      if (most > worst) worst = most, worstAt = at;
      if (mostCpu > worstCpu) worstCpu = mostCpu, worstCpuAt = at;
    }
    std::printf("\nWorst key of all: %.3f ms (%s); in CPU time %.3f ms (%s).\n", worst, worstAt.c_str(), worstCpu,
                worstCpuAt.c_str());
  }

 private:
  std::map<std::string, Run> rows_;
  std::vector<std::string> order_;
};

}  // namespace

int main(int argc, char** argv) {
  bool table = false;
  std::vector<char*> args;
  for (int i = 0; i < argc; ++i) {
    if (std::strcmp(argv[i], "--table") == 0) table = true;
    else args.push_back(argv[i]);
  }
  // Only the types that are offered: a quick headless pass finds them.
  std::vector<std::string> notOffered;
  for (const tools::ProgramShape& shape : tools::Programs()) {
    soak::SweepOptions once;
    once.seeds = 1;
    once.questions = 1;
    const soak::SweepResult offered = soak::RunSweep(shape, once);
    for (int c : offered.chaptersWithoutLine) notOffered.push_back(shape.name + " chapter " + std::to_string(c));
    for (const soak::SweepTypeResult& t : offered.types) {
      const std::string id = std::to_string(t.id.chapter) + "." + std::to_string(t.id.item);
      if (t.notOffered) {
        notOffered.push_back(shape.name + " " + id);
        continue;
      }
      benchmark::RegisterBenchmark((shape.name + "/" + id).c_str(), KeyToPage, &shape, t.id)
          ->UseManualTime()
          ->Unit(benchmark::kMicrosecond);
    }
  }
  int n = static_cast<int>(args.size());
  benchmark::Initialize(&n, args.data());
  if (table) {
    TableReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
  } else {
    benchmark::RunSpecifiedBenchmarks();
  }
  if (!notOffered.empty()) {
    std::printf("\nNot offered yet (left out):");
    for (const std::string& s : notOffered) std::printf(" %s;", s.c_str());
    std::printf("\n");
  }
  benchmark::Shutdown();
  return 0;
}
