/*
 * Serves as the one entry point to the equipment feature for other code. Calls are handed on to
 * the data tables, to the pick and stat helpers this object owns, or to the optional helpers in
 * utils_; where an optional helper is not set, a neutral value such as 0, false, -1 or an empty
 * text comes back. Pick kinds are worked out here by plain arithmetic on families of five. The
 * checks before an item is removed read the player's own store and tell the player themselves why
 * something is refused, so callers only have to look at the result.
 */
#include "items/equipment_mgr.h"

#include "frame/atlas_enum.h"
#include "frame/atlas_mgr.h"
#include "frame/lang_mgr.h"
#include "frame/scene_mgr.h"
#include "frame/sprite_name_common.h"
#include "items/equipment_base_data.h"
#include "items/equipment_connect_mgr.h"
#include "items/equipment_enum.h"
#include "items/equipment_equip_info_mgr.h"
#include "items/equipment_info_mgr.h"
#include "items/equipment_links.h"
#include "items/equipment_tables.h"
#include "items/equipment_util_pick.h"
#include "items/equipment_util_stat.h"
#include "ui/notice_mgr.h"
#include "ui/picture_links.h"
#include "ui/popup_mgr.h"

namespace ns_equipment {
namespace {

using type_t = equipment_enum::type;
using sub_type_t = equipment_enum::sub_type;
using popup_index = ns_popup::popup_enum::index;
// Upper bound for the types pick_kind accepts. Together with -1 for any type this gives the five
// members of a family.
constexpr int32_t LAST_TYPE = static_cast<int32_t>(type_t::NECKLACE);
constexpr int32_t KIND_FAMILY = 5;  // the any-type kind and its four typed kinds

const std::string& text_of(std::string_view in_key) { return lang_mgr::instance().get_text(in_key); }
// The player's own items. The inventory, lock, unique and new-flag methods below work on this
// store, whereas is_proper_type picks the store by team.
equipment_info_mgr& my_store() { return equipment_info_mgr_my::instance(); }

// The battle scene whose party applies now; GAME outside a running scene.
int32_t current_party_scene() {
  const ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
  return scenes ? scenes->current_battle_scene_index_for_party() : -1;
}

// The family start is the kind for type 0, so the any-type kind sits one below it. With a start of
// 6, type -1 gives 5, type 0 gives 6 and type 3 gives 9. A type out of range gives -1, which
// dispatch_pick refuses.
int32_t pick_kind(int32_t in_type, int32_t in_family_start) {
  if (in_type < -1 || in_type > LAST_TYPE) return -1;
  return in_type + in_family_start;
}

}  // namespace

// Created at the first call, so a subsystem can fill its entries during startup without depending
// on the order in which globals are initialised.
equipment_links& equipment_links::instance() {
  static equipment_links links;
  return links;
}

equipment_mgr& equipment_mgr::instance() {
  static equipment_mgr mgr;
  return mgr;
}

// These two helpers exist from the start, so the pick and stat methods call them without the null
// test that the utils_ entries need.
equipment_mgr::equipment_mgr()
    : util_pick_(std::make_unique<util_pick>()), util_stat_(std::make_unique<util_stat>()) {}

// Defined here, where the helper headers are included, because the unique_ptr members need the
// complete types to delete them.
equipment_mgr::~equipment_mgr() = default;

// The new helper starts without anything the old one had gathered. The old one is destroyed, so no
// reference to it may be kept across this call.
void equipment_mgr::reset_util_pick() { util_pick_ = std::make_unique<util_pick>(); }

// --- events ---

int equipment_mgr::dispatch_select(int32_t in_type, int32_t in_inventory_index) {
  // Only the type is checked; a negative inventory index still reaches the listeners. As in the
  // other dispatch methods, 0 covers both a refused argument and an event whose dispatch answers
  // false.
  if (in_type == -1) return 0;
  return event_select.dispatch(in_type, in_inventory_index) ? 1 : 0;
}
int equipment_mgr::dispatch_select_not_have(int32_t in_equipment_index) {
  if (in_equipment_index < 0) return 0;
  return event_select_not_have.dispatch(in_equipment_index) ? 1 : 0;
}
int equipment_mgr::dispatch_deck_select(int32_t in_recipe_index) {
  if (in_recipe_index < 0) return 0;
  return event_deck_select.dispatch(in_recipe_index) ? 1 : 0;
}
int equipment_mgr::dispatch_item_refresh(int32_t in_inventory_index) {
  if (in_inventory_index < 0) return 0;
  return event_item_refresh.dispatch(in_inventory_index) ? 1 : 0;
}
int equipment_mgr::dispatch_refresh() { return event_refresh.dispatch() ? 1 : 0; }
int equipment_mgr::dispatch_refresh_free(int32_t in_pick_type) {
  // The kind is passed on unchecked, unlike in dispatch_pick, so listeners may receive -1.
  return event_refresh_free.dispatch(in_pick_type) ? 1 : 0;
}
int equipment_mgr::dispatch_pick(int32_t in_equipment_index, int32_t in_pick_type, bool in_is_free) {
  // Both the item and the kind must be known. A kind of -1 is what the get_pick_type methods
  // answer for a bad type.
  if (in_equipment_index < 0 || in_pick_type == -1) return 0;
  return event_pick.dispatch(in_equipment_index, in_pick_type, in_is_free) ? 1 : 0;
}
int equipment_mgr::dispatch_inventory_refresh() { return event_inventory_refresh.dispatch() ? 1 : 0; }
int equipment_mgr::dispatch_item_unselect() { return event_item_unselect.dispatch() ? 1 : 0; }
int equipment_mgr::dispatch_select_changed() { return event_select_changed.dispatch() ? 1 : 0; }

// --- lookups ---

std::shared_ptr<equipment_data> equipment_mgr::get_data(int32_t in_equipment_index) const {
  return local_data::instance().get_data_using_index(in_equipment_index);
}
std::shared_ptr<equipment_base_data> equipment_mgr::get_base_data(int32_t in_base_index) const {
  return local_base_data::instance().get_data_using_index(in_base_index);
}
std::shared_ptr<equipment_base_data> equipment_mgr::get_base_data_using_index(int32_t in_equipment_index) const {
  const auto row = get_data(in_equipment_index);
  // Goes from the item's row to its base row and gives null when the first is missing, so callers
  // need to test just the final pointer.
  return row ? row->base_data() : nullptr;
}
int32_t equipment_mgr::get_equipment_type_using_equipment_index(int32_t in_equipment_index) const {
  const auto base = get_base_data_using_index(in_equipment_index);
  // An unknown item gives -1, which the pick kind methods read as "any type". Check it before
  // passing it on to them.
  return base ? static_cast<int32_t>(base->type()) : -1;
}
std::shared_ptr<equipment_hidden_data> equipment_mgr::get_hidden_data(int32_t in_hidden_index) const {
  return local_hidden_data::instance().get_data_using_index(in_hidden_index);
}
std::shared_ptr<equipment_hidden_data> equipment_mgr::get_hidden_data_using_base_index(int32_t in_base_index) const {
  return local_hidden_data::instance().get_data_using_base_index(in_base_index);
}
std::shared_ptr<equipment_deck_data> equipment_mgr::get_deck_data(int32_t in_recipe_index) const {
  return local_deck_data::instance().get_data_using_index(in_recipe_index);
}
std::shared_ptr<equipment_set_data> equipment_mgr::get_set_data(int32_t in_set_index) const {
  return local_set_data::instance().get_data_using_index(in_set_index);
}
std::shared_ptr<equipment_set_data> equipment_mgr::get_set_data_using_equipment_index(
    int32_t in_equipment_index) const {
  return local_set_data::instance().get_data_using_equipment_index(in_equipment_index);
}

// --- pictures ---

engine::sprite_ptr equipment_mgr::get_pic(int32_t in_base_index) const {
  const auto base = get_base_data(in_base_index);
  if (!base) return nullptr;
  // Weapons have their pictures in the first atlas, the other types in the second. A base row of a
  // new type would be looked up in the second one.
  const ns_atlas::atlas_enum::type atlas = base->type() == type_t::WEAPON ? ns_atlas::atlas_enum::EQUIPMENT1_PIC : ns_atlas::atlas_enum::EQUIPMENT2_PIC;
  return ns_atlas::atlas_mgr::instance().get_sprite(atlas, base->filename());
}

engine::sprite_ptr equipment_mgr::get_pic_using_equipment_index(int32_t in_equipment_index) const {
  const auto base = get_base_data_using_index(in_equipment_index);
  // The picture depends on the base row alone, so items that share a base row share the picture.
  return base ? get_pic(base->index()) : nullptr;
}

// Grade D and unknown grades have no symbol and give null, so the caller must be ready to show
// none.
engine::sprite_ptr equipment_mgr::get_pic_symbol(int32_t in_grade) {
  switch (in_grade) {
    case equipment_enum::C: return ns_ui::common_sprite(ns_atlas::sprite_name_common::EQUIPMENT_SYMBOL_C);
    case equipment_enum::B: return ns_ui::common_sprite(ns_atlas::sprite_name_common::EQUIPMENT_SYMBOL_B);
    case equipment_enum::A: return ns_ui::common_sprite(ns_atlas::sprite_name_common::EQUIPMENT_SYMBOL_A);
    case equipment_enum::SET: return ns_ui::common_sprite(ns_atlas::sprite_name_common::EQUIPMENT_SYMBOL_SET);
    default: return nullptr;
  }
}

// Offsets for the symbols of get_pic_symbol, with C and B sharing one. A grade that has a symbol
// there needs an entry here too, or it falls back to the default position.
symbol_pos equipment_mgr::get_symbol_pos(int32_t in_grade) {
  switch (in_grade) {
    case equipment_enum::C:
    case equipment_enum::B: return {-14.7f, -15.0f};
    case equipment_enum::A: return {-5.6f, -7.2f};
    case equipment_enum::SET: return {-3.6f, -5.5f};
    default: return {};
  }
}

// The sub type matters only for weapons; for a shield, ring or necklace it is ignored. An unknown
// type or weapon sub type returns null before the atlas is asked.
engine::sprite_ptr equipment_mgr::get_pic_slot_symbol(int32_t in_type, int32_t in_sub_type) {
  std::string name;
  switch (static_cast<type_t>(in_type)) {
    case type_t::WEAPON:
      switch (static_cast<sub_type_t>(in_sub_type)) {
        case sub_type_t::SWORD: name = "slot_symbol-sword"; break;
        case sub_type_t::BOW: name = "slot_symbol-bow"; break;
        case sub_type_t::CANE: name = "slot_symbol-cane"; break;
        default: return nullptr;
      }
      break;
    case type_t::SHIELD: name = "slot_symbol-shield"; break;
    case type_t::RING: name = "slot_symbol-ring"; break;
    case type_t::NECKLACE: name = "slot_symbol-necklace"; break;
    default: return nullptr;
  }
  // The weapon slot symbols come from the second atlas as well, although get_pic takes weapon
  // pictures from the first.
  return ns_atlas::atlas_mgr::instance().get_sprite(ns_atlas::atlas_enum::EQUIPMENT2_PIC, name);
}

// --- pick kinds ---

int32_t equipment_mgr::get_pick_type_normal(int32_t in_type) { return pick_kind(in_type, 1); }
int32_t equipment_mgr::get_pick_type_above_b(int32_t in_type) { return pick_kind(in_type, 6); }
int32_t equipment_mgr::get_pick_type_above_a(int32_t in_type) { return pick_kind(in_type, 11); }
int32_t equipment_mgr::get_pick_type_select_b(int32_t in_type) { return pick_kind(in_type, 16); }
int32_t equipment_mgr::get_pick_type_select_a(int32_t in_type) { return pick_kind(in_type, 21); }
int32_t equipment_mgr::get_pick_type_premium(int32_t in_type) { return pick_kind(in_type, 26); }
int32_t equipment_mgr::get_pick_type_low(int32_t in_type) {
  // The low pick has no typed kinds, so asking for a particular type gives -1 rather than the
  // any-type kind.
  return in_type == -1 ? static_cast<int32_t>(equipment_enum::pick_type::LOW) : -1;
}

int32_t equipment_mgr::get_equipment_type(int32_t in_pick_type) {
  // Kind 0 is the any-type kind of the first family and has no type. Above 29 the family pattern
  // ends, so LOW must not reach the remainder below.
  if (in_pick_type < 1 || in_pick_type > 29) return -1;
  // Multiples of five are the any-type kinds. They give -1 just as an invalid kind does, so the
  // result alone cannot tell the two apart.
  if (in_pick_type % KIND_FAMILY == 0) return -1;
  // Undoes pick_kind: kind 8 leaves a remainder of 3 and gives type 2, and type 2 with a start of
  // 6 gives 8 again.
  return in_pick_type % KIND_FAMILY - 1;
}

// The range tests run upward and each relies on the ones before it having taken the lower kinds,
// so their order must stay. For example, kind 7 fails the normal test and is then caught as B.
int32_t equipment_mgr::get_grade(int32_t in_pick_type) {
  using p = equipment_enum::pick_type;
  const auto kind = static_cast<p>(in_pick_type);
  if (in_pick_type < 0 || in_pick_type > static_cast<int32_t>(p::LOW)) return equipment_enum::NONE;
  // LOW is the highest kind, so it is tested first; otherwise the PREMIUM branch further down
  // would take it and answer C.
  if (kind == p::LOW || in_pick_type <= static_cast<int32_t>(p::NORMAL_NECKLACE)) return equipment_enum::D;
  if (in_pick_type <= static_cast<int32_t>(p::ABOVE_B_NECKLACE)) return equipment_enum::B;
  if (in_pick_type <= static_cast<int32_t>(p::ABOVE_A_NECKLACE)) return equipment_enum::A;
  // Kinds between the above-A family and PREMIUM fail this test and fall through to NONE.
  if (in_pick_type >= static_cast<int32_t>(p::PREMIUM)) return equipment_enum::C;
  return equipment_enum::NONE;  // the select kinds choose their row
}

// --- picks ---

equipment_mgr::result equipment_mgr::pick_normal(int32_t in_type) { return util_pick_->pick_normal(in_type); }
equipment_mgr::result equipment_mgr::pick_normal_10(int32_t in_type) { return util_pick_->pick_normal_10(in_type); }
equipment_mgr::result equipment_mgr::pick_normal_free(int32_t in_type) { return util_pick_->pick_normal_free(in_type); }
equipment_mgr::result equipment_mgr::pick_premium_free(int32_t in_type) {
  return util_pick_->pick_premium_free(in_type);
}
equipment_mgr::result equipment_mgr::pick_low_free(int32_t in_type) { return util_pick_->pick_low_free(in_type); }
equipment_mgr::result equipment_mgr::pick_above_a_free(int32_t in_type) {
  return util_pick_->pick_above_a_free(in_type);
}
equipment_mgr::result equipment_mgr::pick_above_b_free(int32_t in_type) {
  return util_pick_->pick_above_b_free(in_type);
}
// The select picks take the chosen item as well as the kind, since the kind alone fixes neither
// row nor grade: get_grade answers NONE for it.
equipment_mgr::result equipment_mgr::pick_select_a_free(int32_t in_equipment_index, int32_t in_pick_type) {
  return util_pick_->pick_select_a_free(in_equipment_index, in_pick_type);
}
equipment_mgr::result equipment_mgr::pick_select_b_free(int32_t in_equipment_index, int32_t in_pick_type) {
  return util_pick_->pick_select_b_free(in_equipment_index, in_pick_type);
}

// --- wearing and suitability ---

int equipment_mgr::equip_set(int32_t in_type, int32_t in_hero_index, int32_t in_inventory_index,
                             int32_t in_scene_index, bool in_show_notice, bool in_raise_events, bool in_send_server) {
  // Without the helper the answer is 0, the same as for the other wearing calls below, so a 0 does
  // not tell why nothing happened.
  return utils_.equip ? utils_.equip->equip_set(in_type, in_hero_index, in_inventory_index, in_scene_index,
                                                in_show_notice, in_raise_events, in_send_server)
                      : 0;
}
int equipment_mgr::equip_set_after_check(int32_t in_type, int32_t in_hero_index, int32_t in_inventory_index,
                                         int32_t in_scene_index) {
  return utils_.equip ? utils_.equip->equip_set_after_check(in_type, in_hero_index, in_inventory_index, in_scene_index)
                      : 0;
}
int equipment_mgr::equip_set_after_check_equipped(int32_t in_type, int32_t in_hero_index,
                                                  int32_t in_inventory_index, int32_t in_scene_index) {
  return utils_.equip ? utils_.equip->equip_set_after_check_equipped(in_type, in_hero_index, in_inventory_index,
                                                                     in_scene_index)
                      : 0;
}
// Without the helper out_worn is left as it was passed in, so the caller should hand over an empty
// list and not rely on this call to clear it.
int equipment_mgr::equip_auto(int32_t in_scene_index, int32_t in_hero_index, bool in_include_unsuitable,
                              bool in_empty_only, bool in_after_process, std::vector<int32_t>* out_worn) {
  return utils_.equip_auto ? utils_.equip_auto->equip_auto(in_scene_index, in_hero_index, in_include_unsuitable,
                                                           in_empty_only, in_after_process, out_worn)
                           : 0;
}
int equipment_mgr::equip_auto(int32_t in_scene_index, const std::vector<int32_t>& in_heroes,
                              bool in_include_unsuitable, bool in_empty_only) {
  return utils_.equip_auto
             ? utils_.equip_auto->equip_auto(in_scene_index, in_heroes, in_include_unsuitable, in_empty_only)
             : 0;
}
// Works without any utils_ entry being set, unlike the other wearing calls.
int equipment_mgr::unequip_all(int32_t in_type, int32_t in_inventory_index, bool in_is_save) {
  // The wear store is this folder's own: a sale or disassembly never leaves a wearer on a gone item.
  return ns_equipment_equip::equipment_equip_info_mgr_my::instance().unequip_all(in_type, in_inventory_index, in_is_save)
             ? 1
             : 0;
}
bool equipment_mgr::is_proper_type(int32_t in_team, int32_t in_inventory_index, int32_t in_hero_index) const {
  // Holding the item in a local keeps it alive while the raw base pointer is in use. An item not
  // found in that team's store counts as unsuitable.
  const info_ptr item = equipment_info_mgr::get_info_mgr(in_team).get_info_using_inventory_index(in_inventory_index);
  return item && is_proper_type(item->base_data().get(), in_hero_index);
}
bool equipment_mgr::is_proper_type(const equipment_base_data* in_base, int32_t in_hero_index) const {
  return utils_.proper_type ? utils_.proper_type->is_proper_type(in_base, in_hero_index) : false;
}
int32_t equipment_mgr::get_weapon_sub_type(int32_t in_hero_index) const {
  return utils_.proper_type ? utils_.proper_type->get_weapon_sub_type(in_hero_index) : -1;
}
bool equipment_mgr::show_proper_type_help_popup() {
  return utils_.proper_type ? utils_.proper_type->show_proper_type_help_popup() : false;
}

// --- stats, buffs, texts, warnings, sorting ---

std::optional<std::vector<ns_unit::stat_data>> equipment_mgr::stat_include_reinforcement_list(
    int32_t in_team, int32_t in_inventory_index, int32_t in_hero_index) const {
  return util_stat_->stat_include_reinforcement_list(in_team, in_inventory_index, in_hero_index);
}
std::optional<std::vector<ns_unit::stat_data>> equipment_mgr::stat_include_reinforcement_list(
    const equipment_info* in_item, int32_t in_hero_index) const {
  return util_stat_->stat_include_reinforcement_list(in_item, in_hero_index);
}
// Short form for the player's team in the scene whose party applies now. Without a scene manager
// the scene passed on is -1. Use the long form for another team or a fixed scene.
int equipment_mgr::refresh_global_buff(bool in_raise_events, bool in_force, bool in_use_unit_id) {
  return refresh_global_buff(current_party_scene(),
                             ns_team::team_enum::MY_TEAM, in_raise_events, in_force, in_use_unit_id);
}
int equipment_mgr::refresh_global_buff(int32_t in_scene_index, int32_t in_team, bool in_raise_events, bool in_force,
                                       bool in_use_unit_id) {
  return utils_.buff ? utils_.buff->refresh_global_buff(in_scene_index, in_team, in_raise_events, in_force,
                                                        in_use_unit_id)
                     : 0;
}
// This and the text methods after it give an empty string when no text helper is set, so labels
// stay blank instead of failing.
std::string equipment_mgr::str_name(int32_t in_equipment_index) const {
  return utils_.str ? utils_.str->str_name(in_equipment_index) : std::string();
}
std::string equipment_mgr::str_grade(int32_t in_grade, bool in_add_grade_word) const {
  return utils_.str ? utils_.str->str_grade(in_grade, in_add_grade_word) : std::string();
}
std::string equipment_mgr::str_pick_type(int32_t in_pick_type) const {
  return utils_.str ? utils_.str->str_pick_type(in_pick_type) : std::string();
}
std::string equipment_mgr::str_equipment(int32_t in_type) const {
  return utils_.str ? utils_.str->str_equipment(in_type) : std::string();
}
std::string equipment_mgr::str_reinforcement_lv(int32_t in_lv) const {
  return utils_.str ? utils_.str->str_reinforcement_lv(in_lv) : std::string();
}
std::string equipment_mgr::str_name_with_reinforcement_lv(const std::string& in_name, int32_t in_lv,
                                                         bool in_is_add_lv0) const {
  return utils_.str ? utils_.str->str_name_with_reinforcement_lv(in_name, in_lv, in_is_add_lv0) : std::string();
}
std::string equipment_mgr::str_stat_min_max(const ns_unit::stat_minmax_data* in_range,
                                           bool in_is_using_sec_attack_speed,
                                           bool in_is_using_percent_move_speed) const {
  return utils_.str ? utils_.str->str_stat_min_max(in_range, in_is_using_sec_attack_speed,
                                                   in_is_using_percent_move_speed)
                    : std::string();
}
std::string equipment_mgr::str_grade_type(int32_t in_grade, int32_t in_type, bool in_add_grade_word) const {
  return utils_.str ? utils_.str->str_grade_type(in_grade, in_type, in_add_grade_word) : std::string();
}
std::string equipment_mgr::str_equipment(int32_t in_type, int32_t in_sub_type, bool in_is_empty_if_none) const {
  return utils_.str ? utils_.str->str_equipment(in_type, in_sub_type, in_is_empty_if_none) : std::string();
}
std::string equipment_mgr::str_disable_type(int32_t in_hero_type, bool in_add_line) const {
  return utils_.str ? utils_.str->str_disable_type(in_hero_type, in_add_line) : std::string();
}
std::string equipment_mgr::str_ability(const equipment_info* in_item, int32_t in_hero_index, int32_t in_team) const {
  return utils_.str ? utils_.str->str_ability(in_item, in_hero_index, in_team) : std::string();
}
std::string equipment_mgr::str_ability(const equipment_data* in_row, bool in_add_line) const {
  return utils_.str ? utils_.str->str_ability(in_row, in_add_line) : std::string();
}
std::string equipment_mgr::str_stat_help(const equipment_data* in_row) const {
  return utils_.str ? utils_.str->str_stat_help(in_row) : std::string();
}
std::optional<ns_ability::ability_stat_data> equipment_mgr::get_ability(const equipment_info& in_item,
                                                                        int32_t in_hero_index) const {
  return utils_.ability ? utils_.ability->get_ability(in_item, in_hero_index) : std::nullopt;
}
int equipment_mgr::check_warning(int32_t in_scene_index, int32_t in_stage_index) {
  return utils_.warning ? utils_.warning->check_warning(in_scene_index, in_stage_index) : 0;
}
// Without the sort helper the result is an empty list, not the input in its old order, so a view
// fed from it would show no items.
std::vector<equipment_mgr::info_ptr> equipment_mgr::sort_equipment(const std::vector<info_ptr>& in_list,
                                                                   int32_t in_scene_index, int32_t in_sort_type,
                                                                   int32_t in_team) const {
  return utils_.sort ? utils_.sort->make_list_using_info(in_list, in_scene_index, in_sort_type, in_team)
                     : std::vector<info_ptr>{};
}

// --- inventory ---

int equipment_mgr::check_inventory_max(int32_t in_add_count, bool in_show_popup) {
  if (in_add_count < 0) return 0;
  const bool is_full = my_store().is_inventory_max(in_add_count);
  if (is_full && in_show_popup) show_inventory_max_popup();
  return is_full ? 1 : 0;
}

bool equipment_mgr::show_inventory_max_popup() {
  logic::enums::callback_with_obj ok;
  // The callback keeps a pointer to this object. That holds while the popup is open because the
  // manager is a static that lives for the whole run.
  ok.subscribe(this, &equipment_mgr::onGoInventory);
  return ns_popup::popup_mgr::instance().show_common_confirm_popup(text_of("EQUIPMENT"), text_of("INVENTORY_FULL"), ok,
                                                                   {}, {}, {}, text_of("CONFIRM"), true);
}

void equipment_mgr::onGoInventory(const logic::enums::obj_list&) {
  // Runs before show_manage, so the screen opened there is not touched by this call.
  ns_popup::popup_mgr::instance().hide_all(
      {popup_index::PICK_SHOP, popup_index::EQUIPMENT_PICK_MULTI_RESULT, popup_index::EQUIPMENT_PICK_RESULT,
       popup_index::EQUIPMENT_SELECT_OVERVIEW, popup_index::EQUIPMENT_SELECT_LIST});
  show_manage(0);
}

// --- checks before removal ---

int equipment_mgr::check_lock_for_action(int32_t in_inventory_index) {
  if (in_inventory_index < 0) return 0;
  // The pointer returned by the lookup lives until the end of this statement, so the raw pointer
  // stays valid for the whole inner call.
  return check_lock_for_action(my_store().get_info_using_inventory_index(in_inventory_index).get());
}

int equipment_mgr::check_lock_for_action(const equipment_info* in_item) {
  if (in_item == nullptr) return 0;
  if (!in_item->is_lock()) return 1;
  // The player is told here to unlock the item first, so the caller should just stop on 0 and not
  // add a message of its own.
  ns_popup::popup_mgr::instance().show_common_popup(std::string(), text_of("EQUIPMENT_UNLOCK_FIRST"), {}, {}, {}, {},
                                                    true, false);
  return 0;
}

int equipment_mgr::check_unique_for_remove(int32_t in_inventory_index, bool in_is_sell) {
  if (in_inventory_index < 0) return 0;
  return check_unique_for_remove(my_store().get_info_using_inventory_index(in_inventory_index).get(), in_is_sell);
}

int equipment_mgr::check_unique_for_remove(const equipment_info* in_item, bool in_is_sell) {
  if (in_item == nullptr) return 0;
  // Hidden items pass before their row is looked at; after the next test, a hidden item without a
  // row would be refused.
  if (in_item->is_hidden()) return 1;
  // An item without a row cannot be checked for uniqueness, so it is refused, and no popup
  // explains it.
  if (!in_item->data()) return 0;
  if (!in_item->data()->is_unique()) return 1;
  // The flag only chooses the message. Whether a unique item is refused does not depend on selling
  // or disassembling.
  const char* key = in_is_sell ? "EQUIPMENT_NOT_ENABLE_SELL" : "EQUIPMENT_NOT_ENABLE_DISASSEMBLE";
  ns_popup::popup_mgr::instance().show_common_popup(std::string(), text_of(key), {}, {}, {}, {}, true, false);
  return 0;
}

// --- notices and new flags ---

bool equipment_mgr::noti_toggle_lock(bool in_is_lock) {
  // Only shows the notice; the lock state itself has to be changed elsewhere.
  return ns_notice::notice_mgr::instance().show_notice(text_of(in_is_lock ? "LOCK_NOTI" : "UNLOCK_NOTI"));
}

int equipment_mgr::set_new_false(equipment_info* in_item) {
  // An item already seen stops here, so calling this again, for instance on each selection, sends
  // no further request.
  if (in_item == nullptr || !in_item->is_new()) return 0;
  // Cleared before the event below, so listeners that read the item see the flag already off. The
  // result of new_set is not looked at: a return of 1 says that the flag was cleared here, not
  // that the server accepted it.
  in_item->set_is_new(false);
  equipment_connect_mgr::instance().new_set(in_item->inventory_index());
  dispatch_item_refresh(in_item->inventory_index());
  return 1;
}

int equipment_mgr::total_new_count() const {
  int count = 0;
  // Each key comes from the group's own index list and its item is used without a null test, so a
  // group must drop the key and the item together. The count is taken afresh on every call, so
  // there is no stored total to keep in step with set_new_false.
  for (const equipment_info_struct& group : my_store().get_all_item())
    for (int32_t key : group.index_list())
      if (group.get_info_using_inventory_index(key)->is_new()) ++count;
  return count;
}

}  // namespace ns_equipment
