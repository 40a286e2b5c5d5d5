/*
 * Keeps one stage's object on the map in step with its shared stage data, and turns pointer input
 * into selection, links and moves. set_stage_data stores the data and runs refresh, which redraws
 * caption and pictures and ends with the link tint. The caption depends on the filter held by
 * map_tool_mgr, and so does the reward picture until a full refresh puts the default one back.
 * Left clicks and drags go out through the two events for the list to handle, while a right click
 * goes straight to map_tool_mgr. The parts must be set before the data, or that first refresh has
 * nothing to draw into.
 */
#include "tools/map_tool/stage_item.h"

#include <algorithm>
#include <vector>

#include "engine/game_object.h"
#include "engine/ui_canvas.h"
#include "engine/ui_graphic.h"
#include "engine/ui_rect_transform.h"
#include "frame/battle_enums.h"
#include "frame/atlas_mgr.h"
#include "frame/game_info_mgr.h"
#include "frame/sprite_name_common.h"
#include "frame/util_mgr.h"
#include "frame/util_rect_transform.h"
#include "goods/collection.h"
#include "goods/reward_mgr.h"
#include "goods/reward_pic.h"
#include "goods/reward_util_str.h"
#include "tools/map_tool/map_tool_mgr.h"
#include "units/monster_data.h"
#include "units/monster_mgr.h"
#include "units/stat_mgr.h"
#include "units/unit_mgr.h"
#include "world_map/map_node_icon.h"
#include "world_map/map_mgr.h"
#include "world_map/map_sprites.h"
#include "world_map/stage_data_mgr.h"

