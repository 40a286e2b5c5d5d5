#pragma once
// The shape shared by the stores that say who holds what in each battle
// scene (card decks, equipment wear, soldier slots): one record per battle
// scene in the scene manager's battle-scene order, a team, and a save type
// handed to the save service after a change. A kind that keeps no record
// for a scene answers null from `make_record`.
#include <cstdint>
#include <memory>
#include <vector>

#include "frame/data_struct.h"
#include "frame/save_data_enum.h"
#include "frame/save_data_mgr.h"
#include "frame/scene_mgr.h"
#include "frame/shared_enums.h"

namespace ns_items {

template <class Record, ns_save_data::save_data_enum::type SaveType>
class scene_store_base {
 public:
  using team_type = ns_team::team_enum::team_type;
  using record_ptr = std::shared_ptr<Record>;

  virtual ~scene_store_base() = default;

  // Empties the store and makes one record per battle scene.
  void init() {
    items_.reset();
    const ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
    if (!scenes) return;
    for (int scene : scenes->battle_scene_index_list())
      if (record_ptr record = make_record(scene)) items_.add(scene, std::move(record));
  }
  virtual bool reset() {
    init();
    save();
    return true;
  }
  virtual bool save() { return ns_save_data::save_data_mgr::instance().save(SaveType); }

  // The scene's record; null for -1 or a scene without one.
  Record* get_item(int32_t in_scene) const {
    if (in_scene < 0) return nullptr;
    const record_ptr* found = items_.find_item(in_scene);
    return found ? found->get() : nullptr;
  }
  const std::vector<int32_t>& index_list() const { return items_.index_list(); }
  team_type team() const { return team_; }

 protected:
  explicit scene_store_base(team_type in_team) : team_(in_team) {}
  virtual record_ptr make_record(int32_t in_scene) const = 0;

 private:
  team_type team_ = ns_team::team_enum::NONE;
  data_struct<int32_t, record_ptr> items_;
};

}  // namespace ns_items
