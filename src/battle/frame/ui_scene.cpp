/*
 * Owns the life of a scene's boss gauge: made on first need, reused for later bosses, destroyed
 * with the scene UI. The reference in boss_gauge_ decides which of these happens.
 */
#include "battle/frame/ui_scene.h"

#include "engine/game_object.h"
#include "engine/templates.h"

namespace ns_scene_ingame {

// Does not look for an existing gauge, so set_boss_gauge_unit asks get_boss_gauge first.
boss_gauge* ui_scene::init_boss_gauge(const std::string& in_prefab) {
  if (in_prefab.empty() || !engine::has_template(in_prefab)) return nullptr;
  engine::game_object* top = engine::find_with_tag(UI_TOP_TAG);
  if (top == nullptr) return nullptr;
  engine::game_object* made = engine::instantiate(in_prefab, top);
  if (made == nullptr) return nullptr;
  boss_gauge_ = made->get_component<boss_gauge>();
  return boss_gauge_.get();
}

bool ui_scene::dispose_boss_gauge() {
  boss_gauge* gauge = boss_gauge_.get();
  if (gauge == nullptr) return false;
  // Destroys the whole instantiated object, not just the gauge component on it.
  engine::destroy(gauge->owner());
  boss_gauge_ = nullptr;
  return true;
}

void ui_scene::dispose() {
  dispose_boss_gauge();
  CustomCallback::dispose();
}

bool ui_scene::set_boss_gauge_unit(ns_unit::unit* in_unit, const std::string& in_prefab) {
  if (in_unit == nullptr) return false;
  boss_gauge* gauge = get_boss_gauge();
  if (gauge == nullptr) gauge = init_boss_gauge(in_prefab);
  if (gauge == nullptr) return false;
  gauge->set_info(in_unit);
  gauge->hide();
  return true;
}

}  // namespace ns_scene_ingame
