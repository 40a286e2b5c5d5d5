/*
 * Puts a currency or reward picture and an amount on a button. The set_info calls keep one order:
 * place the parts for the button's present size, set the picture, set the text. Pictures come
 * through callbacks in picture_links, and a callback that is not set just yields no picture.
 * btn_type1 adds a touch checker that is made at wake, driven by update and released in
 * on_destroy.
 */
#include "ui/btn_goods.h"

#include "engine/game_object.h"
#include "engine/input.h"
#include "engine/ui_rect_transform.h"
#include "frame/util_mgr.h"
#include "ui/popup_templates.h"
#include "ui/ui_place.h"

namespace {

void request_layout_refresh() {
  if (const auto& refresh = ns_ui::picture_links::instance().layout_refresh) refresh();
}

engine::sprite_ptr goods_pic(int32_t in_goods_type) {
  const auto& lookup = ns_ui::picture_links::instance().goods_pic;
  return lookup ? lookup(in_goods_type) : nullptr;
}

}  // namespace

// --- shared -------------------------------------------------------------------

void btn_goods_base::place_parts() {
  // Zero is the default, so parts placed by a layout keep their own places.
  if (icon_room_ <= 0.0f) return;
  constexpr float EDGE = 6.0f;
  if (engine::image* icon = img_.get())
    ns_ui::pin_in_parent(*icon->owner(), {0.0f, 0.5f}, {EDGE, 0.0f}, {icon_room_, icon_room_});
  if (engine::text* amount = txt_.get()) {
    // The amount over the button right of the icon.
    engine::rect_transform* rect = ns_ui::stretch_over_parent(*amount->owner());
    // With a room of 36, left is 42: the stretched label narrows by 48, 24 on each side, and moves
    // 18 to the right, so it runs from 42 to 6 short of the right edge.
    const float left = EDGE + icon_room_;
    rect->set_size_delta({-(left + EDGE), 0.0f});
    rect->set_anchored_position({(left - EDGE) / 2.0f, 0.0f});
  }
}

bool btn_goods_base::set_info(goods_type in_goods_type, int32_t in_value) {
  if (in_value < 0) return false;
  // Has to come before set_img: it sizes the icon to icon_room_, 50 on a btn_type2 from
  // make_goods_button, and that class's set_img then brings a currency icon to 37.
  place_parts();
  set_img(in_goods_type);
  // The results of set_img and set_text are dropped, so a missing picture or label does not make
  // the call fail.
  set_text(in_value);
  request_layout_refresh();
  return true;
}

bool btn_goods_base::set_img(goods_type in_goods_type) {
  engine::image* icon = img_.get();
  engine::sprite_ptr pic = goods_pic(in_goods_type);
  if (!icon || !pic) return false;
  icon->set_sprite(std::move(pic));
  return true;
}

bool btn_goods_base::set_text(int64_t in_value) {
  engine::text* label = txt_.get();
  if (!label || in_value < 0) return false;
  label->set_text(util_mgr::instance().str_num(in_value));
  return true;
}

// --- btn_type1 ------------------------------------------------------------------

void btn_type1::init() {
  // Lets init be called again: the running checker and its one subscription stay as they are.
  if (touch_checker_) return;
  touch_checker_ = std::make_unique<ns_touch_checker::touch_checker_continuity_ui>(
      owner(), owner(), engine::key_code::mouse0, TOUCH_INTERVAL_START, TOUCH_INTERVAL_NORMAL);
  touch_checker_->event_touch.subscribe(this, &btn_type1::onTouch);
}

void btn_type1::update() {
  if (touch_checker_) touch_checker_->update();
}

void btn_type1::on_destroy() {
  if (touch_checker_) touch_checker_->dispose();
  touch_checker_.reset();
  event_touch.clear();
}

// --- btn_type2 ------------------------------------------------------------------

bool btn_type2::set_img(goods_type in_goods_type) { return set_img_internal(goods_pic(in_goods_type), GOODS_ICON_SIZE); }

bool btn_type2::set_info(const ns_ui::reward_value* in_reward_data) {
  if (in_reward_data == nullptr) return false;
  place_parts();
  set_img(in_reward_data);
  btn_goods_base::set_text(in_reward_data->value);
  return true;
}

bool btn_type2::set_img(const ns_ui::reward_value* in_reward_data) {
  if (in_reward_data == nullptr) return false;
  // For GOODS the reward's index is the currency type; other kinds hand the whole entry to
  // reward_pic.
  if (in_reward_data->type == ns_reward::reward_enum::GOODS)
    return set_img_internal(goods_pic(in_reward_data->index), GOODS_ICON_SIZE);
  const auto& lookup = ns_ui::picture_links::instance().reward_pic;
  return set_img_internal(lookup ? lookup(*in_reward_data) : nullptr, REWARD_ICON_SIZE);
}

bool btn_type2::set_img_internal(engine::sprite_ptr in_sprite, float in_size) {
  engine::image* icon = img_.get();
  if (!icon || !in_sprite) return false;
  icon->set_sprite(std::move(in_sprite));
  if (in_size < 1.0f) return true;
  auto* rect = icon->get_component<engine::rect_transform>();
  // The sprite is already changed here, so this false does not mean that the old picture stayed.
  if (!rect) return false;
  rect->set_size({in_size, in_size});
  return true;
}

// --- building -------------------------------------------------------------------

namespace ns_ui {

void place_goods_parts(engine::game_object& io_button, btn_goods_base& io_goods, float in_icon_room) {
  // Parts the button already has are reused and only missing ones are made, so a template with its
  // own icon or label gets no doubles.
  engine::game_object* icon = io_button.find_child("img_goods");
  if (!icon) icon = add_part(io_button, "img_goods");
  io_goods.set_img_ref(icon->get_or_add_component<engine::image>());
  make_decoration(*icon);
  engine::game_object* label = io_button.find_child("txt");
  if (!label) label = ns_popup::build_text(io_button, "txt");
  // From the icon's side, so a long amount runs away from the icon, never under it.
  auto* amount = label->get_component<engine::text>();
  amount->set_alignment(engine::text_anchor::middle_left);
  io_goods.set_txt_ref(amount);
  make_decoration(*label);
  // The room must be set before place_parts, which returns at once while it is 0.
  io_goods.set_icon_room(in_icon_room);
  io_goods.place_parts();
}

}  // namespace ns_ui
