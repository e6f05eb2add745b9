// Runs a program or a routine against the recorder with scripted keys and a fixed seed.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/canvas.h"
#include "platform/recorder.h"
#include "platform/runtime.h"
#include "platform/script_keys.h"

namespace testing_harness {

using plat::DrawOp;

struct Rig {
  plat::Runtime rt;
  plat::Recorder rec;
  plat::ScriptKeys keys;
  std::unique_ptr<plat::Canvas> canvas;

  explicit Rig(const std::string& tokens = "", long long seed = 1, bool withCanvas = false) {
    rt.AddSink(&rec);
    if (withCanvas) {
      canvas = std::make_unique<plat::Canvas>(1.0);
      rt.AddSink(canvas.get());
    }
    keys.Add(tokens);
    rt.SetKeys(&keys);
    rt.SetClock("12:00:00");
    rt.ForceSeed(seed);
  }

  // Runs body until it returns or asks for a key when none is left. True when it returned.
  template <typename F>
  bool Run(F&& body) {
    try {
      body();
      return true;
    } catch (const plat::Stop&) {
      return false;
    }
  }

  std::vector<DrawOp> Ops(DrawOp::Kind kind) const {
    std::vector<DrawOp> out;
    for (auto& e : rec.entries)
      if (!e.isKey && e.op.kind == kind) out.push_back(e.op);
    return out;
  }
  // Texts drawn on the page (not those typeset below it to measure).
  std::vector<DrawOp> VisibleTexts() const {
    std::vector<DrawOp> out;
    for (auto& op : Ops(DrawOp::kText))
      if (op.y1 < 720) out.push_back(op);
    return out;
  }
  // Every visible text concatenated in drawing order.
  std::string VisibleText() const {
    std::string s;
    for (auto& op : VisibleTexts()) s += op.text;
    return s;
  }
  std::vector<std::string> Trace() const {
    std::vector<std::string> out;
    for (auto& e : rec.entries) out.push_back(plat::Recorder::Json(e));
    return out;
  }
};

inline std::string OutputPath(const std::string& name) { return std::string(TEST_OUTPUT_DIR) + "/" + name; }

}  // namespace testing_harness
