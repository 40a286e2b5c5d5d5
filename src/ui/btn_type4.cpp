/*
 * Fills the goods button through lookups registered in picture_links, each of which may be empty.
 * Both set_info forms check their arguments before touching anything, then set icon and cost
 * independently and ask for a layout refresh. Price and key counts both reach the label through
 * set_cost_internal.
 */
#include "ui/btn_type4.h"

#include "frame/util_mgr.h"

namespace {

void request_layout_refresh() {
  if (const auto& refresh = ns_ui::picture_links::instance().layout_refresh) refresh();
}

}  // namespace

bool btn_type4::set_info(goods_type in_goods_type, int32_t in_value) {
  if (in_value < 0) return false;
  // The results of both setters are dropped: true from here means the arguments were accepted, not
  // that an icon and a label were there to change.
  set_goods(in_goods_type);
  set_cost(in_value);
  request_layout_refresh();
  return true;
}

bool btn_type4::set_info(key_index in_key_index, int32_t in_need_count) {
  if (in_key_index == ns_reward_box_key::reward_box_key_enum::NONE || in_need_count < 0) return false;
  const auto& links = ns_ui::picture_links::instance();
  // Without a picture lookup the null sprite is refused, and the previous icon stays.
  set_goods_internal(links.reward_box_key_pic ? links.reward_box_key_pic(in_key_index) : nullptr);
  // Without a count lookup the owned count is taken as 0, so a need of 5 reads "0/5".
  set_count(links.reward_box_key_count ? links.reward_box_key_count(in_key_index) : 0, in_need_count);
  request_layout_refresh();
  return true;
}

bool btn_type4::set_goods(goods_type in_goods_type) {
  const auto& lookup = ns_ui::picture_links::instance().goods_pic;
  return set_goods_internal(lookup ? lookup(in_goods_type) : nullptr);
}

bool btn_type4::set_goods_internal(engine::sprite_ptr in_sprite) {
  engine::image* icon = img_goods_.get();
  if (!icon || !in_sprite) return false;
  icon->set_sprite(std::move(in_sprite));
  return true;
}

bool btn_type4::set_cost(int32_t in_cost) {
  if (in_cost < 0) return false;
  return set_cost_internal(util_mgr::instance().str_num(in_cost));
}

bool btn_type4::set_count(int32_t in_have_count, int32_t in_need_count) {
  const util_mgr& util = util_mgr::instance();
  std::string have = util.str_num(in_have_count < 0 ? 0 : in_have_count);
  // Only the owned part is coloured: 3 of 5 colours the "3" and leaves "/5" plain, while 5 of 5 is
  // all plain. The raw count is compared, so -1 of 0 still counts as short and shows a coloured
  // "0".
  if (in_have_count < in_need_count) have = util.str_color(have, SHORT_COLOR);
  return set_cost_internal(have + "/" + util.str_num(in_need_count));
}

bool btn_type4::set_cost_internal(std::string_view in_str) {
  engine::text* label = txt_cost_.get();
  if (!label) return false;
  label->set_text(in_str);
  return true;
}

std::string btn_type4::text() const {
  const engine::text* title = txt_title_.get();
  return title ? title->get_text() : std::string();
}

void btn_type4::set_text(std::string_view in_str) {
  if (engine::text* title = txt_title_.get()) title->set_text(in_str);
}
