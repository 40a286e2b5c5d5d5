#pragma once
// The effect table: per effect kind the template file ("effect/{file}"),
// which point of the effect's own rectangle sits on the placement point
// (anchor) and which point of the target rectangle it is placed on (show
// position). DUST1 has no row: it is only drawn as a particle.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace ns_effect {

class effect_info {
 public:
  effect_info() = default;
  effect_info(int32_t in_type, std::string in_filename, int32_t in_anchor, int32_t in_show_pos)
      : type_(in_type), filename_(std::move(in_filename)), anchor_(in_anchor), show_pos_(in_show_pos) {}
  int32_t type() const { return type_; }
  const std::string& filename() const { return filename_; }
  int32_t anchor() const { return anchor_; }
  int32_t show_pos() const { return show_pos_; }

 private:
  int32_t type_ = -1;
  std::string filename_;
  int32_t anchor_ = -1;
  int32_t show_pos_ = -1;
};

class util_effect_info {
 public:
  util_effect_info() { init(); }
  void init();
  // Refuses a row with anchor -1, show position -1 or an empty file name.
  bool init_item(int32_t in_type, const std::string& in_filename, int32_t in_anchor, int32_t in_show_pos);
  // Nothing for -1 or a kind without a row.
  const effect_info* get_item(int32_t in_type) const;
  int count() const { return static_cast<int>(items_.size()); }

 private:
  std::vector<effect_info> items_;  // insertion order
};

}  // namespace ns_effect