namespace ns_map_tool {

namespace {

using filter = map_tool_enum::filter_type;

// Label "EXP " with 10 and 2 gives "EXP 10/2"; the label brings its own trailing space.
std::string pair_text(std::string_view in_label, int64_t in_a, int64_t in_b) {
  return std::string(in_label) + std::to_string(in_a) + "/" + std::to_string(in_b);
}

// The monster row's type of a MONSTER entry; NONE for another unit type.
ns_unit::monster::monster_enum::type monster_type_of(const ::map::stage_unit_data& in_entry) {
  // The index is looked up in the monster table, so the unit type is tested first; the index of
  // another unit type could otherwise hit an unrelated monster row.
  if (in_entry.data_.type_ != ns_unit::unit_enum::MONSTER) return ns_unit::monster::monster_enum::type::NONE;
  const auto row = ns_unit::monster::monster_mgr::instance().get_data(in_entry.data_.index_);
  // A MONSTER entry whose row is missing also answers NONE, so it counts as neither normal nor
  // elite.
  return row ? row->type() : ns_unit::monster::monster_enum::type::NONE;
}

}  // namespace

// The pointers are borrowed: the item uses them but never deletes them. Each may be null, and the
// methods that draw or drag test the one they need.
void stage_item::set_parts(engine::image* in_img, engine::rect_transform* in_rect, engine::text* in_txt_info) {
  img_ = in_img;
  rect_ = in_rect;
  txt_info_ = in_txt_info;
}

// A null stage is accepted: index() then answers -1 and refresh() stops at once with 0.
void stage_item::set_stage_data(::map::stage_data_ptr in_stage_data) {
  stage_data_ = std::move(in_stage_data);
  refresh();
}

int stage_item::refresh_stage_type() {
  if (!stage_data_ || !img_) return 0;
  // Cleared for every kind, so a stage changed from HOLLY to NORMAL loses its extra object before
  // the sprite is chosen.
  game_obj_stage_.clear();
  using kind = ::map::map_enum::stage_type;
  std::string_view name;
  switch (stage_data_->stage_type()) {
    case kind::NORMAL: name = ::map::map_sprites::get_battle_type_sprite(stage_data_->battle_type()); break;
    case kind::DUNGEON: name = ns_atlas::sprite_name_common::DUNGEON_DUNGEON; break;
    case kind::INFINITY_TOWER: name = ns_atlas::sprite_name_common::DUNGEON_INFINITY_TOWER; break;
    case kind::ETC2: name = ns_atlas::sprite_name_common::DUNGEON_SCROLL; break;
    case kind::DARK_EYE:
    case kind::HOLLY:
      // The loaded object stands in for the picture, so the picture is hidden; the sprite path at
      // the end of this method shows it again once the kind changes back.
      img_->owner()->set_active(false);
      // The first child draws behind the caption and the other pictures.
      return game_obj_stage_.load(::map::map_sprites::get_stage_type_obj_path(stage_data_->stage_type()), owner(),
                                  [](engine::game_object& in_made) { in_made.set_sibling_index(0); })
                 ? 1
                 : 0;
    default: return 0;
  }
  const engine::sprite_ptr sprite = ns_atlas::atlas_mgr::instance().get_sprite(ns_atlas::atlas_enum::COMMON, name);
  // A missing sprite leaves the picture as it was.
  if (!sprite) return 0;
  img_->set_sprite(sprite);
  img_->owner()->set_active(true);
  return 1;
}

int stage_item::refresh_enemy() {
  const auto boss = stage_data_ ? stage_data_->find_boss() : nullptr;
  // The load finishes some frames later, when the local boss is gone, so the callback holds its
  // own copy.
  const bool asked = enemy_.load(::map::map_mgr::instance().get_path_enemy_icon(boss.get()), part(ENEMY),
                                 [boss](engine::game_object& in_made) {
                                   using ns_scene_map::stage::icon_unit;
                                   if (auto* icon = in_made.get_component<icon_unit>()) icon->set_info(boss.get());
                                 });
  return asked ? 1 : 0;
}

// Entries of GOODS at level 2, REWARD_BOX at level 3 and HERO at level 1 sort to HERO, GOODS,
// REWARD_BOX. Forced, the first one is shown, HERO. Otherwise the loop takes the first type that
// is_map_appear_reward_without_flag accepts, and with no match the null passed to show_reward
// clears the picture.
int stage_item::refresh_reward(bool in_is_force) {
  if (!stage_data_) return show_reward(nullptr);
  // The entries are gathered in a local vector, so sorting them leaves the order in the stage's
  // own data alone. Keys without an entry are dropped, which lets the sort and the loop below use
  // the pointers unchecked.
  std::vector<::map::stage_reward_data_ptr> entries;
  for (int32_t key : stage_data_->reward_index_list())
    if (auto entry = stage_data_->reward_items().get_item(key)) entries.push_back(std::move(entry));
  // A stable sort keeps entries of equal level in key list order, so repeated refreshes pick the
  // same one.
  std::stable_sort(entries.begin(), entries.end(),
                   [](const auto& in_a, const auto& in_b) { return in_a->stage_lv() < in_b->stage_lv(); });
  for (const auto& entry : entries)
    if (in_is_force || ns_reward::reward_mgr::is_map_appear_reward_without_flag(entry->type()))
      return show_reward(entry->reward_data());
  return show_reward(nullptr);
}

// A stage that is no region passes null on, which clears the picture left by the previous filter.
int stage_item::refresh_reward_guild() {
  const ::map::stage_guild_data* guild = region();
  return show_reward(guild ? guild->get_reward() : nullptr);
}

int stage_item::refresh_reward_mining(int in_mining_type) {
  const ::map::stage_guild_data* guild = region();
  return show_reward(guild ? guild->get_mining_reward(in_mining_type) : nullptr);
}

// The old picture goes first, so a null reward or a missing child object leaves an empty place and
// not a stale picture.
int stage_item::show_reward(const ns_reward::reward_data_ptr& in_reward) {
  pic_reward_.clear();
  if (!in_reward || !part(REWARD)) return 0;
  const bool asked = pic_reward_.show(this, std::string(REWARD), in_reward, true, true, [](ns_reward::pic_reward_abstract& in_pic) {
    in_pic.owner()->set_local_scale({REWARD_SCALE, REWARD_SCALE, REWARD_SCALE});
    in_pic.set_interactable(false);
  });
  return asked ? 1 : 0;
}

// Returns at the first entry that is the map flag, so several such entries still ask for one flag.
// The slot is cleared before the search, which is how the flag disappears after its reward entry
// is removed.
int stage_item::refresh_flag() {
  flag_.clear();
  if (!stage_data_) return 0;
  for (int32_t key : stage_data_->reward_index_list()) {
    const auto entry = stage_data_->reward_items().get_item(key);
    if (!entry || !ns_reward::reward_mgr::is_collection_flag(entry->reward_data().get())) continue;
    const std::string path = ns_collection::collection_mgr::instance().get_path(ns_collection::collection_enum::FLAG);
    return flag_.load(path, part(FLAG)) ? 1 : 0;
  }
  return 0;
}

engine::game_object* stage_item::part(std::string_view in_name) const { return owner()->find_child(in_name); }

int stage_item::dispatch_click() { return event_click.dispatch(this) ? 1 : 0; }
// Sends the index and not the item, because lines know their two ends by stage index.
int stage_item::dispatch_line_redraw() { return event_line_redraw.dispatch(index()) ? 1 : 0; }

// The order decides what stays visible. set_filter draws the picture and caption of the current
// filter, then refresh_reward(false) replaces the picture with the default one while the caption
// remains. The closing unselect() puts the link tint back even on a selected item, so a caller
// that wants it blue must call select() afterwards, as stage_list::onStageItemRefresh does.
int stage_item::refresh() {
  if (!stage_data_) return 0;
  set_filter(map_tool_mgr::instance().get_filter_type());
  refresh_stage_type();
  refresh_enemy();
  refresh_reward(false);
  refresh_flag();
  return unselect();
}

int stage_item::set_filter(filter in_filter_type) {
  switch (in_filter_type) {
    case filter::REWARD: refresh_reward(true); break;
    case filter::GUILD_STAGE_REWARD: refresh_reward_guild(); break;
    case filter::MINING_1:
    case filter::MINING_2:
    case filter::MINING_3:
    case filter::MINING_4:
    case filter::MINING_5:
      // Turns the filter into a slot: MINING_1 gives 0 and MINING_5 gives 4. This needs the five
      // enum values to stay consecutive and in this order.
      refresh_reward_mining(static_cast<int>(in_filter_type) - static_cast<int>(filter::MINING_1));
      break;
    default: refresh_reward(false); break;
  }
  set_text_info(in_filter_type);
  return 1;
}

// NONE hides the caption and END leaves both text and visibility as they are; any other filter
// writes its text and shows it. Returns 0 only when the text part or the stage is missing.
int stage_item::set_text_info(filter in_filter_type) {
  if (!txt_info_ || !stage_data_) return 0;
  if (in_filter_type == filter::NONE) {
    txt_info_->owner()->set_active(false);
    return 1;
  }
  if (in_filter_type == filter::END) return 1;
  txt_info_->set_text(caption(in_filter_type));
  txt_info_->owner()->set_active(true);
  return 1;
}

// Reads stage_data_ and txt_info_ without a check, so call it only after both were tested, as
// set_text_info does.
std::string stage_item::caption(filter in_filter_type) const {
  const ::map::stage_data& s = *stage_data_;
  const ::map::stage_data::enemy_scaling& e = s.scaling();
  switch (in_filter_type) {
    case filter::INDEX: return std::to_string(s.index());
    case filter::STAGE_NAME: return s.name();
    case filter::STAGE_LV: return "Stage lv " + std::to_string(s.max_lv());
    case filter::EXP:
      return pair_text("EXP ", map_tool_mgr::get_exp_start(&s), map_tool_mgr::get_exp_add(&s));
    case filter::ENEMY_LV: return pair_text("적lv ", e.lv_start_, e.lv_add_);
    case filter::ENEMY_COUNT: return pair_text("적cnt ", e.count_start_, e.count_add_);
    case filter::ENEMY_TYPE:
      return "적type\n일반 " + std::to_string(get_enemy_count_normal()) + "\n정예 " +
             std::to_string(get_enemy_count_elite()) + "\n보스 " + std::to_string(get_enemy_count_boss()) + "\netc " +
             std::to_string(get_enemy_count_etc());
    case filter::GOLD:
      return pair_text("골드 ", map_tool_mgr::get_gold_start(&s), map_tool_mgr::get_gold_add(&s));
    case filter::REWARD: return str_reward();
    case filter::STORY: return str_story();
    case filter::GUILD_STAGE_REWARD: return str_guild_stage_reward();
    case filter::GUILD_BUFF: return str_guild_buff();
    case filter::MINING_1:
    case filter::MINING_2:
    case filter::MINING_3:
    case filter::MINING_4:
    case filter::MINING_5:
      return str_mining_reward(static_cast<int>(in_filter_type) - static_cast<int>(filter::MINING_1));
    // A filter without a case hands back the text already shown, so writing it again changes
    // nothing.
    default: return txt_info_->get_text();
  }
}

// Walks the stage's enemy keys, skips those without an entry and counts the entries in_pred
// accepts. It counts entries, not the units an entry may spawn. The template is defined here, so
// it can only be used from this source file.
template <class Pred>
int stage_item::count_enemies(Pred in_pred) const {
  int count = 0;
  if (!stage_data_) return 0;
  for (int32_t key : stage_data_->enemy_index_list())
    if (const auto entry = stage_data_->get_enemy_item(key); entry && in_pred(*entry)) ++count;
  return count;
}

int stage_item::get_enemy_count_normal() const {
  return count_enemies([](const ::map::stage_unit_data& in_entry) {
    return monster_type_of(in_entry) == ns_unit::monster::monster_enum::type::NORMAL;
  });
}

int stage_item::get_enemy_count_elite() const {
  return count_enemies([](const ::map::stage_unit_data& in_entry) {
    return monster_type_of(in_entry) == ns_unit::monster::monster_enum::type::ELITE;
  });
}

int stage_item::get_enemy_count_boss() const {
  return count_enemies([](const ::map::stage_unit_data& in_entry) {
    // Asks unit_mgr with type and index instead of reading the monster row, so units that are not
    // MONSTER can count as bosses too.
    return ns_unit::unit_mgr::instance().is_boss(in_entry.data_.type_, in_entry.data_.index_);
  });
}

// A big monster is no MONSTER entry, so it counts here and as a boss.
int stage_item::get_enemy_count_etc() const {
  return count_enemies(
      [](const ::map::stage_unit_data& in_entry) { return in_entry.data_.type_ != ns_unit::unit_enum::MONSTER; });
}

// Only a normal stage is a guild-war region.
const ::map::stage_guild_data* stage_item::region() const {
  if (!stage_data_ || stage_data_->stage_type() != ::map::map_enum::stage_type::NORMAL) return nullptr;
  // A borrowed pointer into the stage's guild data, which may be null; callers use it at once and
  // do not keep it.
  return stage_data_->guild_data().get();
}

std::string stage_item::str_guild_stage_reward() const {
  const ::map::stage_guild_data* guild = region();
  return guild ? ns_reward::util_str().str_reward(guild->get_reward().get(), true) : std::string();
}

std::string stage_item::str_mining_reward(int in_mining_type) const {
  const ::map::stage_guild_data* guild = region();
  return guild ? ns_reward::util_str().str_reward(guild->get_mining_reward(in_mining_type).get(), true) : std::string();
}

std::string stage_item::str_guild_buff() const {
  // Takes the guild data directly and not through region(), so the buff text does not depend on
  // the stage kind.
  const ::map::stage_guild_data* guild = stage_data_ ? stage_data_->guild_data().get() : nullptr;
  if (!guild || !guild->is_buff_valid()) return std::string();
  const util_mgr& util = util_mgr::instance();
  return ns_unit::stat_mgr::instance().str_name(guild->buff_stat_index()) + " " +
         util.str_num(util.convert_percent(guild->buff_stat_value())) + "%";
}

// The caption gives the number of rewards, for example "COUNT 3", while the picture beside it
// shows just one of them. No stage and no rewards both read "NONE".
std::string stage_item::str_reward() const {
  const int count = stage_data_ ? stage_data_->reward_count() : 0;
  return count > 0 ? "COUNT " + std::to_string(count) : std::string("NONE");
}

std::string stage_item::str_story() const {
  if (!stage_data_) return {};
  const ::map::map_mgr& m = ::map::map_mgr::instance();
  return m.str_story_event(stage_data_->story_event_index()) + "\n" + m.str_story_toon(stage_data_->story_toon_index());
}

// The fallback colour is static because the method returns a reference; a local one would be gone
// by the time the caller reads it.
const engine::color& stage_item::tint() const {
  static const engine::color none{};
  return img_ ? img_->get_color() : none;
}

int stage_item::select() {
  if (img_) img_->set_color(SELECTED);
  return 1;
}

// The tint is worked out from the links at the moment of the call, so a later link change shows
// only after another unselect() or refresh().
int stage_item::unselect() {
  if (img_) img_->set_color(is_connected() ? LINKED : UNLINKED);
  return 1;
}

void stage_item::on_pointer_click(const engine::pointer_event_data& in_data) {
  // The release that ends a drag is no click.
  if (is_drag_ || game_info_mgr::instance().is_scrolling()) return;
  if (in_data.button == engine::key_code::mouse1) right_click();
  if (in_data.button == engine::key_code::mouse0) dispatch_click();
}

// Toggles the link from the selected stage to this one. With stage 3 selected, a right click on 5
// looks for a link from 3 to 5, then removes or adds it; the argument order carries the direction.
void stage_item::right_click() {
  map_tool_mgr& tool = map_tool_mgr::instance();
  const int32_t src = tool.select_index();
  const int32_t dest = index();
  // Nothing selected: no link, and no notice.
  if (src < 0 || dest < 0) return;
  if (::map::stage_data_mgr::instance().is_connected_next(src, dest)) {
    tool.disconnect_item(src, dest);
  } else {
    tool.connect_item(src, dest);
  }
}

// Only the left button starts a drag. drag() and end_drag() test is_drag_ and not the button, so a
// drag with another button falls through both.
void stage_item::begin_drag(const engine::pointer_event_data& in_data) {
  if (in_data.button == engine::key_code::mouse0) is_drag_ = true;
}

void stage_item::drag(const engine::pointer_event_data& in_data) {
  if (!is_drag_ || !rect_) return;
  const engine::canvas* canvas = get_component_in_parent<engine::canvas>();
  // Without a canvas above it the item takes the screen position as its world position.
  const engine::vec2 world = canvas ? canvas->screen_to_world(in_data.position) : in_data.position;
  owner()->set_position({world.x, world.y, 0.0f});
  // The lines follow on each move, while the stage data keeps its old position until end_drag.
  dispatch_line_redraw();
}

void stage_item::end_drag(const engine::pointer_event_data&) {
  if (!is_drag_ || !stage_data_) return;
  is_drag_ = false;
  // Stores the anchored position, the same form in which stage_list::add_item reads it back when
  // it places the item.
  if (rect_) stage_data_->set_pos(util_rect_transform::instance().calc_pos_anchored(rect_));
}

void stage_item::on_destroy() {
  for (ns_factory::template_slot* slot : {&enemy_, &flag_, &game_obj_stage_}) slot->clear();
  pic_reward_.clear();
  stage_data_.reset();
  event_click.clear();
  event_line_redraw.clear();
}

// Looked up on each drag call; on an object without a stage_item the drag is ignored.
stage_item* stage_item_drag::item() { return owner()->get_component<stage_item>(); }

void stage_item_drag::on_begin_drag(const engine::pointer_event_data& in_data) {
  if (stage_item* i = item()) i->begin_drag(in_data);
}
void stage_item_drag::on_drag(const engine::pointer_event_data& in_data) {
  if (stage_item* i = item()) i->drag(in_data);
}
void stage_item_drag::on_end_drag(const engine::pointer_event_data& in_data) {
  if (stage_item* i = item()) i->end_drag(in_data);
}

}  // namespace ns_map_tool
