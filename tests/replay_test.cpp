// The replay tool: runs a program headless and writes its trace and its page.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <vector>

#include "platform/basic.h"
#include "platform/recorder.h"
#include "tests/harness.h"
#include "toolkit/lesson.h"
#include "tools/replay/run.h"

namespace {

using testing_harness::OutputPath;

// Runs the replay binary through the shell with stderr discarded. Gives its exit code, or -1 when
// it did not exit normally, for instance when it was killed by a signal.
int Replay(const std::string& args) {
  const std::string cmd = std::string(REPLAY_BIN) + " " + args + " 2>/dev/null";
  const int status = std::system(cmd.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// A small JSON reader for one trace line: a flat object whose values are strings, numbers,
// booleans, null or arrays; gives its keys and the raw text of each value.
class JsonLine {
 public:
  explicit JsonLine(const std::string& s) : s_(s) {}
  // Gives true only when the whole line is one object followed by nothing but blanks. Each value
  // is kept as raw text, so a string value keeps its quotes.
  bool Object(std::map<std::string, std::string>& fields) {
    Blank();
    if (!Eat('{')) return false;
    Blank();
    if (Eat('}')) return End();
    for (;;) {
      Blank();
      std::string key;
      if (!String(&key)) return false;
      Blank();
      if (!Eat(':')) return false;
      Blank();
      // Marks where the value starts, so that its exact source text can be cut out after Value
      // steps over it.
      size_t from = p_;
      if (!Value()) return false;
      fields[key] = s_.substr(from, p_ - from);
      Blank();
      if (Eat('}')) return End();
      if (!Eat(',')) return false;
    }
  }

 private:
  bool End() {
    Blank();
    return p_ == s_.size();
  }
  void Blank() {
    while (p_ < s_.size() && std::isspace(static_cast<unsigned char>(s_[p_]))) ++p_;
  }
  bool Eat(char c) {
    if (p_ < s_.size() && s_[p_] == c) return ++p_, true;
    return false;
  }
  // Characters below 0x20 are refused. A backslash keeps the next character as it stands, so \"
  // gives a quote but \n gives n; `out` is null when only the value's extent is wanted.
  bool String(std::string* out) {
    if (!Eat('"')) return false;
    while (p_ < s_.size() && s_[p_] != '"') {
      if (static_cast<unsigned char>(s_[p_]) < 0x20) return false;
      if (s_[p_] == '\\') ++p_;
      if (out) *out += s_[p_];
      ++p_;
    }
    return Eat('"');
  }
  // Follows JSON's number form: an optional minus, then a single 0 or digits not led by 0, then at
  // least one digit after "." and after an exponent mark. In "01" the 1 is left unread, so the
  // caller fails at the next separator.
  bool Number() {
    size_t from = p_;
    Eat('-');
    if (Eat('0')) {
    } else if (p_ < s_.size() && s_[p_] >= '1' && s_[p_] <= '9') {
      while (p_ < s_.size() && std::isdigit(static_cast<unsigned char>(s_[p_]))) ++p_;
    } else {
      return false;
    }
    if (Eat('.')) {
      size_t d = p_;
      while (p_ < s_.size() && std::isdigit(static_cast<unsigned char>(s_[p_]))) ++p_;
      if (p_ == d) return false;
    }
    if (Eat('e') || Eat('E')) {
      if (!Eat('+')) Eat('-');
      size_t d = p_;
      while (p_ < s_.size() && std::isdigit(static_cast<unsigned char>(s_[p_]))) ++p_;
      if (p_ == d) return false;
    }
    return p_ > from;
  }
  bool Word(const char* w) {
    if (s_.compare(p_, std::string(w).size(), w) != 0) return false;
    p_ += std::string(w).size();
    return true;
  }
  // Arrays are read recursively. No nested objects are read: a "{" falls through to Number and
  // fails.
  bool Value() {
    if (p_ >= s_.size()) return false;
    char c = s_[p_];
    if (c == '"') return String(nullptr);
    if (c == '[') {
      ++p_;
      Blank();
      if (Eat(']')) return true;
      for (;;) {
        Blank();
        if (!Value()) return false;
        Blank();
        if (Eat(']')) return true;
        if (!Eat(',')) return false;
      }
    }
    return Word("true") || Word("false") || Word("null") || Number();
  }
  std::string s_;
  size_t p_ = 0;
};

// The exact set of keys each op's line must carry; it is built once, on the first call.
const std::map<std::string, std::set<std::string>>& FieldsOfEachOp() {
  static const std::map<std::string, std::set<std::string>> fields = {
      {"text", {"op", "x", "y", "s", "c", "face", "size", "bold", "italic", "mx", "my"}},
      {"line", {"op", "x1", "y1", "x2", "y2", "c", "w"}},
      {"box", {"op", "x1", "y1", "x2", "y2", "c", "fill", "w"}},
      {"disc", {"op", "x", "y", "r", "c"}},
      {"poly", {"op", "pts", "c", "fill", "w"}},
      {"cls", {"op"}},
      {"key", {"op", "k"}},
  };
  return fields;
}

// Checks each line against the documented fields; gives back how many lines of each op.
std::map<std::string, int> CheckTrace(const std::vector<std::string>& lines) {
  std::map<std::string, int> count;
  for (const std::string& line : lines) {
    std::map<std::string, std::string> f;
    EXPECT_TRUE(JsonLine(line).Object(f)) << line;
    // The raw "op" value keeps its quotes, which are stripped here. A line with no op gets "" and
    // is reported as unknown.
    const std::string op = f.count("op") ? f["op"].substr(1, f["op"].size() - 2) : "";
    auto it = FieldsOfEachOp().find(op);
    if (it == FieldsOfEachOp().end()) {
      ADD_FAILURE() << "unknown op: " << line;
      continue;
    }
    std::set<std::string> keys;
    for (auto& [k, v] : f) keys.insert(k);
    // The key sets must be equal, so a missing key fails as well as an extra one.
    EXPECT_EQ(keys, it->second) << line;
    ++count[op];
  }
  return count;
}

std::vector<std::string> ReadLines(const std::string& path) {
  std::ifstream in(path);
  std::vector<std::string> lines;
  for (std::string l; std::getline(in, l);) lines.push_back(l);
  return lines;
}

// Width and height from a PNG's header.
bool PngSize(const std::string& path, unsigned& w, unsigned& h) {
  std::ifstream in(path, std::ios::binary);
  unsigned char b[24];
  if (!in.read(reinterpret_cast<char*>(b), 24)) return false;
  if (b[1] != 'P' || b[2] != 'N' || b[3] != 'G') return false;
  w = (b[16] << 24) | (b[17] << 16) | (b[18] << 8) | b[19];
  h = (b[20] << 24) | (b[21] << 16) | (b[22] << 8) | b[23];
  return true;
}

TEST(ReplayTool, WritesTraceAndPage) {
  const std::string trace = OutputPath("replay-menu.jsonl"), png = OutputPath("replay-menu.png");
  // Old outputs are removed first, so the checks below can only pass on files this run writes.
  std::remove(trace.c_str());
  std::remove(png.c_str());
  // 8 is outside the menu, so the menu shows again, and 3 then opens chapter three. The four
  // tokens are four key reads.
  ASSERT_EQ(Replay("quenby --seed 1 --keys \"8 ENTER 3 ENTER\" --trace " + trace + " --png " + png), 0);
  auto lines = ReadLines(trace);
  ASSERT_FALSE(lines.empty());
  auto count = CheckTrace(lines);
  EXPECT_EQ(count["key"], 4);
  EXPECT_GT(count["text"], 100);
  EXPECT_GT(count["box"], 5);
  EXPECT_GT(count["disc"], 0);
  // The first op in the trace is the erase of the whole work area.
  EXPECT_EQ(lines.front(), "{\"op\":\"box\",\"x1\":0,\"y1\":54,\"x2\":1440,\"y2\":900,\"c\":15,\"fill\":15,\"w\":3}");
  EXPECT_NE(std::find(lines.begin(), lines.end(), "{\"op\":\"key\",\"k\":\"ENTER\"}"), lines.end());
  unsigned w = 0, h = 0;
  ASSERT_TRUE(PngSize(png, w, h));
  EXPECT_EQ(w, 1440u);
  EXPECT_EQ(h, 720u);
}

// A single DrawOp is reused, so fields carry over: the disc keeps y1 -4 and colour 3 from the
// text. Seven draws and three key reads make ten lines.
TEST(ReplayTool, EveryOpAsItsDocumentedObject) {
  plat::Recorder rec;
  plat::DrawOp op;
  op.kind = plat::DrawOp::kText;
  op.x1 = 1023.5f, op.y1 = -4, op.text = "a\"b", op.mx = 12, op.my = 5, op.colour = 3;
  rec.Draw(op);
  op.kind = plat::DrawOp::kLine, op.x2 = 0.25f, op.y2 = 1e10f, op.width = 4;
  rec.Draw(op);
  op.kind = plat::DrawOp::kBox, op.fill = 15;
  rec.Draw(op);
  // With no fill value, the box's "fill" must be written as null, not left out.
  op.kind = plat::DrawOp::kBox, op.fill.reset();
  rec.Draw(op);
  op.kind = plat::DrawOp::kDisc, op.r = 0.5f, op.x1 = -0.0f;
  rec.Draw(op);
  op.kind = plat::DrawOp::kPoly, op.pts = {{1, 2}, {3.5f, 4}}, op.fill = 7;
  rec.Draw(op);
  op.kind = plat::DrawOp::kCls;
  rec.Draw(op);
  rec.KeyRead("\r");
  rec.KeyRead("\f");
  rec.KeyRead("5");
  std::ostringstream out;
  rec.WriteJsonLines(out);
  std::vector<std::string> lines;
  std::istringstream in(out.str());
  for (std::string l; std::getline(in, l);) lines.push_back(l);
  ASSERT_EQ(lines.size(), 10u);
  auto count = CheckTrace(lines);
  EXPECT_EQ(count.size(), 7u);
  EXPECT_NE(lines[0].find("\"x\":1023.5,"), std::string::npos) << lines[0];
  EXPECT_NE(lines[0].find("\"s\":\"a\\\"b\""), std::string::npos) << lines[0];
  EXPECT_NE(lines[1].find("\"x2\":0.25,"), std::string::npos) << lines[1];
  EXPECT_NE(lines[3].find("\"fill\":null"), std::string::npos) << lines[3];
  // x1 was set to -0.0, and it is written as 0.
  EXPECT_EQ(lines[4], "{\"op\":\"disc\",\"x\":0,\"y\":-4,\"r\":0.5,\"c\":3}");
  EXPECT_NE(lines[5].find("\"pts\":[[1,2],[3.5,4]]"), std::string::npos) << lines[5];
  EXPECT_EQ(lines[6], "{\"op\":\"cls\"}");
  // "\r" is written as ENTER and "\f" as CLR; other keys are written as they were read.
  EXPECT_EQ(lines[7], "{\"op\":\"key\",\"k\":\"ENTER\"}");
  EXPECT_EQ(lines[8], "{\"op\":\"key\",\"k\":\"CLR\"}");
  EXPECT_EQ(lines[9], "{\"op\":\"key\",\"k\":\"5\"}");
}

TEST(ReplayTool, RefusesWhatItCannotRun) {
  // Exit code 2 covers an unknown program, an unknown key name, a seed that is not a number, an
  // unknown option and no arguments at all.
  EXPECT_EQ(Replay("nosuch --seed 1 --keys \"1 ENTER\""), 2);
  EXPECT_EQ(Replay("quenby --seed 1 --keys \"1 ENTERR\""), 2);
  EXPECT_EQ(Replay("quenby --seed x --keys \"1\""), 2);
  EXPECT_EQ(Replay("quenby --seed 1 --colour 3"), 2);
  EXPECT_EQ(Replay(""), 2);
}

// No fault can be reached through quenby's menus, so the trap's exit code is checked on the
// tool's run with a program that faults after drawing part of a page.
TEST(ReplayTool, ErrorTrapGivesExitThree) {
  const std::string trace = OutputPath("replay-trap.jsonl");
  replay::Program faulting = [](plat::Runtime& rt) {
    kit::Lesson lesson(rt);
    // The division by zero comes after half a page has been drawn, so the trap has to clear the
    // page and show its message.
    lesson.RunTrapped([&] {
      rt.Text(10, 10, "half a page", 1, 1, 0);
      plat::Div(1, 0);
    });
  };
  plat::ScriptKeys keys("1 ENTER");
  EXPECT_EQ(replay::Run(faulting, keys, 1, trace, OutputPath("replay-trap.png")), 3);
  auto lines = ReadLines(trace);
  // The trace holds the text, then a clear, then the trap's message.
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[1], "{\"op\":\"cls\"}");
  EXPECT_NE(lines[2].find("エラーが発生しました"), std::string::npos);

  // Without a trap, a fault gives exit code 1; a run that does not fault gives 0.
  replay::Program untrapped = [](plat::Runtime&) { plat::Div(1, 0); };
  plat::ScriptKeys none;
  EXPECT_EQ(replay::Run(untrapped, none, 1, "", ""), 1);
  replay::Program fine = [](plat::Runtime& rt) { rt.Text(0, 0, "x", 1, 1, 0); };
  EXPECT_EQ(replay::Run(fine, none, 1, "", ""), 0);
}


// JSON has no NaN or infinity: such a number in any field is written as a string, so every
// line still parses.
TEST(ReplayTool, NumbersThatAreNotFiniteAreStrings) {
  struct Special {
    float value;
    const char* json;
  };
  const Special specials[] = {{std::nanf(""), "\"nan\""},
                              {std::numeric_limits<float>::infinity(), "\"inf\""},
                              {-std::numeric_limits<float>::infinity(), "\"-inf\""}};
  for (const Special& sp : specials) {
    const float v = sp.value;
    plat::Recorder rec;
    plat::DrawOp op;
    // Every numeric field, including the font size and the points, gets the same value that is not
    // finite.
    op.x1 = op.y1 = op.x2 = op.y2 = op.r = op.mx = op.my = op.width = op.font.size = v;
    op.pts = {{v, v}};
    op.text = "x";
    // One line per kind, in this order, which is the order of the rows of `numberFields` below.
    for (auto kind : {plat::DrawOp::kText, plat::DrawOp::kLine, plat::DrawOp::kBox, plat::DrawOp::kDisc,
                      plat::DrawOp::kPoly}) {
      op.kind = kind;
      rec.Draw(op);
    }
    std::ostringstream out;
    rec.WriteJsonLines(out);
    std::istringstream in(out.str());
    std::vector<std::string> lines;
    for (std::string l; std::getline(in, l);) lines.push_back(l);
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(CheckTrace(lines).size(), 5u) << sp.json;
    const std::string j = sp.json;
    // For each line in turn, the keys whose value must be the quoted string; the poly line's
    // points are checked apart.
    const std::vector<std::vector<std::string>> numberFields = {
        {"x", "y", "size", "mx", "my"}, {"x1", "y1", "x2", "y2", "w"}, {"x1", "y1", "x2", "y2", "w"},
        {"x", "y", "r"}, {"w"}};
    for (size_t i = 0; i < lines.size(); ++i) {
      std::map<std::string, std::string> f;
      ASSERT_TRUE(JsonLine(lines[i]).Object(f)) << lines[i];
      for (const std::string& key : numberFields[i]) EXPECT_EQ(f[key], j) << key << " in " << lines[i];
    }
    // Each point's coordinates are written as strings too.
    EXPECT_NE(lines[4].find("\"pts\":[[" + j + "," + j + "]]"), std::string::npos) << lines[4];
  }
}

}  // namespace
