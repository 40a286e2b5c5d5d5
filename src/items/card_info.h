#pragma once
// One owned copy of a catalogue card: inventory index, level, failed
// reinforcements, lock and new flags, and the values rolled when it was made
// (one ability for a normal card, five summoner ratios for a monster card).
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "abilities/ability_stat_data.h"
#include "frame/encrypt_obj.h"
#include "items/card_enum.h"
#include "items/protected_int_cache.h"
#include "units/stat_summoner_data.h"

namespace ns_card {

class card_data;

class card_info {
 public:
  static constexpr const char* TAG = "ns_card.card_info";
  using ability_ptr = std::shared_ptr<ns_ability::ability_stat_data>;

  card_info(int32_t in_inventory_index, card_enum::index in_card_index);
  // A card as the server holds it (level, failed reinforcements, flags).
  card_info(int32_t in_inventory_index, card_enum::index in_card_index, int32_t in_lv, int32_t in_fail_count,
            bool in_is_lock, bool in_is_new);
  virtual ~card_info() = default;

  bool set_data();
  // Copies catalogue index, level, lock and deep copies of the rolled values.
  bool clone(const card_info* in_src);
  bool clone_ability(const card_info& in_src);
  bool clone_stat_summoner(const card_info& in_src);

  bool check_exception();
  bool check_exception_ability();
  bool check_exception_stat_summoner();

  bool load_from_server(int32_t in_lv, int32_t in_fail_count, bool in_is_lock, bool in_is_new);
  bool load_ability_from_server(int32_t in_ability_index, int32_t in_ability_list_index, float in_ratio,
                                float in_prob, float in_duration, float in_cooltime);
  bool load_stat_summoer_from_server(float in_attack, float in_defense, float in_skill_attack,
                                     float in_skill_defense, float in_hp);
  bool make_all_stat();
  bool make_stat_summoner();
  virtual bool toggle_lock();

  int32_t inventory_index() const { return inventory_index_e_.get_value(); }
  card_enum::index card_index() const { return static_cast<card_enum::index>(card_index_e_.get_value()); }
  int32_t level() const { return lv_e_.get_value(); }
  void set_level(int32_t in_lv) {
    if (in_lv >= 0) ns_items::write_protected(lv_e_, in_lv);
  }
  int32_t max_level() const { return card_enum::MAX_LV_DEFAULT; }
  bool is_max_lv() const { return level() > card_enum::MAX_LV_DEFAULT - 1; }
  int32_t reinforcement_fail_count() const { return fail_count_e_.get_value(); }
  void set_reinforcement_fail_count(int32_t in_value) { ns_items::write_protected(fail_count_e_, in_value); }
  bool is_lock() const { return is_lock_; }
  void set_is_lock(bool in_value) { is_lock_ = in_value; }
  bool is_new() const { return is_new_; }
  void set_is_new(bool in_value) { is_new_ = in_value; }
  const card_data* card_data_row() const { return card_data_.get(); }
  const ability_ptr& ability() const { return ability_; }
  int32_t ability_list_index() const { return ability_list_index_; }
  const std::optional<ns_unit::stat_summoner_data>& stat_summoner() const { return stat_summoner_; }
  std::string name() const;
  card_enum::type type() const;
  // The held values raised for the card's level; the held ability itself when nothing rises.
  std::shared_ptr<const ns_ability::ability_stat_data> ability_using_level();
  std::optional<ns_unit::stat_summoner_data> stat_summoner_using_level() const;

 private:
  encrypt_obj_int inventory_index_e_;
  encrypt_obj_int card_index_e_;
  encrypt_obj_int lv_e_;
  encrypt_obj_int fail_count_e_;
  bool is_lock_ = false;
  bool is_new_ = true;
  ability_ptr ability_;
  int32_t ability_list_index_ = -1;
  std::optional<ns_unit::stat_summoner_data> stat_summoner_;
  std::shared_ptr<const card_data> card_data_;
};

}  // namespace ns_card
