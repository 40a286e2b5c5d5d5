/*
 * Draws one stage node of the world map and sends a click on it to the popup of its stage type.
 * init() looks up the child objects once and wires the button; after set_data() has stored a
 * stage, refresh() redraws the node from the stage data and the player's progress. The base class
 * holds the drawing steps, while the story node and the guild node choose which steps run and in
 * what order. Without a stage, refresh() returns false and a click does nothing. Most loaded
 * pieces live in template slots that replace or clear their content, but the hero unit is
 * destroyed by hand.
 */
#include "world_map/map_node.h"

#include "engine/templates.h"
#include "engine/ui_button.h"
#include "engine/ui_rect_transform.h"
#include "frame/atlas_mgr.h"
#include "frame/game_info_mgr.h"
#include "frame/log_mgr.h"
#include "frame/sound_helper.h"
#include "frame/template_loader.h"
#include "goods/reward_mgr.h"
#include "goods/reward_pic.h"
#include "ui/tutorial_mgr.h"
#include "world_map/holly_mgr.h"
#include "world_map/map_mgr.h"
#include "world_map/map_node_icon.h"
#include "world_map/map_sprites.h"
#include "world_map/scene_map_links.h"
#include "world_map/stage_info_mgr.h"

namespace ns_scene_map::stage {

namespace {

using stage_type = map::map_enum::stage_type;
constexpr std::string_view TAG = "scene_map.stage.item";
constexpr int32_t SELECT_TYPE_STAGE = 0;

// A missing child is logged by name and returned as null, so a prefab that lacks a part still gets
// through init(). Code that uses the stored references has to allow for null.
engine::game_object* child(const engine::game_object* in_root, std::string_view in_name) {
  engine::game_object* found = in_root->find_child(in_name);
  if (!found) log_mgr::instance().log_error(TAG, in_name);
  return found;
}

// Only a missing child is logged. A child that exists but lacks the component gives null without a
// log entry.
template <class T>
T* child_component(const engine::game_object* in_root, std::string_view in_name) {
  engine::game_object* found = child(in_root, in_name);
  return found ? found->get_component<T>() : nullptr;
}

// The mode bound to the stage, when its stage can be reached (else its
// refusal popup shows), opens its select popup.
template <class Scene, class Check, class Show>
void open_mode_select(int32_t in_stage_index, const Scene& in_scene_of, const Check& in_check, const Show& in_show) {
  // An unset link counts as "no mode bound" and gives -1, which stops the next line.
  const int32_t scene = in_scene_of ? in_scene_of(in_stage_index) : -1;
  // The order matters: the check gets a valid scene only, and its true argument is what brings up
  // the refusal popup.
  if (scene >= 0 && in_check && in_check(scene, true) && in_show) in_show(scene);
}

}  // namespace

void item_abstract::init() {
  const engine::game_object* root = owner();
  img_ = child_component<engine::image>(root, "img");
  txt_info_ = child_component<engine::text>(root, "txt_info");
  enemy_transform_ = child(root, "enemy");
  reward_transform_ = child(root, "reward");
  flag_transform_ = child(root, "flag");
  unit_transform_ = child(root, "unit");
  if (auto* btn = owner()->get_component<engine::button>()) btn->add_on_click([this] { onClick(); });
  util_map_filter_ = std::make_unique<util_map_filter>();
  util_map_filter_guild_ = std::make_unique<util_map_filter_guild>();
  set_visible_obj_current(false);
  hide_label(txt_info_.get());
}

// The hero unit has no slot of its own, so it needs its own removal beside the loop over the
// slots.
void item_abstract::on_destroy() {
  pic_reward_.clear();
  for (ns_factory::template_slot* slot : {&enemy_, &flag_, &game_obj_stage_, &obj_current_}) slot->clear();
  remove_unit_my();
  stage_data_.reset();
}

// Gives -1 without a stage, so callers can treat "no stage" and "never played" alike as a level
// below 1.
int32_t item_abstract::progress_lv() const {
  return stage_data_ ? map::stage_info_mgr::instance().get_lv(stage_data_->index(), false, false) : -1;
}

bool item_abstract::draw_sprite(std::string_view in_sprite, int in_atlas) {
  engine::image* img = img_.get();
  if (!img) return false;
  const engine::sprite_ptr sprite =
      ns_atlas::atlas_mgr::instance().get_sprite(static_cast<ns_atlas::atlas_enum::type>(in_atlas), in_sprite);
  img->set_sprite(sprite);
  // When the atlas has no such sprite the image is hidden, so the node does not go on showing an
  // empty or former picture.
  img->owner()->set_active(sprite != nullptr);
  return sprite != nullptr;
}

void item_abstract::draw_stage_object(stage_type in_type) {
  // The loaded object takes the place of the flat picture, so the image is switched off first;
  // draw_sprite() switches it on again.
  if (engine::image* img = img_.get()) img->owner()->set_active(false);
  game_obj_stage_.load(map::map_sprites::get_stage_type_obj_path(in_type), owner());
}

bool item_abstract::refresh_stage_type(bool, int32_t) {
  if (!stage_data_) return false;
  // Removes the object of a stage type drawn earlier, which would otherwise stay on top of the new
  // sprite.
  game_obj_stage_.clear();
  switch (stage_data_->stage_type()) {
    case stage_type::NORMAL: {
      const int32_t lv = progress_lv();
      const int32_t battle = stage_data_->battle_type();
      std::string_view sprite = map::map_sprites::get_battle_type_sprite(battle);
      // The highest level is tested first, since each later test would also accept it. With a top
      // level of 15, level 16 gets the max-15 sprite, 11 to 15 the max sprite, 2 to 10 the clear
      // sprite, and 1 or no record keeps the plain one.
      if (lv > stage_data_->max_lv())
        sprite = map::map_sprites::get_battle_type_max_15_sprite(battle);
      else if (lv > 10)
        sprite = map::map_sprites::get_battle_type_max_sprite(battle);
      else if (lv > 1)
        sprite = map::map_sprites::get_battle_type_clear_sprite(battle);
      return draw_sprite(sprite, ns_atlas::atlas_enum::COMMON);
    }
    case stage_type::DUNGEON:
      return draw_sprite("dungeon-dungeon", ns_atlas::atlas_enum::COMMON);
    case stage_type::INFINITY_TOWER:
      return draw_sprite("dungeon-infinity_tower", ns_atlas::atlas_enum::COMMON);
    case stage_type::ETC2:
      return draw_sprite("dungeon-scroll", ns_atlas::atlas_enum::COMMON);
    case stage_type::DARK_EYE:
    case stage_type::HOLLY:
      draw_stage_object(stage_data_->stage_type());
      return true;
  }
  return false;
}

void item_abstract::draw_common_start() {
  if (engine::image* img = img_.get()) img->set_alpha(1.0f);
  // Removes the current-stage marker, so set_my_team() has to run after this step to make it show.
  set_visible_obj_current(false);
}

void item_abstract::draw_boss() {
  const auto boss = stage_data_ ? stage_data_->find_boss() : nullptr;
  enemy_.load(map::map_mgr::instance().get_path_enemy_icon(boss.get()), enemy_transform_.get(),
              [boss](engine::game_object& in_made) {
                if (auto* icon = in_made.get_component<icon_unit>()) icon->set_info(boss.get());
              });
}

void item_abstract::draw_flag(const std::string& in_path) {
  flag_.load(in_path, flag_transform_.get());
}

// Walks the reward list in its stored order and returns the first entry that passes all filters,
// so the order of that list decides which reward the node shows.
map::stage_reward_data_ptr item_abstract::find_reward(bool in_is_force) const {
  if (!stage_data_) return nullptr;
  const int32_t progress = progress_lv();
  // A level past the top one means the stage is fully cleared: 16 of 15 leaves nothing to win.
  if (progress > stage_data_->max_lv()) return nullptr;
  // A stage never played has progress -1 and is treated as level 1, so its first-level rewards can
  // be found.
  const int32_t lv = progress < 1 ? 1 : progress;
  const auto record = map::stage_info_mgr::instance().get_item(stage_data_->index(), false);
  for (int32_t key : stage_data_->reward_index_list()) {
    const map::stage_reward_data_ptr entry = stage_data_->reward_items().get_item(key);
    if (!entry) continue;
    if (!in_is_force && !ns_reward::reward_mgr::is_map_appear_reward_without_flag(entry->type())) continue;
    // A reward level below 1 sets no level condition. Otherwise the entry waits until the player
    // gets there: one for level 5 is skipped at progress 3.
    if (entry->stage_lv() >= 1 && entry->stage_lv() > lv) continue;
    // Entries already on the player's record are passed over; without a record nothing has been
    // won yet.
    if (record && record->is_exist_reward(entry.get())) continue;
    return entry;
  }
  return nullptr;
}

bool item_abstract::draw_reward(const map::stage_reward_data_ptr& in_entry) {
  return draw_reward_pic(in_entry ? in_entry->reward_data() : nullptr);
}

bool item_abstract::draw_region_reward() {
  const auto& guild = stage_data_ ? stage_data_->guild_data() : nullptr;
  return draw_reward_pic(guild ? guild->get_reward() : nullptr);
}

bool item_abstract::draw_reward_pic(const ns_reward::reward_data_ptr& in_reward) {
  // The old picture goes first, so a null reward leaves the node without one instead of with an
  // outdated one.
  pic_reward_.clear();
  if (!in_reward || !reward_transform_.get()) return false;
  return pic_reward_.show(this, "reward", in_reward, false, false, [](ns_reward::pic_reward_abstract& in_pic) {
    in_pic.owner()->set_local_scale({REWARD_SCALE, REWARD_SCALE, 1.0f});
    in_pic.set_interactable(false);
  });
}

void item_abstract::set_visible_obj_current(bool in_visible) {
  if (in_visible) {
    // Loads the marker only when there is none, so repeated calls keep the existing object.
    if (!obj_current_.get()) obj_current_.load(std::string(PATH_CURRENT), owner());
    return;
  }
  obj_current_.clear();
}

void item_abstract::remove_unit_my() {
  engine::destroy(unit_my_.get());
  unit_my_ = nullptr;
}

// The former hero is removed before anything is checked, so a failed call leaves neither hero nor
// marker. It fails when the index is negative, the hero is not there or a needed link is unset.
bool item_abstract::set_my_team() {
  remove_unit_my();
  const scene_map_links& l = scene_map_links::instance();
  const int32_t hero = my_hero_index();
  if (hero < 0 || !l.has_hero || !l.has_hero(hero) || !l.make_menu_unit) {
    set_visible_obj_current(false);
    return false;
  }
  unit_my_ = l.make_menu_unit(hero, unit_transform_.get(), {0.0f, UNIT_POS_Y});
  set_visible_obj_current(true);
  return true;
}

void item_abstract::onClick() {
  // Clicks that arrive while the map is scrolling are dropped before any sound is played.
  if (!stage_data_ || game_info_mgr::instance().is_scrolling()) return;
  ns_sound::sound_helper::instance().play_effect_btn_click();
  const scene_map_links& l = scene_map_links::instance();
  const int32_t index = stage_data_->index();
  const bool guild = is_guild();
  switch (stage_data_->stage_type()) {
    case stage_type::NORMAL:
      if (guild) {
        if (l.guild_show_select_popup) l.guild_show_select_popup(index);
        return;
      }
      // The tutorial step is advanced before the popup opens, and only on the story map, because
      // the guild branch has already returned.
      ns_tutorial::tutorial_mgr::instance().next_step_if_playing(
          {ns_tutorial::tutorial_enum::STAGE_FIRST, ns_tutorial::tutorial_enum::NEXT_LV_2,
           ns_tutorial::tutorial_enum::OBJ_MAKE_2});
      map::map_mgr::instance().show_stage_select(index, SELECT_TYPE_STAGE, -1, false);
      return;
    case stage_type::DUNGEON:
      // Special stages react on the story map only; in guild mode a click on them does nothing
      // more than play the sound.
      if (!guild)
        open_mode_select(index, l.dungeon_scene_of_stage, l.dungeon_check_clear_prev_stage, l.dungeon_show_select_popup);
      return;
    case stage_type::DARK_EYE:
      if (!guild)
        open_mode_select(index, l.dark_eye_scene_of_stage, l.dark_eye_check_clear_prev_stage,
                         l.dark_eye_show_select_popup);
      return;
    case stage_type::INFINITY_TOWER:
      // The tower is not looked up by stage index; a single check decides whether its popup opens.
      if (!guild && l.infinity_tower_check_enable && l.infinity_tower_check_enable() &&
          l.infinity_tower_show_select_popup)
        l.infinity_tower_show_select_popup();
      return;
    case stage_type::HOLLY: {
      // In guild mode the place stays null, which ends the case in the condition below.
      const auto place = guild ? nullptr : ns_holly::holly_mgr::instance().get_data_using_stage_index(index);
      // The clear check runs before the scene is compared, so its refusal can appear for any holly
      // place, while only PVP_BASIC opens a popup.
      if (place && ns_holly::holly_mgr::instance().check_clear_prev_stage(place->get_scene_index(), true) &&
          place->get_scene_index() == ns_scene::scene_enum::PVP_BASIC && l.pvp_show_select_popup)
        l.pvp_show_select_popup(-1);
      return;
    }
    case stage_type::ETC2:
      return;
  }
}

// --- normal mode ---------------------------------------------------------------------

bool item::refresh_stage_type(bool in_is_guild_mode, int32_t in_guild_type) {
  return item_abstract::refresh_stage_type(in_is_guild_mode, in_guild_type);
}

bool item::refresh() {
  if (!stage_data_) return false;
  refresh_stage_type(false, -1);
  draw_common_start();
  draw_boss();
  // Passing false limits the picture to the reward kinds the map shows.
  draw_reward(find_reward(false));
  const int32_t lv = progress_lv();
  // The flag needs a progress level above 1, that is, at least one cleared level. Otherwise an
  // empty path goes to the flag slot.
  draw_flag(lv > 1 && stage_data_->has_flag() ? std::string(PATH_FLAG) : std::string());
  return true;
}

// --- guild mode ----------------------------------------------------------------------

void item_guild::init() {
  item_abstract::init();
  img_symbol_ = child_component<engine::image>(owner(), "img_symbol");
}

// A missing stage or an unset link reads as unowned, which makes the region draw like an ordinary
// stage.
int32_t item_guild::guild_type() const {
  const auto& owner_of = scene_map_links::instance().guild_region_owner;
  return stage_data_ && owner_of ? owner_of(stage_data_->index()) : -1;
}

// Replaces the fixed hero of the base class with the one placed in this region. The result -1
// makes set_my_team() show no hero.
int32_t item_guild::my_hero_index() const {
  const auto& hero = scene_map_links::instance().guild_my_region_hero;
  return stage_data_ && hero ? hero(stage_data_->index()) : -1;
}

bool item_guild::refresh_stage_type(bool in_is_guild_mode, int32_t in_guild_type) {
  if (!stage_data_) return false;
  engine::image* symbol = img_symbol_.get();
  // Only an owned normal region gets the guild background and team symbol. For the rest the symbol
  // is hidden, since an owner may have been drawn before, and the base class picks the picture.
  if (stage_data_->stage_type() != stage_type::NORMAL || in_guild_type < 0) {
    if (symbol) symbol->owner()->set_active(false);
    return item_abstract::refresh_stage_type(in_is_guild_mode, in_guild_type);
  }
  if (symbol) {
    symbol->set_sprite(ns_atlas::atlas_mgr::instance().get_sprite(
        ns_atlas::atlas_enum::COMMON, map::map_sprites::get_battle_type_sprite_guild(in_guild_type)));
    symbol->owner()->set_active(true);
  }
  return draw_sprite("stage-guild_bg", ns_atlas::atlas_enum::COMMON);
}

bool item_guild::refresh() {
  if (!stage_data_) return false;
  const int32_t team = guild_type();
  refresh_stage_type(true, team);
  draw_common_start();
  // The boss stands only in unowned regions; once a team holds the region, the boss of an earlier
  // refresh is cleared.
  if (team < 0) draw_boss();
  else
    enemy_.clear();
  const auto& flag_path = scene_map_links::instance().guild_flag_path;
  draw_flag(team >= 0 && flag_path ? flag_path(team) : std::string());
  // Comes after draw_common_start(), which would otherwise take away the marker set here.
  set_my_team();
  return true;
}

}  // namespace ns_scene_map::stage
