// Keeps every drawing call and key read in order, and writes them as JSON Lines.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "platform/draw_op.h"
#include "platform/key_tokens.h"

namespace plat {

class Recorder : public DrawSink {
 public:
  struct Entry {
    bool isKey = false;
    std::string key;  // the key's token
    DrawOp op;
  };
  void Draw(const DrawOp& op) override { entries.push_back({false, {}, op}); }
  void KeyRead(const std::string& key) override { entries.push_back({true, KeyToken(key), {}}); }
  void Clear() { entries.clear(); }
  void WriteJsonLines(std::ostream& out) const;

  static std::string Json(const Entry& e);

  std::vector<Entry> entries;
};

}  // namespace plat
