#include "goods/upgrade_ingredient_mgr.h"

#include <array>

#include "frame/atlas_mgr.h"
#include "frame/lang_mgr.h"
#include "frame/sprite_name_common.h"
#include "frame/util_mgr.h"
#include "goods/text_fill.h"

namespace ns_upgrade_ingredient {

namespace {
bool is_kind(int32_t in_index) { return in_index >= upgrade_ingredient_enum::C && in_index < upgrade_ingredient_enum::END; }
}  // namespace

upgrade_ingredient_mgr& upgrade_ingredient_mgr::instance() {
  static upgrade_ingredient_mgr mgr;
  return mgr;
}

bool upgrade_ingredient_mgr::dispatch_refresh(int32_t in_index) {
  return event_refresh.dispatch(static_cast<upgrade_ingredient_enum::index>(in_index));
}

engine::sprite_ptr upgrade_ingredient_mgr::get_pic(int32_t in_index) const {
  static constexpr std::array<std::string_view, 3> NAMES = {ns_atlas::sprite_name_common::UPGRADE_INGREDINET_C,
                                                            ns_atlas::sprite_name_common::UPGRADE_INGREDINET_B,
                                                            ns_atlas::sprite_name_common::UPGRADE_INGREDINET_A};
  if (!is_kind(in_index)) return nullptr;
  return ns_atlas::atlas_mgr::instance().get_sprite(ns_atlas::atlas_enum::COMMON, NAMES[in_index]);
}

std::string upgrade_ingredient_mgr::str_name(int32_t in_index) const {
  static constexpr std::array<const char*, 3> KEYS = {"UPGRADE_INGREDIENT_C", "UPGRADE_INGREDIENT_B",
                                                      "UPGRADE_INGREDIENT_A"};
  if (!is_kind(in_index)) return {};
  return lang_mgr::instance().get_text(KEYS[in_index]);
}

std::string upgrade_ingredient_mgr::str_name(int32_t in_index, int32_t in_count) const {
  if (in_index == upgrade_ingredient_enum::NONE || in_count < 1) return {};
  std::string str = "{0} x{1}";
  ns_goods::fill_text(str, "{0}", str_name(in_index));
  ns_goods::fill_text(str, "{1}", util_mgr::instance().str_num(in_count));
  return str;
}

}  // namespace ns_upgrade_ingredient
