#pragma once
// The scene table: one immutable row per scene (index, type, file name), kept
// in a map from scene index to row that `util_scene_info::init` fills once.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "frame/data_struct.h"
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

// Two indices are equal when their numbers are; an index hashes to its number.
struct scene_index_comparer {
  std::size_t operator()(scene_enum::index in_index) const { return static_cast<std::size_t>(in_index); }
  bool operator()(scene_enum::index a, scene_enum::index b) const { return a == b; }
};

class util_scene_info {
 public:
  using map_type = data_struct<scene_enum::index, std::shared_ptr<const scene_info>, scene_index_comparer>;

  // Creates the map and adds the 27 rows. Returns 1.
  int init();
  // Adds one row; 0 when there is no map.
  int init_item(scene_enum::index in_index, scene_enum::type in_type, std::string_view in_filename);
  // The row; null for -1, an index without a row, or without a map.
  const scene_info* get_item(int in_index) const;
  // Drops the map.
  void dispose() {
    items_.reset();
    by_index_.clear();
  }

 private:
  std::unique_ptr<map_type> items_;
  // The map's rows by index: every side look-up of a battle reads the current scene's row.
  std::vector<const scene_info*> by_index_;
};

}  // namespace ns_scene
