#pragma once
// Portraits of units: heroes (with the party or joker mark and stars),
// soldiers (with a lock and the portrait of the hero they serve) and
// monsters. See pic_abstract.h for the reserve-until-wake rule.
#include <cstdint>
#include <optional>

#include "frame/battle_enums.h"
#include "frame/shared_enums.h"
#include "ui/pic_abstract.h"
#include "ui/star_list.h"

namespace ns_pic {

using team_type = ns_team::team_enum::team_type;

class pic_hero : public pic_abstract {
 public:
  void set_img_equip(engine::image* in_img, bool in_use_equip) {
    img_equip_ = in_img;
    use_equip_ = in_use_equip;
  }
  void set_star_list(star_list* in_star, bool in_use_star) {
    star_ = in_star;
    use_star_ = in_use_star;
  }

  // Portrait, level, mark, name and stars; false for the hero -1.
  bool set_info(hero_index in_hero_index, int in_lv, team_type in_team);
  bool set_pic(hero_index in_hero_index);
  bool set_lv(int in_lv);
  // The party mark when the hero stands in the current party of the scene
  // whose party applies now, else the joker mark when in a joker slot, else hidden.
  bool set_equip(hero_index in_hero_index, team_type in_team);
  bool set_equip_party();
  bool set_equip_joker();
  bool reset_equip();
  bool set_equip_internal(engine::sprite_ptr in_sprite);
  bool set_name(hero_index in_hero_index);
  // The owned hero's stars; false, stars unchanged, when the side lacks the hero.
  bool set_star(hero_index in_hero_index, team_type in_team);
  bool reset_star();

  bool reset() override;
  bool set_info_reserved() override;

 private:
  engine::ref<engine::image> img_equip_;
  bool use_equip_ = true;
  engine::ref<star_list> star_;
  bool use_star_ = true;
  hero_index hero_index_reserved_ = hero_index::NONE;
  int lv_reserved_ = -1;
  team_type team_reserved_ = team_type::NONE;
};

class pic_soldier : public pic_abstract {
 public:
  void set_img_lock(engine::image* in_img) { img_lock_ = in_img; }
  void set_img_pic_hero(engine::image* in_img, bool in_use_hero_pic) {
    img_pic_hero_ = in_img;
    use_hero_pic_ = in_use_hero_pic;
  }

  // An owned soldier; false for a missing record.
  bool set_info(const ns_ui::soldier_record* in_soldier_info);
  // A table soldier, not owned: no lock, no hero portrait.
  bool set_info(int32_t in_soldier_index, int in_lv);
  // The side's owned soldier at the inventory index; false when negative or missing.
  bool set_info(int32_t in_inventory_index, team_type in_team);
  bool set_pic(int32_t in_soldier_index);
  bool set_lv(int in_lv);
  bool set_name(int32_t in_soldier_index);
  bool set_lock(bool in_is_lock);
  // The hero the soldier serves in the scene whose party applies now.
  bool set_pic_hero(team_type in_team, int32_t in_inventory_index);
  hero_index get_equipped_hero_index(team_type in_team, int32_t in_inventory_index) const;
  int32_t soldier_index() const { return soldier_index_; }

  bool reset() override;
  bool set_info_reserved() override;

 private:
  engine::ref<engine::image> img_lock_;
  engine::ref<engine::image> img_pic_hero_;
  bool use_hero_pic_ = true;
  int32_t soldier_index_ = -1;
  int32_t soldier_index_reserved_ = -1;
  int lv_reserved_ = -1;
  std::optional<ns_ui::soldier_record> soldier_info_reserved_;
};

class pic_monster : public pic_abstract {
 public:
  bool set_info(int32_t in_monster_index, int in_lv);
  bool set_pic(int32_t in_monster_index);
  bool set_lv(int in_lv);
  bool set_name(int32_t in_monster_index);

  bool set_info_reserved() override;

 private:
  int32_t monster_index_reserved_ = -1;
  int lv_reserved_ = -1;
};

}  // namespace ns_pic
