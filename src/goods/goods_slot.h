#pragma once
// The goods slots: a reward's picture with an amount (slot: red when short),
// a range (slot2) or a held/needed pair (slot3). Children "img_pic" and
// "txt_value", and where the template has one "txt_name", which names the
// reward so each slot says what it holds; a tap opens the reward's overview.
#include <cstdint>
#include <string_view>

#include "engine/color.h"
#include "engine/component.h"
#include "engine/ref.h"
#include "engine/ui_graphic.h"
#include "ui/pic_enums.h"

namespace ns_goods {

class slot_abstract : public engine::component {
 public:
  static constexpr std::string_view TAG = "goods.slot_abstract";
  static constexpr const char* SHORT_COLOR = "#FF0000";

  engine::game_object* get_game_obj() const { return owner(); }
  // Each refuses type -1 or an index below 0 (nothing changes).
  bool set_info(int32_t in_type, int32_t in_index, int64_t in_value);
  bool set_info(int32_t in_type, int32_t in_index, int64_t in_value, bool in_is_mine);
  bool set_info(int32_t in_type, int32_t in_index, int64_t in_min, int64_t in_max);
  bool set_info_internal(int32_t in_type, int32_t in_index);
  bool set_pic();
  void set_value(std::string_view in_text);
  void set_text_color(const engine::color& in_color);
  void onClick();

  int32_t type() const { return type_; }
  int32_t index() const { return index_; }

 protected:
  virtual void init();
  // The base forms show nothing.
  virtual bool set_value(int64_t) { return false; }
  virtual bool set_value(int64_t, bool) { return false; }
  virtual bool set_value(int64_t, int64_t) { return false; }
  void awake() override { init(); }
  // The held amount of the slot's reward.
  int64_t held() const;
  engine::text* txt_value() const { return txt_value_.get(); }

 private:
  bool store(int32_t in_type, int32_t in_index);

  engine::ref<engine::image> img_pic_;
  engine::ref<engine::text> txt_value_;
  engine::ref<engine::text> txt_name_;
  int32_t type_ = ns_reward::reward_enum::NONE;
  int32_t index_ = -1;
};

// The amount; red when the player holds less, unless it is the player's own.
class slot final : public slot_abstract {
 protected:
  using slot_abstract::set_value;
  bool set_value(int64_t in_value, bool in_is_mine) override;
};

// The amount, or "min~max".
class slot2 final : public slot_abstract {
 protected:
  using slot_abstract::set_value;
  bool set_value(int64_t in_value) override;
  bool set_value(int64_t in_min, int64_t in_max) override;
};

// "held/needed", the held part red when short.
class slot3 final : public slot_abstract {
 protected:
  using slot_abstract::set_value;
  bool set_value(int64_t in_value) override;
};

}  // namespace ns_goods
