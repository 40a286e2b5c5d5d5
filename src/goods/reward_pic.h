#pragma once
// The reward pictures: one component per object template under
// "prefab/reward/pic/", at the template's root. The root's button opens the
// reward's overview; "img_slot" is the frame behind the picture. Children
// are named after the fields ("img", "txt", "img_symbol", "img_question",
// "img_card").
#include <memory>
#include <string_view>
#include <utility>

#include "engine/color.h"
#include "engine/component.h"
#include "engine/ref.h"
#include "engine/ui_button.h"
#include "engine/ui_graphic.h"
#include "frame/disposable_game_obj_interface.h"
#include "goods/reward_data.h"
#include "goods/reward_pic_host.h"

namespace ns_reward {

class pic_reward_abstract : public engine::component, public disposable_game_obj_interface {
 public:
  static constexpr std::string_view TAG = "pic_reward_abstract";

  engine::game_object* get_game_obj() override { return owner(); }
  // Stores the reward and the move-button flag; false for a missing reward.
  virtual bool set_info(const std::shared_ptr<reward_full_data>& in_data, bool in_use_value,
                        bool in_use_take_move_btn);
  // A copy of the reward without additional data.
  bool set_info(const reward_data* in_data, bool in_use_value, bool in_use_take_move_btn);
  // Always false, also where the image takes the colour.
  virtual bool set_color(const engine::color& in_color) = 0;
  virtual bool set_material_default() = 0;
  virtual bool set_material_gray() = 0;
  virtual void dispose() { reward_data_.reset(); }

  bool interactable() const;
  void set_interactable(bool in_value);
  void onClick();
  const std::shared_ptr<reward_full_data>& reward() const { return reward_data_; }

 protected:
  virtual void init();
  void awake() override { init(); }
  void on_destroy() override { dispose(); }
  // The child's component; null (with a diagnostics line) when missing.
  template <class T>
  T* child(std::string_view in_name) const;
  static bool set_material(engine::image* in_img, bool in_is_gray);
  // "x{0}" with the amount, shown only with use_value.
  static void set_amount(engine::text* in_txt, int64_t in_value, bool in_use_value);

 private:
  engine::ref<engine::button> btn_;
  engine::ref<engine::image> img_slot_;
  std::shared_ptr<reward_full_data> reward_data_;
  bool is_interactable_reserved_ = true;
  bool use_take_move_btn_ = true;
};

// Fixed art: the free hero pick.
class pic_reward_hero_free final : public pic_reward_abstract {
 public:
  bool set_color(const engine::color&) override { return false; }
  bool set_material_default() override { return false; }
  bool set_material_gray() override { return false; }
};

// Fixed art whose two images grey together (no colour).
class pic_reward_gray_pair : public pic_reward_abstract {
 public:
  bool set_color(const engine::color&) override { return false; }
  bool set_material_default() override { return set_materials(false); }
  bool set_material_gray() override { return set_materials(true); }

 protected:
  pic_reward_gray_pair(const char* in_first, const char* in_second) : first_name_(in_first), second_name_(in_second) {}
  void init() override;

 private:
  bool set_materials(bool in_is_gray);
  const char* first_name_;
  const char* second_name_;
  engine::ref<engine::image> first_;
  engine::ref<engine::image> second_;
};

// The free card pick.
class pic_reward_card_free final : public pic_reward_gray_pair {
 public:
  pic_reward_card_free() : pic_reward_gray_pair("img_card", "img_question") {}
};

// The free equipment pick: the grade symbol of the pick type (which does not grey).
class pic_reward_equipment_free final : public pic_reward_gray_pair {
 public:
  pic_reward_equipment_free() : pic_reward_gray_pair("img", "img_question") {}
  using pic_reward_abstract::set_info;
  bool set_info(const std::shared_ptr<reward_full_data>& in_data, bool in_use_value,
                bool in_use_take_move_btn) override;

 protected:
  void init() override;

 private:
  engine::ref<engine::image> img_symbol_;
};

// A sprite only (hidden items and their random form), or a sprite and the amount
// (soul stones), or the amount on fixed art (one-more tickets and dungeon keys).
class pic_reward_sprite : public pic_reward_abstract {
 public:
  using pic_reward_abstract::set_info;
  bool set_info(const std::shared_ptr<reward_full_data>& in_data, bool in_use_value,
                bool in_use_take_move_btn) override;
  bool set_color(const engine::color& in_color) override;
  bool set_material_default() override { return set_material(img_.get(), false); }
  bool set_material_gray() override { return set_material(img_.get(), true); }

 protected:
  pic_reward_sprite(bool in_sets_sprite, bool in_has_amount)
      : sets_sprite_(in_sets_sprite), has_amount_(in_has_amount) {}
  void init() override;
  // The sprite's (type, index) and whether the amount shows; the normal picture overrides them.
  virtual std::pair<int32_t, int32_t> sprite_key(const reward_full_data& in_data) const {
    return {in_data.type(), in_data.index()};
  }
  virtual bool shows_amount(int32_t) const { return true; }

 private:
  bool sets_sprite_;
  bool has_amount_;
  engine::ref<engine::image> img_;
  engine::ref<engine::text> txt_;
};

// The picture of most kinds: the reward's sprite (a random trophy's drawn
// one) and, for counted kinds, the amount.
class pic_reward_normal final : public pic_reward_sprite {
 public:
  pic_reward_normal() : pic_reward_sprite(true, true) {}

 protected:
  std::pair<int32_t, int32_t> sprite_key(const reward_full_data& in_data) const override;
  bool shows_amount(int32_t in_type) const override;
};

// One class per template, told apart by its reward type.
template <int32_t Type, bool SetsSprite, bool HasAmount>
class pic_reward_sprite_of final : public pic_reward_sprite {
 public:
  pic_reward_sprite_of() : pic_reward_sprite(SetsSprite, HasAmount) {}
};
using pic_reward_equipment_hidden = pic_reward_sprite_of<reward_enum::EQUIPMENT_HIDDEN, true, false>;
using pic_reward_equipment_hidden_random = pic_reward_sprite_of<reward_enum::EQUIPMENT_HIDDEN_RANDOM, true, false>;
using pic_reward_soul_stone = pic_reward_sprite_of<reward_enum::SOUL_STONE, true, true>;
using pic_reward_gache_one_more = pic_reward_sprite_of<reward_enum::REWARD_GACHA_ONE_MORE, false, true>;

// A recipe: the picture of the recipe's reward inside itself, behind the symbol.
class pic_reward_obj_make final : public pic_reward_abstract {
 public:
  using pic_reward_abstract::set_info;
  bool set_info(const std::shared_ptr<reward_full_data>& in_data, bool in_use_value,
                bool in_use_take_move_btn) override;
  bool set_color(const engine::color& in_color) override;
  bool set_material_default() override { return set_materials(false); }
  bool set_material_gray() override { return set_materials(true); }
  void dispose() override;
  pic_reward_abstract* nested() const { return pic_.pic(); }

 protected:
  void init() override;

 private:
  bool set_materials(bool in_is_gray);
  engine::ref<engine::image> img_symbol_;
  pic_host pic_;
  bool is_reserved_material_default_ = true;
};

}  // namespace ns_reward
