#pragma once
// The two choices of the GAME_SPEED popup: each shows a hero and a monster
// facing each other, animated at the item's speed, and chooses that speed as
// the battle speed when pressed.
#include <string_view>

#include "engine/game_object.h"
#include "engine/ref.h"
#include "engine/ui_button.h"
#include "units/unit_ui.h"

namespace ns_game_speed {

class item_abstract : public engine::component {
 public:
  static constexpr std::string_view TAG = "ns_game_speed.item_abstract";
  static constexpr float UNIT_SCALE = 1.3f;
  static constexpr int32_t HERO_INDEX = 31;
  static constexpr int32_t MONSTER_INDEX = 7;

  struct parts {
    engine::game_object* unit_obj_transform = nullptr;
    engine::button* btn_action = nullptr;
  };
  // Set by the template before the object wakes.
  void set_parts(const parts& in_parts);

  engine::button* btn_action() const { return btn_action_.get(); }
  ns_unit::unit_ui* unit_hero() const { return unit_hero_.get(); }
  ns_unit::unit_ui* unit_monster() const { return unit_monster_.get(); }

  // Logs missing parts and makes both previews at the speed.
  void init(float in_speed);
  bool init_unit_hero(float in_speed);
  bool init_unit_monster(float in_speed);
  void show() { owner()->set_active(true); }
  void hide() { owner()->set_active(false); }
  virtual void onClick() = 0;

 protected:
  // Sets the battle speed; on success hides the popup with its fade, else
  // shows the error notice and leaves it open.
  static void choose(float in_speed);
  void bind_click();

 private:
  ns_unit::unit_ui* make_preview(int32_t in_type, int32_t in_index, float in_x, const char* in_name,
                                 float in_speed) const;

  engine::ref<engine::game_object> unit_obj_transform_;
  engine::ref<engine::button> btn_action_;
  engine::ref<ns_unit::unit_ui> unit_hero_;
  engine::ref<ns_unit::unit_ui> unit_monster_;
};

class item_x2 : public item_abstract {
 public:
  void onClick() override;

 protected:
  void awake() override;
};

class item_x3 : public item_abstract {
 public:
  void onClick() override;

 protected:
  void awake() override;
};

}  // namespace ns_game_speed
