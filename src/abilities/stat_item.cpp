/*
 * Fills the text and icon components of a stat row, with every formatted string coming from
 * stat_format_links. The widget references are set from outside and may be empty, in which case
 * the setter concerned returns false and does nothing. The set_info variants write icon, name and
 * value in turn, and the diff row then shows or hides its extra text.
 */
#include "abilities/stat_item.h"

#include <cmath>
#include <string>

#include "abilities/stat_format_links.h"
#include "engine/game_object.h"
#include "frame/util_mgr.h"

namespace ns_stat {

namespace {

// Differences strictly smaller than this in magnitude count as none, so 0.0005 and -0.0005 are
// both hidden.
constexpr float DIFF_MIN = 0.001f;

std::string str_value(int32_t in_stat_index, float in_value, bool in_sec, bool in_percent) {
  const auto& f = stat_format_links::instance().str_stat;
  return f ? f(in_stat_index, in_value, false, in_sec, in_percent) : std::string();
}

// Lets callers pass an unset text reference: the false result is the only effect.
bool set_text(engine::text* in_txt, std::string_view in_str) {
  if (!in_txt) return false;
  in_txt->set_text(in_str);
  return true;
}

}  // namespace

bool stat_item_base::set_symbol(int32_t in_stat_index) { return symbol_ && symbol_->set_info(in_stat_index); }

bool stat_item_base::set_name(int32_t in_stat_index) {
  const auto& f = stat_format_links::instance().str_name;
  return set_text(txt_name_.get(), f ? f(in_stat_index) : std::string());
}

bool stat_item_base::set_value(int32_t in_stat_index, float in_value, bool in_sec, bool in_percent) {
  return set_text(txt_value_.get(), str_value(in_stat_index, in_value, in_sec, in_percent));
}

bool stat_item_base::set_text_value(std::string_view in_str) { return set_text(txt_value_.get(), in_str); }

bool stat_item_base::set_info_hidden_base(int32_t in_stat_index) {
  if (in_stat_index < 0) return false;
  set_symbol(in_stat_index);
  set_name(in_stat_index);
  return set_text_value("???");
}

// The result reports the value text alone; a missing icon or name text does not make the call
// fail.
bool stat_item::set_info(int32_t in_stat_index, float in_value, bool in_sec, bool in_percent) {
  if (in_stat_index < 0) return false;
  set_symbol(in_stat_index);
  set_name(in_stat_index);
  return set_value(in_stat_index, in_value, in_sec, in_percent);
}

bool stat_item::set_info(int32_t in_stat_index, const ns_stat_detail::unit_stat_view* in_unit_stat, bool in_sec,
                         bool in_percent) {
  // The upper bound matters here because the index goes straight into value_for_viewing.
  if (!in_unit_stat || in_stat_index < 0 || in_stat_index >= ns_unit::stat_enum::END) return false;
  return set_info(in_stat_index, in_unit_stat->value_for_viewing[static_cast<size_t>(in_stat_index)], in_sec,
                  in_percent);
}

std::string stat_item_diff::str_diff(int32_t in_stat_index, float in_diff_value, bool in_sec, bool in_percent) {
  // Only the plus is added here; for a negative value the sign has to come from the formatted
  // number.
  const std::string sign = in_diff_value > 0.0f ? "+" : "";
  const auto& color = stat_format_links::instance().str_diff_color;
  const std::string str_color = color ? color(in_stat_index, in_diff_value, in_sec) : std::string();
  const std::string body = "(" + sign + str_value(in_stat_index, in_diff_value, in_sec, in_percent) + ")";
  return util_mgr::instance().str_color(body, str_color);
}

bool stat_item_diff::set_diff(int32_t in_stat_index, float in_diff_value, bool in_sec, bool in_percent) {
  if (in_stat_index < 0 || !txt_diff_) return false;
  // A NaN difference fails this test and is shown, as the rule says.
  if (std::fabs(in_diff_value) < DIFF_MIN) {
    // The text's whole game object is switched off, so the old string can stay in it unseen.
    txt_diff_->owner()->set_active(false);
    return true;
  }
  txt_diff_->set_text(str_diff(in_stat_index, in_diff_value, in_sec, in_percent));
  // An earlier call may have hidden the object, so it must be switched on again when a row is
  // reused.
  txt_diff_->owner()->set_active(true);
  return true;
}

bool stat_item_diff::set_info_using_diff(int32_t in_stat_index, float in_value, float in_diff_value, bool in_sec,
                                         bool in_percent) {
  if (in_stat_index < 0) return false;
  set_symbol(in_stat_index);
  set_name(in_stat_index);
  set_value(in_stat_index, in_value, in_sec, in_percent);
  // The result is that of the difference step: without a difference text it is false, although
  // icon, name and value were already written.
  return set_diff(in_stat_index, in_diff_value, in_sec, in_percent);
}

bool stat_item_diff::set_info(int32_t in_stat_index, float in_current_value, float in_next_value, bool in_sec,
                              bool in_percent) {
  // A current value of 10 and a next value of 12.5 show 12.5 with a difference of 2.5; a drop
  // gives a negative difference.
  return set_info_using_diff(in_stat_index, in_next_value, in_next_value - in_current_value, in_sec, in_percent);
}

bool stat_item_diff::set_info_hidden(int32_t in_stat_index) {
  if (!set_info_hidden_base(in_stat_index)) return false;
  if (txt_diff_) txt_diff_->owner()->set_active(false);
  return true;
}

}  // namespace ns_stat
