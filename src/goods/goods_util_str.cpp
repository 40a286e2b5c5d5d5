/*
 * Turns currencies and costs into sprites and display texts. The calls that take a currency type
 * alone work from fixed cases and lay the amount out with COST_FORMAT. The calls that take a type
 * and an index read the held amount from goods_mgr and the name from the reward texts, then both
 * end in str_have. Texts are built by filling numbered placeholders in a copy of a format, and an
 * unsupported kind gives an empty string or a null sprite.
 */
#include "goods/goods_util_str.h"

#include "frame/lang_mgr.h"
#include "frame/sprite_name_common.h"
#include "frame/util_mgr.h"
#include "goods/goods_mgr.h"
#include "goods/reward_util_str.h"
#include "goods/text_fill.h"
#include "ui/picture_links.h"

namespace ns_goods {
namespace {

using ns_atlas::sprite_name_common;

// Key stones are left out on purpose: str_cost admits them separately because their name goes in
// front of the amount.
bool is_currency(int32_t in_goods_type) {
  return in_goods_type == goods_enum::GOLD || in_goods_type == goods_enum::STAR_STONE ||
         in_goods_type == goods_enum::RUBY;
}

}  // namespace

engine::sprite_ptr util_str::get_goods_pic(int32_t in_goods_type) const {
  const auto& pic = ns_ui::picture_links::instance().goods_pic;
  // The link is tested before it is called, so a picture link that was not filled in gives null.
  return pic ? pic(in_goods_type) : nullptr;
}

engine::sprite_ptr util_str::get_goods_reward_pic(int32_t in_goods_type) const {
  switch (in_goods_type) {
    case goods_enum::GOLD: return ns_ui::common_sprite(sprite_name_common::REWARD_GOLD);
    case goods_enum::STAR_STONE: return ns_ui::common_sprite(sprite_name_common::REWARD_STAR_STONE);
    case goods_enum::RUBY: return ns_ui::common_sprite(sprite_name_common::REWARD_RUBY);
    case goods_enum::KEY_STONE: return ns_ui::common_sprite(sprite_name_common::REWARD_KEY_STONE);
    default: return nullptr;
  }
}

std::string util_str::str_goods(int32_t in_goods_type) const {
  switch (in_goods_type) {
    case goods_enum::GOLD: return lang_mgr::instance().get_text("GOLD");
    case goods_enum::STAR_STONE: return lang_mgr::instance().get_text("STAR_STONE");
    case goods_enum::RUBY: return lang_mgr::instance().get_text("RUBY");
    case goods_enum::KEY_STONE: return lang_mgr::instance().get_text("KEY_STONE");
    default: return {};
  }
}

std::string util_str::str_cost(int32_t in_goods_type, int64_t in_cost, bool in_add_name) const {
  const bool is_key_stone = in_goods_type == goods_enum::KEY_STONE;
  if (!is_currency(in_goods_type) && !is_key_stone) return {};
  const std::string name = in_add_name ? str_goods(in_goods_type) : std::string();
  std::string text = COST_FORMAT;
  // Last placeholder first, so a name holding "{1}" is not filled in again.
  fill_text(text, "{2}", is_key_stone ? std::string() : name);
  // For a cost of 5, a currency puts its name in {2}, behind the 5, while a key stone leaves {2}
  // empty and puts "name x" in {0}, before the 5. Without in_add_name both name places are filled
  // with nothing.
  fill_text(text, "{1}", util_mgr::instance().str_num(in_cost));
  fill_text(text, "{0}", is_key_stone && in_add_name ? filled_text("{0} x", name) : std::string());
  return text;
}

std::string util_str::str_have(const std::string& in_format, const std::string& in_name, int64_t in_held,
                               int64_t in_need) const {
  const util_mgr& util = util_mgr::instance();
  std::string held = util.str_num(in_held);
  // The colour marks a strict shortage: 3 held of 5 needed is coloured, 5 of 5 is not.
  if (in_held < in_need) held = util.str_color(held, SHORT_COLOR);
  std::string text = in_format;
  fill_text(text, "{2}", util.str_num(in_need));
  fill_text(text, "{1}", held);
  // The name goes in last here too, so a "{1}" or "{2}" inside it stays plain text.
  fill_text(text, "{0}", in_name);
  return text;
}

std::string util_str::str_goods(int32_t in_type, int32_t in_index, int64_t in_need) const {
  const int64_t held = goods_mgr::instance().get_value(in_type, in_index);
  // A negative count stands for nothing to show, while 0 is a real count: 0 held of 5 gives the
  // name followed by (0/5), with the 0 coloured.
  if (held < 0) return {};
  const std::string name = ns_reward::util_str().str_reward(in_type, in_index, in_need, false, true);
  return str_have(HAVE_FORMAT, name, held, in_need);
}

std::string util_str::str_cost(int32_t in_type, int32_t in_index, int32_t in_value, bool in_new_line) const {
  // A cost of 0 passes and gets a text; a negative one does not.
  if (in_type == ns_reward::reward_enum::NONE || in_value < 0) return {};
  const std::string name = ns_reward::util_str().str_reward(in_type, in_index, in_value, false, true);
  if (name.empty()) return {};
  return str_have(in_new_line ? HAVE_FORMAT_LINE : HAVE_FORMAT, name, goods_mgr::instance().get_value(in_type, in_index),
                  in_value);
}

}  // namespace ns_goods
