#pragma once
// Special places: battle modes entered from a world-map node. One built-in
// row per place ties its battle scene to its stage, name and battle type.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "frame/data_struct.h"
#include "frame/scene_enum.h"
#include "frame/shared_enums.h"

namespace ns_holly {

class holly_data {
 public:
  using scene_index = ns_scene::scene_enum::index;

  holly_data(scene_index in_scene_index, map::map_enum::battle_type in_battle_type, std::string in_name_lang);

  scene_index get_scene_index() const { return scene_index_; }
  map::map_enum::battle_type battle_type() const { return battle_type_; }
  const std::string& name() const { return name_; }
  int32_t stage_index() const { return stage_index_; }
  void set_stage_index(int32_t in_value) { stage_index_ = in_value; }
  // Re-reads the name from the localisation table.
  void reset_str();
  void init() { reset_str(); }

 private:
  scene_index scene_index_;
  map::map_enum::battle_type battle_type_;
  std::string name_lang_;
  std::string name_;
  int32_t stage_index_ = -1;
};

class util_holly_data {
 public:
  using scene_index = ns_scene::scene_enum::index;
  // Refused for scene -1.
  bool add(std::shared_ptr<holly_data> in_item);
  std::shared_ptr<holly_data> get_item(scene_index in_scene) const;
  const std::vector<scene_index>& index_list() const { return items_.index_list(); }

 private:
  data_struct<scene_index, std::shared_ptr<holly_data>> items_;
};

class holly_mgr {
 public:
  using scene_index = ns_scene::scene_enum::index;

  static holly_mgr& instance();

  std::shared_ptr<holly_data> get_data(scene_index in_scene) const;
  std::shared_ptr<holly_data> get_data_using_stage_index(int32_t in_stage_index) const;
  bool set_stage_index(scene_index in_scene, int32_t in_stage_index);
  int32_t get_stage_index(scene_index in_scene) const;
  // Whether the place's stage can be reached (the world map's unlock rule).
  bool check_clear_prev_stage(scene_index in_scene, bool in_is_show_popup) const;
  int reset_str();
  const std::vector<scene_index>& index_list() const { return util_holly_data_.index_list(); }
  // Unbinds every place; each stage table load starts from here.
  void reset_stage_index();

 private:
  holly_mgr();

  util_holly_data util_holly_data_;
};

}  // namespace ns_holly
