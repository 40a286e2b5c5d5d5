#pragma once
// Save slots: copies of one hero's complete rules (seven actions, five
// orders) that the player saves from and loads onto any hero in any battle
// scene. Client only: never sent, never written to the device, so every run
// starts with SAVE_SLOT_COUNT_DEFAULT slots of default rules.
#include <memory>
#include <string>
#include <vector>

#include "abilities/tactics_info.h"
#include "frame/data_struct.h"
#include "frame/encrypt_obj.h"
#include "frame/save_data_interface.h"

namespace ns_tactics {

class tactics_save_info {
 public:
  // The slot number; the rules every action's defaults.
  explicit tactics_save_info(int in_index);
  // Copies a hero's rules into the slot; 0 for no source.
  int clone_info(const tactics_all_info* in_source);
  int index() const { return index_; }
  const std::string& name() const { return name_; }
  tactics_all_info* item() const { return item_.get(); }

 private:
  int index_ = -1;
  std::string name_;
  std::unique_ptr<tactics_all_info> item_;
};

class tactics_save_info_mgr : public ns_save_data::save_data_interface {
 public:
  static tactics_save_info_mgr& instance();

  // The count back to SAVE_SLOT_COUNT_DEFAULT, then `init_items`.
  void init();
  // A new map holding slots 0..count-1 with default rules. 1.
  int init_items();
  int slot_count() const;
  // Clamped to SAVE_SLOT_COUNT_DEFAULT..SAVE_SLOT_COUNT_MAX; slot records
  // are neither added nor removed.
  void set_slot_count(int in_count);
  tactics_save_info* get_item(int in_slot) const;

  bool reset() override;
  // The slots and the count as bytes; the settings service never asks.
  std::vector<uint8_t> save_to_data() override;
  // Replaces the slots (not the count); false for missing or unreadable bytes.
  bool load_from_data(const std::vector<uint8_t>& in_bytes) override;
  // Asks the settings service to write TACTICS_SAVE (it writes only GAME).
  bool save() override;

 private:
  tactics_save_info_mgr();

  data_struct<int, std::shared_ptr<tactics_save_info>> items_;
  std::unique_ptr<encrypt_obj_int> slot_count_e_;
};

// The two copy operations between a hero's rules and a slot.
class tactics_save_mgr {
 public:
  static tactics_save_mgr& instance();

  // Saves the hero's rules (scene, hero; created with defaults when new)
  // into the slot and shows "Tactics Saved". 0 for a missing slot or a
  // scene without rules.
  int set_info_from_hero(int in_slot, int in_scene, int in_hero);
  // Loads the slot onto the hero and shows "Tactics Loaded". Every (action,
  // order) whose type the load changed is sent to the server, in action
  // then order order, so the loaded rules outlive the run like any edit.
  // 0 for a missing slot or a scene without rules.
  int set_info_to_hero(int in_slot, int in_scene, int in_hero);

 private:
  tactics_save_mgr() = default;
};

}  // namespace ns_tactics
