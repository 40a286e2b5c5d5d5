/*
 * Supplies the boss ingredient's picture, count and bracketed name to the shared material popup,
 * which asks for them through virtual methods, and registers the popup type with the shared
 * builder.
 */
#include "items/boss_ingredient_overview.h"

#include "engine/game_object.h"
#include "frame/util_mgr.h"
#include "items/boss_ingredient_mgr.h"
#include "ui/popup_widgets.h"

namespace ns_boss_ingredient {

void boss_ingredient_overview::init() {
  material_overview::init();
  // The description's whole object is switched off after the base setup; a popup without that text
  // is accepted.
  if (engine::text* desc = txt_desc_.get()) desc->owner()->set_active(false);
}

engine::sprite_ptr boss_ingredient_overview::pic_of(int32_t in_kind) const {
  return boss_ingredient_mgr::get_pic(in_kind);
}

int64_t boss_ingredient_overview::count_of(int32_t in_kind) const { return boss_ingredient_mgr::get_count(in_kind); }

void boss_ingredient_overview::set_texts(int32_t in_kind) {
  ns_popup::set_text_if(txt_name_.get(), util_mgr::instance().str_bracket_hard(boss_ingredient_mgr::str_name(in_kind)));
}

void build_boss_ingredient_overview(engine::game_object& in_root) {
  ns_items::build_material_overview<boss_ingredient_overview>(in_root);
}

}  // namespace ns_boss_ingredient
