/*
 * Turns card requests from the rest of the game into table lookups, sprite names, translated
 * texts, popups and events. A popup method that needs a card, a pick type or a list turns down a
 * missing one first, then packs its arguments through one shared helper, so their order and types
 * are a contract with the popup that unpacks them. Checks on owned cards take an inventory index
 * or a card pointer, and the index form looks the card up and hands it to the pointer form. Scene,
 * guild mode and equipment state are asked from their managers on each call, not kept here.
 */
#include "items/card_mgr.h"

#include <any>
#include <array>

#include "frame/atlas_enum.h"
#include "frame/game_info_mgr.h"
#include "frame/lang_mgr.h"
#include "frame/scene_mgr.h"
#include "goods/text_fill.h"
#include "items/card_connect_mgr.h"
#include "items/card_data.h"
#include "items/card_equip_info_mgr.h"
#include "items/card_info_mgr.h"
#include "items/card_links.h"
#include "items/card_local_data.h"
#include "ui/notice_mgr.h"
#include "ui/popup_enum.h"
#include "ui/popup_mgr.h"

namespace ns_card {

namespace {

using popup_index = ns_popup::popup_enum::index;

// Per kind 0..4: the type sprite, the icon word and the kind text key.
struct kind_names {
  const char* sprite;
  const char* word;
  const char* lang;
};
// A row's position is its key, because kind_of turns the enum value straight into a subscript.
// Reordering the rows would still compile but give cards another kind's sprite and text.
constexpr std::array<kind_names, 5> KINDS = {{
    {"card-front-type-skill", "skill", "CARD_TYPE_SKILL"},
    {"card-front-type-buff", "buff", "CARD_TYPE_BUFF"},
    {"card-front-type-debuff", "debuff", "CARD_TYPE_DEBUFF"},
    {"card-front-type-summon", "summon", "CARD_TYPE_SUMMON"},
    {"card-front-type-monster", "monster", "CARD_TYPE_MONSTER"},
}};
constexpr const char* TYPE_ICON_FOLDER = "prefab/card_type/";

// Gives null for a value outside the table, which the callers turn into an empty string. With five
// rows, 4 finds the monster row, while 5 and -1 give null.
const kind_names* kind_of(card_enum::type in_type) {
  const auto at = static_cast<int32_t>(in_type);
  return at >= 0 && at < static_cast<int32_t>(KINDS.size()) ? &KINDS[static_cast<size_t>(at)] : nullptr;
}

// Each argument is copied into a std::any under its own type, and any_cast later needs exactly
// that type. That is why callers cast enums to int32_t first, while bools stay bools. The array
// itself lives only until this call returns.
template <class... Params>
bool show(popup_index in_index, Params... in_params) {
  const std::array<std::any, sizeof...(Params)> params{std::any(in_params)...};
  return ns_popup::popup_mgr::instance().show_using_params(in_index, params);
}

bool is_guild_mode() { return game_info_mgr::instance().is_guild_mode(); }

// The refusal of a manage popup opened in the wrong mode: the generic error toast.
bool refuse() {
  ns_notice::notice_mgr::instance().show_error_notice("");
  return false;
}

// Without a scene manager the result is -1, and the callers here pass that on unchanged.
int32_t party_scene() {
  const ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
  return scenes ? scenes->current_battle_scene_index_for_party() : -1;
}

}  // namespace

card_mgr& card_mgr::instance() {
  static card_mgr mgr;
  return mgr;
}

card_mgr::data_ptr card_mgr::get_data(int32_t in_index) { return local_data::instance().get_data_using_index(in_index); }

std::optional<std::vector<card_mgr::data_ptr>> card_mgr::get_pick_enable_data_list(card_enum::index in_except_index) {
  return local_data::instance().get_pick_enable_card_data_list(in_except_index);
}

// The row pointer returned by get_data is a temporary that lives until the whole expression ends,
// so the raw pointer stays valid during the inner call.
engine::sprite_ptr card_mgr::get_pic(card_enum::index in_index) { return get_pic(get_data(in_index).get()); }

// Monster pictures sit in an atlas of their own, so a monster and another card may use the same
// file index without clashing. The sprite's name is that index in plain digits: file index 12 asks
// for "12".
engine::sprite_ptr card_mgr::get_pic(const card_data* in_row) {
  if (!in_row) return nullptr;
  const auto atlas = in_row->type() == card_enum::type::MONSTER ? ns_atlas::atlas_enum::CARD_MONSTER_PIC : ns_atlas::atlas_enum::CARD_PIC;
  return ns_atlas::atlas_mgr::instance().get_sprite(atlas, std::to_string(in_row->file_index()));
}

// Every type but MONSTER gets the common back, so an unknown type still has a picture.
// get_type_sprite_name differs here, as it gives an empty name for one.
engine::sprite_ptr card_mgr::get_sprite_back(card_enum::type in_type) {
  const bool monster = in_type == card_enum::type::MONSTER;
  return ns_atlas::atlas_mgr::instance().get_sprite(ns_atlas::atlas_enum::COMMON, monster ? "card-back-bg_monster" : "card-back-bg");
}

engine::sprite_ptr card_mgr::get_sprite_front(card_enum::type in_type) {
  const bool monster = in_type == card_enum::type::MONSTER;
  return ns_atlas::atlas_mgr::instance().get_sprite(ns_atlas::atlas_enum::COMMON, monster ? "card-front-bg_monster" : "card-front-bg");
}

engine::sprite_ptr card_mgr::get_type_sprite(card_enum::type in_type) {
  return ns_atlas::atlas_mgr::instance().get_sprite(ns_atlas::atlas_enum::COMMON, get_type_sprite_name(in_type));
}

std::string_view card_mgr::get_type_sprite_name(card_enum::type in_type) {
  const kind_names* kind = kind_of(in_type);
  return kind ? std::string_view(kind->sprite) : std::string_view();
}

// A known kind appends its word to the folder, so kind 1 gives "prefab/card_type/buff". An unknown
// kind gives an empty string and not the bare folder.
std::string card_mgr::get_type_icon_path(card_enum::type in_type) {
  const kind_names* kind = kind_of(in_type);
  return kind ? std::string(TYPE_ICON_FOLDER) + kind->word : std::string();
}

std::string card_mgr::str_name(card_enum::index in_index) {
  data_ptr row = get_data(in_index);
  return row ? row->name() : std::string();
}

// A card below level 1 shows its bare name. Level 2 adds " +2", so "Battle Cry" becomes "Battle
// Cry +2".
std::string card_mgr::str_name_with_lv(const card_info* in_card) {
  if (!in_card) return {};
  if (in_card->level() < 1) return in_card->name();
  return in_card->name() + " +" + std::to_string(in_card->level());
}

std::string card_mgr::str_type(card_enum::type in_type) {
  const kind_names* kind = kind_of(in_type);
  return kind ? lang_mgr::instance().get_text(kind->lang) : std::string();
}

// Unlike str_name_with_lv, level 0 is written out here as "+0"; only a negative level gives an
// empty string.
std::string card_mgr::str_level(int32_t in_lv) { return in_lv >= 0 ? "+" + std::to_string(in_lv) : std::string(); }

std::string card_mgr::str_free(card_enum::pick_type in_type) {
  switch (in_type) {
    case card_enum::pick_type::NORMAL: return lang_mgr::instance().get_text("CARD_FREE_NORMAL");
    case card_enum::pick_type::SELECT_NOT_HAVE: return lang_mgr::instance().get_text("CARD_FREE_SELECT_NOT_HAVE");
    case card_enum::pick_type::SELECT: return lang_mgr::instance().get_text("CARD_FREE_SELECT");
    default: return {};
  }
}

bool card_mgr::show_album(int32_t in_scene, int32_t in_tab) const {
  return show(popup_index::CARD_ALBUM, in_scene, in_tab);
}

// The mode decides between this popup and show_manage_guild: in guild mode this one shows the
// error toast and returns false, and outside it the guild one does. A negative inventory index is
// let through, as onGoInventory relies on passing -1.
bool card_mgr::show_manage(int32_t in_scene, manage_tab in_tab, int32_t in_inventory_index) const {
  if (is_guild_mode()) return refuse();
  return show(popup_index::CARD_MANAGE, in_scene, static_cast<int32_t>(in_tab), in_inventory_index);
}

bool card_mgr::show_manage_guild(int32_t in_stage_index, manage_tab in_tab, int32_t in_inventory_index) const {
  if (!is_guild_mode()) return refuse();
  return show(popup_index::CARD_MANAGE_GUILD, in_stage_index, static_cast<int32_t>(in_tab), in_inventory_index);
}

bool card_mgr::show_overview(card_enum::index in_index) const {
  return in_index != card_enum::NONE && show(popup_index::CARD_OVERVIEW, static_cast<int32_t>(in_index));
}

// The vector is copied into the popup's arguments, so the caller may change or drop its list
// afterwards. The copied entries still point to the same shared rows.
bool card_mgr::show_overview_list(const std::vector<data_ptr>* in_list, int32_t in_show_index) const {
  return in_list && !in_list->empty() && show(popup_index::CARD_OVERVIEW_LIST, *in_list, in_show_index);
}

// The three flags travel as neighbouring bools in the order pick button, free, deploy button.
// Swapping two of them would still compile.
bool card_mgr::show_overview_have(int32_t in_inventory_index, bool in_is_show_pick_btn, bool in_is_free,
                                  bool in_is_show_deploy_btn) const {
  return in_inventory_index >= 0 && show(popup_index::CARD_OVERVIEW_HAVE, in_inventory_index, in_is_show_pick_btn,
                                         in_is_free, in_is_show_deploy_btn);
}

bool card_mgr::show_pick_multi_result(const std::vector<int32_t>* in_list) const {
  return in_list && !in_list->empty() && show(popup_index::CARD_PICK_MULTI_RESULT, *in_list);
}

bool card_mgr::show_reinforcement(int32_t in_inventory_index) const {
  return in_inventory_index >= 0 && show(popup_index::CARD_REINFORCEMENT, in_inventory_index);
}

bool card_mgr::show_select_disassemble() const {
  return ns_popup::popup_mgr::instance().show_using_params(popup_index::CARD_SELECT_DISASSEMBLE, {});
}

bool card_mgr::show_select_overview(card_enum::index in_index, card_enum::pick_type in_type, bool in_is_free) const {
  if (in_index == card_enum::NONE || in_type == card_enum::pick_type::NONE) return false;
  return show(popup_index::CARD_SELECT_OVERVIEW, static_cast<int32_t>(in_index), static_cast<int32_t>(in_type),
              in_is_free);
}

bool card_mgr::show_select_list(card_enum::pick_type in_type, bool in_is_free) const {
  return in_type != card_enum::pick_type::NONE &&
         show(popup_index::CARD_SELECT_LIST, static_cast<int32_t>(in_type), in_is_free);
}

bool card_mgr::show_pick_free(card_enum::pick_type in_type) const {
  return in_type != card_enum::pick_type::NONE && show(popup_index::CARD_PICK_FREE, static_cast<int32_t>(in_type));
}

bool card_mgr::show_equip_state(int32_t in_inventory_index) const {
  return in_inventory_index >= 0 && show(popup_index::CARD_EQUIP_STATE, in_inventory_index);
}

// The short form fills in the current party scene and the player's own team; the overload in the
// header takes both from the caller.
bool card_mgr::refresh_global_buff(bool in_need_force) {
  return util_buff_.refresh_global_buff(party_scene(), ns_team::team_enum::MY_TEAM, in_need_force);
}

// True means there is no room for in_add_count more cards, so the caller must stop. With
// in_is_show_popup false the answer is the same but nothing appears on screen.
bool card_mgr::check_inventory_max(int32_t in_add_count, bool in_is_show_popup) {
  if (!card_info_mgr_my::instance().is_inventory_max(in_add_count)) return false;
  if (in_is_show_popup) show_inventory_max_popup();
  return true;
}

// The confirm button calls back into this object. Subscribing `this` holds because the manager is
// a function-local static that lives until the program ends.
bool card_mgr::show_inventory_max_popup() {
  const lang_mgr& lang = lang_mgr::instance();
  logic::enums::callback_with_obj ok;
  ok.subscribe(this, &card_mgr::onGoInventory);
  return ns_popup::popup_mgr::instance().show_common_confirm_popup(lang.get_text("CARD"), lang.get_text("INVENTORY_FULL"),
                                                                   ok, nullptr, {}, nullptr, lang.get_text("CONFIRM"),
                                                                   true);
}

// Called by the confirm button of the full-inventory popup; the argument list is there only to fit
// the callback's signature. hide_all has to run before show_manage, so that it acts on the popups
// already open and not on the manage popup opened next.
void card_mgr::onGoInventory(const logic::enums::obj_list&) {
  ns_popup::popup_mgr::instance().hide_all({popup_index::PICK_SHOP, popup_index::CARD_PICK_MULTI_RESULT,
                                            popup_index::CARD_OVERVIEW_HAVE, popup_index::CARD_SELECT_LIST,
                                            popup_index::CARD_SELECT_OVERVIEW});
  show_manage(party_scene(), manage_tab::MANAGE, -1);
}

bool card_mgr::check_lock_for_action(int32_t in_inventory_index) const {
  return check_lock_for_action(card_info_mgr_my::instance().get_item(in_inventory_index).get());
}

// True means the action may go ahead. A missing card is refused silently, a locked one with a
// popup asking the player to unlock it first.
bool card_mgr::check_lock_for_action(const card_info* in_card) const {
  if (!in_card) return false;
  if (!in_card->is_lock()) return true;
  ns_popup::popup_mgr::instance().show_common_popup("", lang_mgr::instance().get_text("EQUIPMENT_UNLOCK_FIRST"), {},
                                                    nullptr, {}, nullptr, true, false);
  return false;
}

bool card_mgr::check_unique_for_remove(int32_t in_inventory_index) const {
  return card_info_mgr_my::instance().get_item(in_inventory_index) != nullptr;
}

// Tells whether the card is still free for the deck in view. Guild mode asks the linked guild
// callbacks about the viewed stage; otherwise the player's equipment for the current party scene
// decides.
bool card_mgr::is_enable_deploy(int32_t in_inventory_index) const {
  if (in_inventory_index < 0) return false;
  const card_links& links = card_links::instance();
  if (is_guild_mode()) {
    // The callbacks in card_links may be unset, so each is tested before it is called. An unset
    // one gives stage -1 here.
    const int32_t stage = links.guild_viewing_stage_index ? links.guild_viewing_stage_index() : -1;
    // With no stage in view, or no way to ask about it, the card counts as deployable.
    if (stage < 0 || !links.guild_is_equipped) return true;
    return !links.guild_is_equipped(stage, in_inventory_index);
  }
  return !ns_card_equip::card_equip_info_mgr_my::instance().is_equipped(party_scene(), -1, in_inventory_index);
}

bool card_mgr::set_new_false(int32_t in_inventory_index) {
  return set_new_false(card_info_mgr_my::instance().get_item(in_inventory_index).get());
}

// Returns false for a card that is missing or already seen, so repeated calls tell
// card_connect_mgr and the listeners only once per new card.
bool card_mgr::set_new_false(card_info* in_card) {
  if (!in_card || !in_card->is_new()) return false;
  // The flag is cleared before the refresh event goes out, so listeners that read the card during
  // the event already see it as no longer new.
  in_card->set_is_new(false);
  card_connect_mgr::instance().new_set(in_card->inventory_index());
  dispatch_item_refresh(in_card->inventory_index());
  return true;
}

// The index test comes first, so a negative index never reaches the listeners.
bool card_mgr::dispatch_cooltime_set(int32_t in_inventory_index, int32_t in_seconds) const {
  return in_inventory_index >= 0 && event_cooltime_set.dispatch(in_inventory_index, in_seconds);
}

bool card_mgr::dispatch_select(int32_t in_inventory_index) const {
  return in_inventory_index >= 0 && event_select.dispatch(in_inventory_index);
}

bool card_mgr::dispatch_item_refresh(int32_t in_inventory_index) const {
  return in_inventory_index >= 0 && event_item_refresh.dispatch(in_inventory_index);
}

// The guard is NONE, as in_index names a catalogue card and not an inventory entry. in_type is not
// tested, so a NONE pick type goes through to the listeners.
bool card_mgr::dispatch_pick(card_enum::index in_index, card_enum::pick_type in_type, bool in_is_free) const {
  return in_index != card_enum::NONE && event_pick.dispatch(in_index, in_type, in_is_free);
}

bool card_mgr::dispatch_skill_use(int32_t in_inventory_index) const {
  return in_inventory_index >= 0 && event_skill_use.dispatch(in_inventory_index);
}

}  // namespace ns_card
