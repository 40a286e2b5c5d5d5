#pragma once
// The scene table: one immutable row per scene (index, type, file name), kept
// by scene index in a table that `util_scene_info::init` fills once.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "frame/scene_enum.h"

namespace ns_scene {

class scene_info {
 public:
  scene_info() = default;
  scene_info(scene_enum::index in_index, scene_enum::type in_type, std::string_view in_filename)
      : index_(in_index), type_(in_type), filename_(in_filename) {}

  scene_enum::index index() const { return index_; }
  scene_enum::type type() const { return type_; }
  const std::string& filename() const { return filename_; }

 private:
  scene_enum::index index_ = scene_enum::NONE;
  scene_enum::type type_ = scene_enum::type::NONE;
  std::string filename_;
};

// The scene rows by index: every side look-up of a battle reads the current
// scene's row.
class util_scene_info {
 public:
  // Starts the table afresh and adds the 27 rows. Returns 1.
  int init();
  // Adds one row, replacing the index's row; 0 before init.
  int init_item(scene_enum::index in_index, scene_enum::type in_type, std::string_view in_filename);
  // The row; null for -1, an index without a row, or before init.
  const scene_info* get_item(int in_index) const {
    if (in_index < 0 || static_cast<size_t>(in_index) >= rows_.size()) return nullptr;
    return rows_[static_cast<size_t>(in_index)].get();
  }
  // Drops the table.
  void dispose() {
    did_init_ = false;
    rows_.clear();
  }

 private:
  bool did_init_ = false;
  std::vector<std::unique_ptr<const scene_info>> rows_;
};

}  // namespace ns_scene
