#pragma once
// PARTY_LOAD (115), [target scene, target set]: copies a party set into the
// set the player is editing. The target is fixed at opening; the player picks
// the source scene and set and what comes along, then Load runs a chain of
// four checks (guild-region heroes and cards, equipment and soldiers used by
// others), each question stopping it and each answer restarting it from the
// top, and at its end the load. The load answer closes the popup.
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/ref.h"
#include "engine/ui_graphic.h"
#include "parties/party_enum.h"
#include "parties/party_load_checks.h"
#include "parties/party_load_control.h"
#include "parties/party_load_scene_list.h"
#include "parties/party_load_set.h"
#include "ui/popup.h"

namespace ns_party::load {

class party_load final : public ns_popup::popup {
 public:
  using load_type = party_enum::load_type;
  static constexpr std::string_view TAG = "ns_party.load.party_load";
  static constexpr int32_t HELP_REFRESH_DELAY_FRAMES = 3;

  bool add_event() override;
  bool remove_event() override;
  bool set_info(const obj_list& in_obj_list) override;

  void onLoadClick();
  void onLoadParty(const obj_list& in_obj_list);
  // 1 when a question was opened or the load was sent.
  int check_load();
  std::optional<std::vector<int32_t>> make_hero_list(bool in_include_guild_region_party) const;
  int check_hero_in_guild_region_confirm();
  int check_card_in_guild_region_confirm(int32_t in_card_set);
  int check_equipment_force_enable(const std::vector<int32_t>& in_heroes);
  int check_soldier_force_enable(const std::vector<int32_t>& in_heroes);
  void onHeroInGuildRegionLoadExcept(const obj_list& in_obj_list);
  void onCardInGuildRegionLoadExcept(const obj_list& in_obj_list);
  void onEquipmentLoadExcept(const obj_list& in_obj_list);
  void onEquipmentLoadForce(const obj_list& in_obj_list);
  void onSoldierLoadExcept(const obj_list& in_obj_list);
  void onSoldierLoadForce(const obj_list& in_obj_list);

  void onPartySelect(int32_t in_scene);
  void onCurrentSetIndexSet(int32_t in_set);
  void onCardLoadRefresh(bool in_is_load);

  void refresh_party_set(int32_t in_set);
  void refresh_inventory();
  void refresh_help();
  static void show_error_empty_notice();

  int32_t to_scene_index() const { return to_scene_index_; }
  int32_t to_set_index() const { return to_set_index_; }
  int32_t from_scene_index() const { return from_scene_index_; }
  // The source view's set, -1 without a view.
  int32_t from_set_index() const;
  // -1 when the card box is off.
  int32_t card_set_index() const;
  bool is_tactics_load() const;
  bool is_equipment_load() const;
  bool is_soldier_load() const;
  bool is_card_load() const;
  load_type hero_in_guild_region_load_type() const { return hero_in_guild_region_load_type_; }
  load_type card_in_guild_region_load_type() const { return card_in_guild_region_load_type_; }
  load_type equipment_load_type() const { return equipment_load_type_; }
  load_type soldier_load_type() const { return soldier_load_type_; }
  party_set_load* source_view() const { return party_set_.get(); }

 protected:
  void init() override;

 private:
  // The answer's type still waits for it: set it and run the chain again.
  void answer(load_type& io_type, load_type in_value);
  bool ask_guild_region(const char* in_key, const std::string& in_lines, void (party_load::*in_on_except)(const obj_list&));
  // Opens the exception question with the lines; 0 for none.
  int ask_exception(const char* in_kind_key, const char* in_name_sub_key, const std::string& in_lines,
                    void (party_load::*in_on_except)(const obj_list&), void (party_load::*in_on_force)(const obj_list&));
  load_ends ends() const;

  engine::ref<party_set_load> party_set_;
  engine::ref<inven::inventory> inventory_;
  engine::ref<engine::text> txt_help_;
  engine::ref<control> control_;
  int32_t to_scene_index_ = -1;
  int32_t to_set_index_ = -1;
  int32_t from_scene_index_ = -1;
  load_type hero_in_guild_region_load_type_ = load_type::NORMAL_NEED_CHECK;
  load_type card_in_guild_region_load_type_ = load_type::NORMAL_NEED_CHECK;
  load_type equipment_load_type_ = load_type::NONE;
  load_type soldier_load_type_ = load_type::NONE;
};

}  // namespace ns_party::load
