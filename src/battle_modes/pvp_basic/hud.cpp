/*
 * Fills the arena's labels from the arena manager and switches its banners on. A reset writes the
 * texts ahead of time; later text events only make the matching part visible, and hide_game_text
 * takes those parts away again. The two info labels follow the battle state in the base class
 * instead.
 */
#include "battle_modes/pvp_basic/hud.h"

#include "arena/pvp/pvp_basic_mgr.h"
#include "arena/screens/arena_screen_text.h"
#include "frame/log_mgr.h"
#include "ui/outside_text.h"

namespace ns_scene_pvp_basic {

namespace {

// False means the label is not set and nothing was written.
bool set_label(engine::text* in_label, const std::string& in_text) {
  if (in_label == nullptr) return false;
  in_label->set_text(in_text);
  return true;
}

}  // namespace

void hud::set_arena_parts(const arena_parts& in_parts) {
  set_info_labels(in_parts.txt_info_my, in_parts.txt_info_enemy);
  txt_appear_ = in_parts.txt_appear;
  obj_vs_ = in_parts.obj_vs;
  obj_win_ = in_parts.obj_win;
  obj_lose_ = in_parts.obj_lose;
}

// A missing part is only logged and init goes on, so later code has to cope with empty references.
void hud::init() {
  hud_abstract::init();
  const log_mgr& log = log_mgr::instance();
  if (!txt_info_my_) log.log_error(TAG, "txt_info_my");
  if (!txt_info_enemy_) log.log_error(TAG, "txt_info_enemy");
  if (!txt_appear_) log.log_error(TAG, "txt_appear");
  if (!obj_vs_) log.log_error(TAG, "obj_vs");
  if (!obj_win_) log.log_error(TAG, "obj_win");
  if (!obj_lose_) log.log_error(TAG, "obj_lose");
}

bool hud::onTextShow(game_enum::text_type in_type) {
  // The base gets the first chance; a type it handles does not reach the arena's own parts.
  if (hud_abstract::onTextShow(in_type)) return true;
  switch (in_type) {
    case game_enum::VS_APPEAR: set_visible(txt_appear_.get(), true); return true;
    case game_enum::VS_START: set_visible(obj_vs_.get(), true); return true;
    case game_enum::WIN: set_visible(obj_win_.get(), true); return true;
    case game_enum::LOSE: set_visible(obj_lose_.get(), true); return true;
    default: return false;
  }
}

void hud::reset() {
  // Must come first: it empties the info labels, so running it after the setters would wipe the
  // texts just written.
  versus_hud::reset();
  set_my_info();
  set_enemy_info();
  set_text_appear();
}

void hud::hide_game_text() {
  hud_abstract::hide_game_text();
  set_visible(txt_appear_.get(), false);
  set_visible(obj_vs_.get(), false);
  set_visible(obj_win_.get(), false);
  set_visible(obj_lose_.get(), false);
}

std::string hud::str_rank_score(const ns_pvp_basic::pvp_basic_user_info& in_info) {
  return ns_pvp_basic::format_text("{0} / {1}", {ns_pvp_basic::text_with_num("RANK", in_info.rank()),
                                                  ns_pvp_basic::text_with_num("SCORE", in_info.score())});
}

// For rank 12345 and score 980 the second line holds the grouped rank 12,345 and ends in "980)".
std::string hud::str_enemy_info(const ns_pvp_basic::pvp_basic_user_info& in_info) {
  const std::string name = ns_ui::escape_outside_text(in_info.name());
  return ns_pvp_basic::format_text("{0}\n({1} / {2})", {name, ns_pvp_basic::text_with_num("RANK", in_info.rank()),
                                                         ns_pvp_basic::text_with_num("SCORE", in_info.score())});
}

bool hud::set_my_info() {
  return set_label(txt_info_my_.get(), str_rank_score(ns_pvp_basic::pvp_basic_mgr::instance().my_info()));
}

bool hud::set_enemy_info() {
  return set_label(txt_info_enemy_.get(), str_enemy_info(ns_pvp_basic::pvp_basic_mgr::instance().enemy_info()));
}

bool hud::set_text_appear() {
  // Escaped before it is put into the sentence, so only the name is altered and not the text
  // around it.
  const std::string name = ns_ui::escape_outside_text(ns_pvp_basic::pvp_basic_mgr::instance().enemy_name());
  return set_label(txt_appear_.get(), ns_pvp_basic::format_text(ns_pvp_basic::text_of("PVP_BASIC_APPEAR"), {name}));
}

}  // namespace ns_scene_pvp_basic
