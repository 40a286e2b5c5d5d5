#pragma once
// The four dark eye definitions keyed by scene, made at creation in the
// order star stone, ruby, blue soul stone, free equipment (24, 25, 23, 22),
// which is the order `index_list` gives.
#include <cstdint>
#include <memory>
#include <vector>

#include "arena/dark_eye/dark_eye_data.h"
#include "arena/dark_eye/util_dark_eye_data_makers.h"
#include "frame/data_struct.h"

namespace ns_dark_eye {

class util_dark_eye_data {
 public:
  util_dark_eye_data() { init(); }
  // The four definitions afresh.
  void init();
  // Adds a made definition under its scene; refused for none or scene -1.
  bool init_internal(std::shared_ptr<dark_eye_data> in_data);
  // None for -1 or a scene without definition.
  const dark_eye_data* get_item(int32_t in_scene_index) const;
  dark_eye_data* get_item_mutable(int32_t in_scene_index) const;
  // The first bound to that map stage in index_list order; none below 0.
  const dark_eye_data* get_item_using_stage_index(int32_t in_stage_index) const;
  const std::vector<int32_t>& index_list() const { return items_.index_list(); }
  // Every name again. 1.
  int reset_str();

 private:
  template <class Maker>
  void run_maker(std::unique_ptr<util_dark_eye_data_maker>& io_field);

  data_struct<int32_t, std::shared_ptr<dark_eye_data>> items_;
  // Each holds its maker only while it runs.
  std::unique_ptr<util_dark_eye_data_maker> util_dark_eye_star_stone_;
  std::unique_ptr<util_dark_eye_data_maker> util_dark_eye_ruby_;
  std::unique_ptr<util_dark_eye_data_maker> util_dark_eye_soul_stone_blue_;
  std::unique_ptr<util_dark_eye_data_maker> util_dark_eye_equipment_free_low_;
};

}  // namespace ns_dark_eye
