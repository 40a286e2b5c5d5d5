#pragma once
// The widgets of the hero screens that later work builds: each entry fills
// the named object of a screen's template with its component (and the
// children that component reads). Filled in app/. An empty entry leaves the
// object bare: the screen finds no widget there and skips that step.
#include <functional>

namespace engine {
class game_object;
}

namespace ns_hero_ui {

struct hero_screen_links {
  using builder = std::function<void(engine::game_object& io_obj)>;

  // The hero overview body (an overview::contents) of the hero detail popup.
  builder build_contents;
  // The growth tab's detail card: the summoned normal attack, the ability
  // description and the review button (overview::normal_attack_brief,
  // overview::ability_desc_brief, obj_review::review).
  builder build_normal_attack_brief;
  builder build_ability_desc_brief;
  builder build_review;
  // The ability tab part's three detail widgets (overview::normal_attack,
  // overview::skill, overview::ability_desc).
  builder build_normal_attack;
  builder build_skill;
  builder build_ability_desc;
  // The growth tab's star add and transcendence sub-parts (part_abstract
  // components refreshed with the hero index).
  builder build_star_add;
  builder build_transcedence;
  // The equipment tab's widgets of the equipment screens: the sort chooser
  // (replacing the tab's own stand-in), the level label and the analysis
  // button (ns_equipment::sort_equipment, reinforcement_lv, btn_analyze).
  builder build_sort_equipment;
  builder build_reinforcement_lv;
  builder build_btn_analyze;

  static hero_screen_links& instance();
  void reset_to_defaults() { *this = hero_screen_links{}; }
};

// Runs the entry on the object when it is filled; whether it ran.
bool build_with(const hero_screen_links::builder& in_builder, engine::game_object& io_obj);

}  // namespace ns_hero_ui
