/*
 * Builds the display texts of soldiers from language keys, row names and the text helpers of the
 * hero, stat and unit managers. Texts with several parts are patterns whose markers are filled by
 * position. An unknown kind, a null row or soldier, or a slot out of range gives an empty string,
 * so callers need no check before asking.
 */
#include "heroes/soldier_texts.h"

#include <algorithm>

#include "frame/lang_mgr.h"
#include "frame/util_mgr.h"
#include "goods/text_fill.h"
#include "heroes/hero_mgr.h"
#include "heroes/soldier_data.h"
#include "heroes/soldier_equip_enum.h"
#include "heroes/soldier_info.h"
#include "heroes/soldier_local_data.h"
#include "units/stat_mgr.h"
#include "units/unit_mgr.h"

namespace ns_unit::soldier {

namespace {

std::string text_of(const char* in_key) { return lang_mgr::instance().get_text(in_key); }

// Each "{n}" of the pattern in turn.
std::string fill(std::string in_pattern, std::initializer_list<std::string> in_values) {
  int32_t at = 0;
  // The values go into the same string from {0} upwards, so a value must not contain a later
  // marker itself.
  for (const std::string& value : in_values) ns_goods::fill_text(in_pattern, "{" + std::to_string(at++) + "}", value);
  return in_pattern;
}

std::string keyed(int32_t in_type, const char* in_normal, const char* in_special) {
  if (in_type == soldier_enum::NORMAL) return text_of(in_normal);
  if (in_type == soldier_enum::SPECIAL) return text_of(in_special);
  // A type other than these two gives an empty text without a language lookup.
  return {};
}

std::shared_ptr<soldier_data> row_of(int32_t in_index) { return local_data::instance().get_data_using_index(in_index); }

}  // namespace

// The temporary shared_ptr lives until the end of the full expression, so the raw pointer stays
// valid throughout the inner call.
std::string util_str::str_name(int32_t in_soldier_index) const { return str_name(row_of(in_soldier_index).get()); }

std::string util_str::str_name(const soldier_data* in_row) const { return in_row ? in_row->name() : std::string(); }

std::string util_str::str_name_with_lv(const soldier_data* in_row, int32_t in_lv) const {
  if (in_row == nullptr) return {};
  // A level below 1 means that no level is to be shown, so the name stands alone.
  if (in_lv < 1) return in_row->name();
  // The level is first filled into the translated LV text, and the result then follows the name.
  return fill("{0} {1}", {in_row->name(), ns_goods::filled_text(text_of("LV"), std::to_string(in_lv))});
}

std::string util_str::str_type(int32_t in_type) const { return keyed(in_type, "SOLDIER_NORMAL", "SOLDIER_SPECIAL"); }

std::string util_str::str_type_brief(int32_t in_type) const {
  return keyed(in_type, "SOLDIER_NORMAL_BRIEF", "SOLDIER_SPECIAL_BRIEF");
}

std::string util_str::str_type_using_slot(int32_t in_slot_index) const {
  if (in_slot_index < 0 || in_slot_index >= ns_soldier_equip::soldier_equip_enum::MAX_SLOT_COUNT) return {};
  // One slot is reserved for SPECIAL soldiers; the other slots in range count as NORMAL.
  const bool special = in_slot_index == ns_soldier_equip::soldier_equip_enum::SPECIAL_SLOT;
  return str_type(special ? soldier_enum::SPECIAL : soldier_enum::NORMAL);
}

std::string util_str::str_sub_type(int32_t in_sub_type) const {
  // Soldier sub types are named by the hero type texts, so the two sets of numbers have to stay in
  // step.
  return ns_unit::hero::hero_mgr::instance().str_type(in_sub_type);
}

std::string util_str::str_type_detail(const soldier_data* in_row, bool in_is_include_type) const {
  // Position and range come from the base stat, so a row without one gives no text at all, not a
  // partial one.
  if (in_row == nullptr || in_row->base_stat() == nullptr) return {};
  const ns_unit::stat_mgr& stats = ns_unit::stat_mgr::instance();
  const std::string pos = stats.str_pos_type(static_cast<int32_t>(in_row->base_stat()->pos_type));
  const std::string range = stats.str_range(static_cast<int32_t>(in_row->base_stat()->range_type));
  const std::string sub_type = str_sub_type(static_cast<int32_t>(in_row->sub_type()));
  if (!in_is_include_type) return fill("{0} / {1} / {2}", {pos, range, sub_type});
  // The type goes last and in its brief form, so the first three parts read the same with or
  // without it.
  return fill("{0} / {1} / {2} / {3}", {pos, range, sub_type, str_type_brief(in_row->type())});
}

std::string util_str::str_lv_info(int32_t in_soldier_index, int32_t in_lv, int32_t in_max_lv,
                                  int32_t in_transcedence_lv) const {
  const auto row = row_of(in_soldier_index);
  if (row == nullptr) return {};
  const util_mgr& util = util_mgr::instance();
  // Both numbers are shown as at least 1, so level 0 with a maximum of 30 appears as level 1 of
  // 30. The colour wraps level and maximum together, which leaves the transcendence part free to
  // have its own.
  const std::string lv = util.str_color(fill("{0}({1})", {ns_unit::unit_mgr::str_lv2(std::max(in_lv, 1)),
                                                          ns_unit::unit_mgr::str_max_lv(std::max(in_max_lv, 1))}),
                                        COLOR_LV);
  // For a kind that cannot transcend, in_transcedence_lv is ignored and the text ends after the
  // level.
  if (!row->is_transcedence_enable()) return lv;
  return fill("{0} / {1}",
              {lv, util.str_color(ns_unit::unit_mgr::str_transcedence_lv(in_transcedence_lv), COLOR_TRANSCEDENCE)});
}

std::string util_str::str_lv_info(const soldier_info* in_soldier) const {
  if (in_soldier == nullptr) return {};
  // Only the numbers come from the soldier; the row is looked up again by its kind, so both
  // overloads give the same text for the same values.
  return str_lv_info(in_soldier->soldier_index(), in_soldier->lv(), in_soldier->lv_max(), in_soldier->transcedence());
}

}  // namespace ns_unit::soldier
