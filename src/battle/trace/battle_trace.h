#pragma once
// ns_battle_trace::battle_trace: the text of one run's battles, line by
// line, folded into a 64-bit FNV-1a hash. Two runs that decide the same
// things in the same order give the same hash; a position is written as the
// bits of its float, so a last-bit difference between builds shows.
//
// Lines: "state T" per state entry, "unit S ID TYPE INDEX LV X Y" per unit
// made (S the side), "dead S ID" per death, "request NAME k=v ..." per
// request with its fields in order, and every FRAME_PERIOD-th battle frame
// one "frame N ID X Y HP" per unit. The recorder only writes what it is
// told (battle_trace_feed tells it); it keeps the lines when asked to.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "battle/trace/trace_hash.h"

namespace ns_battle_trace {

struct unit_sample {
  int32_t id = -1;
  float x = 0.0f;
  float y = 0.0f;
  int32_t hp = 0;
};

struct unit_made_line {
  int side = -1;
  int32_t id = -1;
  int type = -1;
  int32_t index = -1;
  int32_t lv = -1;
  float x = 0.0f;
  float y = 0.0f;
};

class battle_trace {
 public:
  static constexpr int64_t FRAME_PERIOD = 60;
  using field_list = std::vector<std::pair<std::string, std::string>>;

  explicit battle_trace(bool in_keep_lines = false) : keep_lines_(in_keep_lines) {}

  void state_entered(int in_type);
  void unit_made(const unit_made_line& in_unit);
  void unit_dead(int in_side, int32_t in_id);
  void request(std::string_view in_name, const field_list& in_fields);
  // One battle frame; every FRAME_PERIOD-th (the 60th, 120th, ...) writes the
  // samples. Answers whether this frame wrote them.
  bool battle_frame(const std::vector<unit_sample>& in_units);

  uint64_t hash() const { return hash_.value(); }
  int64_t battle_frames() const { return battle_frames_; }
  const std::vector<std::string>& lines() const { return lines_; }
  // Forgets everything written: the hash back to its basis, frame count 0.
  void reset();

  // "%08x" of a float's bits.
  static std::string float_bits(float in_value);
  // The hash as sixteen hex digits.
  static std::string hex(uint64_t in_hash);

 private:
  void write(std::string in_line);

  trace_hash hash_;
  bool keep_lines_ = false;
  int64_t battle_frames_ = 0;
  std::vector<std::string> lines_;
};

}  // namespace ns_battle_trace
