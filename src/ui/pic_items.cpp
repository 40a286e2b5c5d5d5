/*
 * Fills the equipment and trophy portraits from records, rows or bare indices, using optional
 * lookup links for sprites, names and owners. The set_info calls narrow their input step by step
 * until the single setters can run, and before waking they store it for set_info_reserved.
 * Equipment grades take colour, symbol and symbol position from one table. build_pic_equipment
 * creates the child images that the equipment setters later show and hide.
 */
#include "ui/pic_items.h"

#include <array>
#include <string>

#include "engine/game_object.h"
#include "engine/ui_rect_transform.h"
#include "frame/util_mgr.h"
#include "ui/part_looks.h"
#include "ui/ui_place.h"

namespace ns_pic {
namespace {

struct grade_row {
  int32_t grade;
  std::string_view color;
  std::string_view symbol;
  engine::vec2 symbol_pos;
};

// Rows are found by their grade field, not by position, so their order is free. D has a colour but
// no symbol, which makes set_symbol hide the mark.
constexpr std::array<grade_row, 5> GRADES{{
    {grade::D, "#FFFFFF", "", {0.0f, 0.0f}},
    {grade::C, "#009966", "equipment-symbol-c", {-14.7f, -15.0f}},
    {grade::B, "#07DEE6", "equipment-symbol-b", {-14.7f, -15.0f}},
    {grade::A, "#F9680C", "equipment-symbol-a", {-5.6f, -7.2f}},
    {grade::SET, "#CC00FF", "equipment-symbol-set", {-3.6f, -5.5f}},
}};

// Grades without a row, such as NONE at -1, give null, and each caller supplies its own default.
const grade_row* find_grade(int32_t in_grade) {
  for (const grade_row& r : GRADES)
    if (r.grade == in_grade) return &r;
  return nullptr;
}

// The unidentified grade's grey ("#999999").
constexpr engine::color HIDDEN_COLOR{0.6f, 0.6f, 0.6f, 1.0f};
constexpr engine::vec2 MARK_SIZE{22.0f, 22.0f};
constexpr engine::vec2 WEARER_SIZE{32.0f, 32.0f};
constexpr float MARK_EDGE = 3.0f;

engine::image* corner_mark(engine::game_object& in_node, const char* in_name, engine::vec2 in_corner,
                           engine::vec2 in_size) {
  engine::game_object* obj = ns_ui::add_part(in_node, in_name);
  // Points from the corner into the node. A corner at {1, 1} gives {-3, -3}; one at {0, 1} gives
  // {3, -3}.
  const engine::vec2 inward{in_corner.x < 0.5f ? MARK_EDGE : -MARK_EDGE, in_corner.y < 0.5f ? MARK_EDGE : -MARK_EDGE};
  ns_ui::pin_in_parent(*obj, in_corner, inward, in_size);
  auto* img = obj->add_component<engine::image>();
  // Marks let taps through to what lies under them and start hidden until a setter shows them.
  img->set_raycast_target(false);
  obj->set_active(false);
  return img;
}

std::string reinforcement_text(int in_lv) {
  return ask(ns_ui::picture_links::instance().str_reinforcement_lv, std::string(), in_lv);
}

}  // namespace

std::string_view get_grade_color_str(int32_t in_grade) {
  const grade_row* r = find_grade(in_grade);
  // The same grey as HIDDEN_COLOR: 0x99 is 153, and 153 / 255 is 0.6.
  return r ? r->color : "#999999";
}

std::string_view get_symbol_name(int32_t in_grade) {
  const grade_row* r = find_grade(in_grade);
  return r ? r->symbol : "";
}

engine::vec2 get_symbol_pos(int32_t in_grade) {
  const grade_row* r = find_grade(in_grade);
  return r ? r->symbol_pos : engine::vec2{};
}

// --- equipment ------------------------------------------------------------------

bool pic_equipment::set_info(const ns_ui::equipment_record* in_equipment_info, team_type in_team,
                             scene_index in_scene_index) {
  if (in_equipment_info == nullptr) return false;
  if (!did_init_) {
    // A copy is kept, because the caller's record may be gone by the time the object wakes. Team
    // and scene are stored with it since the wearer lookup needs them.
    equipment_info_reserved_ = *in_equipment_info;
    team_reserved_ = in_team;
    scene_index_resereved_ = in_scene_index;
    return true;
  }
  const ns_ui::equipment_record& e = *in_equipment_info;
  set_pic(e.base_index);
  set_lv(e.reinforcement_lv);
  set_name(e.name, e.grade);
  set_pic_hero(in_team, in_scene_index, e.inventory_index);
  set_lock(e.is_lock);
  set_hidden(e.is_hidden);
  // In build_pic_equipment the hidden mark and the grade symbol sit in the same corner, so only
  // one of them may show. The name keeps its grade colour either way.
  if (e.is_hidden)
    set_visible(img_symbol_.get(), false);
  else
    set_symbol(e.grade);
  return true;
}

bool pic_equipment::set_info(int32_t in_inventory_index, team_type in_team, scene_index in_scene_index) {
  if (in_inventory_index < 0) return false;
  // The lookup happens at the time of the call, even before waking, so it is the record found now
  // that gets replayed. An item that is not found gives false.
  const auto item = ask(links().owned_equipment, std::optional<ns_ui::equipment_record>(),
                        static_cast<int32_t>(in_team), in_inventory_index);
  return item && set_info(&*item, in_team, in_scene_index);
}

bool pic_equipment::set_info(const ns_ui::equipment_row* in_equipment_data) {
  if (in_equipment_data == nullptr) return false;
  const auto base = ask(links().equipment_base_data, std::optional<ns_ui::equipment_base_row>(),
                        in_equipment_data->base_index);
  // Checked before the reserve branch, so a row without a base is refused at once even when the
  // object has not woken. Only the row is stored; the replay looks the base up again.
  if (!base) return false;
  if (!did_init_) {
    equipment_data_reserved_ = *in_equipment_data;
    return true;
  }
  return apply_row(*in_equipment_data, *base);
}

bool pic_equipment::apply_row(const ns_ui::equipment_row& in_row, const ns_ui::equipment_base_row& in_base) {
  set_pic(in_base.index);
  // -1 hides the level label, as show_lv needs a level above 0. A table row is not an owned item,
  // so lock, hidden mark and wearer are switched off too.
  set_lv(-1);
  set_name(in_base.name, in_row.grade);
  set_lock(false);
  set_hidden(false);
  set_symbol(in_row.grade);
  set_visible(img_pic_hero_.get(), false);
  return true;
}

bool pic_equipment::set_info(int32_t in_equipment_index) {
  if (in_equipment_index < 0) return false;
  const auto row = ask(links().equipment_data, std::optional<ns_ui::equipment_row>(), in_equipment_index);
  // The pointer to the local row is good for this call only; set_info copies the row or uses it
  // before returning.
  return row && set_info(&*row);
}

bool pic_equipment::set_info(int32_t in_base_index, grade in_grade) {
  if (in_base_index < 0) return false;
  if (!did_init_) {
    base_index_reserved_ = in_base_index;
    grade_reserved_ = in_grade;
    return true;
  }
  // This form sets only picture and symbol, so the name, level and marks of the item shown before
  // must be cleared first.
  reset();
  set_pic(in_base_index);
  set_symbol(in_grade);
  return true;
}

bool pic_equipment::set_pic(int32_t in_base_index) {
  return show_pic_or_empty(ask(links().equipment_pic, engine::sprite_ptr(), in_base_index));
}

bool pic_equipment::set_lv(int in_lv) { return show_lv(in_lv, reinforcement_text(in_lv)); }

bool pic_equipment::set_name(std::string_view in_name, int32_t in_grade) {
  if (engine::text* label = txt_name_.get()) {
    // The parser returns the frame library's colour type, so the components are copied across. A
    // grade without a row gives the grey.
    const ns_frame::color parsed =
        util_mgr::instance().convert_color_using_string(get_grade_color_str(in_grade), ns_frame::color{});
    label->set_color({parsed.r, parsed.g, parsed.b, parsed.a});
  }
  return show_name(in_name);
}

hero_index pic_equipment::get_equipped_hero_index(team_type in_team, scene_index in_scene_index,
                                                  int32_t in_inventory_index) const {
  // A negative index is no owned item, so the wearer is not looked up. Without a link the result
  // is -1 cast to hero_index.
  if (in_inventory_index < 0) return hero_index::NONE;
  return static_cast<hero_index>(
      ask(links().equipment_wearer, -1, static_cast<int32_t>(in_team), in_scene_index, in_inventory_index));
}

bool pic_equipment::set_pic_hero(team_type in_team, scene_index in_scene_index, int32_t in_inventory_index) {
  if (!img_pic_hero_) return false;
  // With the wearer switched off the hero becomes NONE, which makes show_hero_pic hide the image
  // and answer false.
  const hero_index hero =
      use_pic_hero_ ? get_equipped_hero_index(in_team, in_scene_index, in_inventory_index) : hero_index::NONE;
  return show_hero_pic(img_pic_hero_.get(), hero);
}

// False means that the layout has no lock mark, not that the item is unlocked.
bool pic_equipment::set_lock(bool in_is_lock) { return set_visible_if(img_lock_.get(), in_is_lock); }

bool pic_equipment::set_hidden(bool in_is_hidden) { return set_visible_if(img_hidden_.get(), in_is_hidden); }

bool pic_equipment::set_symbol(int32_t in_grade) {
  engine::image* symbol = img_symbol_.get();
  // The symbol's position depends on the grade, so an image without a rect transform is refused
  // before anything changes.
  auto* rect = symbol ? symbol->get_component<engine::rect_transform>() : nullptr;
  if (!rect) return false;
  const std::string_view name = get_symbol_name(in_grade);
  // An empty name never reaches the atlas. Grade D therefore hides the symbol and answers false,
  // as does a sprite that cannot be found.
  engine::sprite_ptr sprite = name.empty() ? nullptr : ns_ui::common_sprite(name);
  if (!sprite) {
    set_visible(symbol, false);
    return false;
  }
  // Sprites carry no pixel size in this engine, so the symbol keeps the
  // size its layout gives it.
  symbol->set_sprite(std::move(sprite));
  rect->set_anchored_position(get_symbol_pos(in_grade));
  set_visible(symbol, true);
  return true;
}

bool pic_equipment::set_symbol_type(int32_t in_type, int32_t in_sub_type) {
  // The qualified call picks the base's sprite version, which leaves the present picture alone
  // when the lookup gives null.
  return pic_abstract::set_pic(ask(links().slot_symbol_pic, engine::sprite_ptr(), in_type, in_sub_type));
}

bool pic_equipment::reset() {
  // The base's answer is dropped: a widget without a portrait still has its marks cleared and
  // reports true.
  pic_abstract::reset();
  set_visible(img_lock_.get(), false);
  set_visible(img_hidden_.get(), false);
  set_visible(img_pic_hero_.get(), false);
  set_visible(img_symbol_.get(), false);
  return true;
}

bool pic_equipment::set_info_reserved() {
  // At most one stored call is replayed, and the order of the branches ranks them: a full record
  // wins over a row, and a row over a base index, whichever was stored last.
  if (equipment_info_reserved_)
    set_info(&*equipment_info_reserved_, team_reserved_, scene_index_resereved_);
  else if (equipment_data_reserved_)
    set_info(&*equipment_data_reserved_);
  else if (base_index_reserved_ >= 0)
    set_info(base_index_reserved_, grade_reserved_);
  // Cleared only after the replay, because set_info reads through pointers into these very fields.
  equipment_info_reserved_.reset();
  team_reserved_ = team_type::NONE;
  scene_index_resereved_ = -1;
  equipment_data_reserved_.reset();
  base_index_reserved_ = -1;
  grade_reserved_ = grade::NONE;
  return true;
}

pic_equipment* build_pic_equipment(engine::game_object& in_node, engine::image* in_portrait, bool in_use_pic_hero) {
  using namespace ns_ui::at;
  if (in_node.get_component<engine::rect_transform>() == nullptr) in_node.add_component<engine::rect_transform>();
  engine::image* portrait = in_portrait;
  // A portrait passed in is used as it is; only without one is a child created that fills the
  // node.
  if (portrait == nullptr) {
    engine::game_object* obj = ns_ui::add_part(in_node, "img_pic");
    ns_ui::stretch_over_parent(*obj);
    // The portrait takes a tap for a picture that is a button of its own.
    portrait = obj->add_component<engine::image>();
  }
  auto* pic = in_node.add_component<pic_equipment>();
  pic->set_img_pic(portrait);
  engine::image* lock = corner_mark(in_node, "img_lock", TOP_LEFT, MARK_SIZE);
  lock->set_color(ns_ui::LOCK_COLOR);
  // The grade's own offset (set_symbol) is the symbol's top right corner's
  // from the picture's: the symbol stays inside the picture at any size.
  engine::image* symbol = corner_mark(in_node, "img_symbol", TOP_RIGHT, MARK_SIZE);
  symbol->get_component<engine::rect_transform>()->set_pivot(TOP_RIGHT);
  // Placed in the symbol's corner on purpose: set_info shows one of the two at a time.
  engine::image* hidden = corner_mark(in_node, "img_hidden", TOP_RIGHT, MARK_SIZE);
  hidden->set_color(HIDDEN_COLOR);
  pic->set_refs(symbol, hidden, lock);
  // Without a wearer image set_pic_hero stops at its first check and answers false.
  engine::image* wearer = in_use_pic_hero ? corner_mark(in_node, "img_pic_hero", BOTTOM_RIGHT, WEARER_SIZE) : nullptr;
  pic->set_img_pic_hero(wearer, in_use_pic_hero);
  return pic;
}

// --- trophy -----------------------------------------------------------------------

bool pic_trophy::init() {
  // A repeated init stops here, so a symbol already on show is not hidden again.
  if (!pic_abstract::init()) return false;
  set_visible(img_symbol_.get(), false);
  return true;
}

bool pic_trophy::set_info(int32_t in_trophy_index, int in_lv) {
  // True means that the call was stored for waking, so nothing is drawn yet.
  if (reserve_index_lv(trophy_index_reserved_, lv_reserved_, in_trophy_index, in_lv)) return true;
  set_pic(in_trophy_index);
  set_lv(in_lv);
  set_name(in_trophy_index);
  set_symbol(in_trophy_index);
  return true;
}

bool pic_trophy::set_pic(int32_t in_trophy_index) {
  return show_pic_or_empty(ask(links().trophy_pic, engine::sprite_ptr(), in_trophy_index));
}

bool pic_trophy::set_lv(int in_lv) { return show_lv(in_lv, reinforcement_text(in_lv)); }

bool pic_trophy::set_name(int32_t in_trophy_index) {
  return show_name(ask(links().trophy_name, std::string(), in_trophy_index));
}

bool pic_trophy::set_symbol(int32_t in_trophy_index) {
  engine::image* symbol = img_symbol_.get();
  if (!symbol) return false;
  // Hidden first, so that each early return below leaves no symbol from the trophy shown before.
  set_visible(symbol, false);
  const auto trophy = ask(links().trophy_data, std::optional<ns_ui::trophy_row>(), in_trophy_index);
  // Only hero stat trophies with an ability have a symbol. From here the path runs from ability to
  // stat to icon, and a gap at any step gives false.
  if (!trophy || trophy->type != ns_trophy::trophy_enum::HERO_STAT || trophy->ability_index < 0) return false;
  const auto ability = ask(links().ability_data, std::optional<ns_ui::ability_row>(), trophy->ability_index);
  if (!ability) return false;
  // A global buff is looked up by its base. With index 12 and base_index 3, a global buff asks for
  // 3 and another ability for 12.
  const int32_t key = ability->is_global_buff ? ability->base_index : ability->index;
  const int32_t stat = ask(links().stat_type, -1, key);
  if (stat == -1) return false;
  engine::sprite_ptr icon = ask(links().stat_icon, engine::sprite_ptr(), stat);
  if (!icon) return false;
  symbol->set_sprite(std::move(icon));
  set_visible(symbol, true);
  return true;
}

bool pic_trophy::set_info_reserved() {
  // Unlike the equipment replay, this does not test whether a call was stored; set_info runs with
  // the fields as they stand, and did_init_ is already set at waking, so it draws.
  set_info(trophy_index_reserved_, lv_reserved_);
  trophy_index_reserved_ = -1;
  lv_reserved_ = -1;
  return true;
}

}  // namespace ns_pic
