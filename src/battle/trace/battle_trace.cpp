/*
 * Builds one text line per event and sends it through write, the one place that feeds the hash
 * and, if asked, the kept lines. The hash depends on the order of the calls, so events must be
 * reported in a stable order.
 */
#include "battle/trace/battle_trace.h"

#include <bit>
#include <cstdio>

namespace ns_battle_trace {

std::string battle_trace::float_bits(float in_value) {
  char text[16];
  // Padded to eight digits: 0.0f and -0.0f compare equal but give 00000000 and 80000000.
  std::snprintf(text, sizeof text, "%08x", static_cast<unsigned>(std::bit_cast<uint32_t>(in_value)));
  return text;
}

std::string battle_trace::hex(uint64_t in_hash) {
  char text[24];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(in_hash));
  return text;
}

void battle_trace::write(std::string in_line) {
  // The hash must read the line first, as the next statement may move its text away.
  hash_.add_line(in_line);
  if (keep_lines_) lines_.push_back(std::move(in_line));
}

void battle_trace::state_entered(int in_type) { write("state " + std::to_string(in_type)); }

void battle_trace::unit_made(const unit_made_line& in_unit) {
  write("unit " + std::to_string(in_unit.side) + " " + std::to_string(in_unit.id) + " " +
        std::to_string(in_unit.type) + " " + std::to_string(in_unit.index) + " " + std::to_string(in_unit.lv) + " " +
        float_bits(in_unit.x) + " " + float_bits(in_unit.y));
}

void battle_trace::unit_dead(int in_side, int32_t in_id) {
  write("dead " + std::to_string(in_side) + " " + std::to_string(in_id));
}

void battle_trace::request(std::string_view in_name, const field_list& in_fields) {
  std::string line = "request " + std::string(in_name);
  for (const auto& [key, value] : in_fields) line += " " + key + "=" + value;
  write(std::move(line));
}

bool battle_trace::battle_frame(const std::vector<unit_sample>& in_units) {
  // Counted before the test, so the first call is frame 1. A 60th frame without units writes no
  // line but still answers true.
  ++battle_frames_;
  if (battle_frames_ % FRAME_PERIOD != 0) return false;
  const std::string head = "frame " + std::to_string(battle_frames_) + " ";
  for (const unit_sample& each : in_units)
    write(head + std::to_string(each.id) + " " + float_bits(each.x) + " " + float_bits(each.y) + " " +
          std::to_string(each.hp));
  return true;
}

void battle_trace::reset() {
  // keep_lines_ stays as it was constructed.
  hash_.reset();
  battle_frames_ = 0;
  lines_.clear();
}

}  // namespace ns_battle_trace
