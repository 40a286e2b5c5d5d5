/*
 * Builds the rules text of the chemistry help popup and wires up its widgets. str_desc joins fixed
 * language keys with lines from the three str_help functions, which take their numbers from
 * util_calc and the chemistry_enum constants, so a changed score or ratio shows up in the text.
 * build_chemistry_help creates the named widgets and adds the component last; init finds those
 * widgets by the same names, so a rename has to be made in both places.
 */
#include "abilities/chemistry_help.h"

#include <cmath>

#include "abilities/chemistry_util_calc.h"
#include "abilities/util_str.h"
#include "engine/game_object.h"
#include "frame/lang_enum.h"
#include "frame/lang_mgr.h"
#include "frame/util_mgr.h"
#include "ui/popup_place.h"
#include "ui/popup_templates.h"
#include "ui/popup_widgets.h"
#include "ui/tutorial_mgr.h"

namespace ns_chemistry {

namespace {

using ce = chemistry_enum;

std::string text(std::string_view in_key) { return lang_mgr::instance().get_text(in_key); }

// The key's text with "{0}", "{1}", "{2}" replaced by the values.
std::string fill(std::string_view in_key, std::string_view a, std::string_view b = {}, std::string_view c = {}) {
  std::string out = text(in_key);
  const std::string_view values[] = {a, b, c};
  // The passes run in order over the same string, so a value that itself contains "{1}" or "{2}"
  // would be expanded by a later pass. Values left out are empty and erase their placeholder.
  for (int i = 0; i < 3; ++i) ns_ability::util_str::replace_all(out, "{" + std::to_string(i) + "}", values[i]);
  return out;
}

// Appended, not prefixed: GCC's inliner misreads a string inserted at 0.
std::string signed_number(int32_t in_value) {
  // Zero counts as positive and gives "+0"; a negative number brings its own minus from to_string.
  std::string out = in_value >= 0 ? "+" : "";
  return out += std::to_string(in_value);
}

// A ratio as a signed percentage number: "+" when not negative, one decimal.
std::string signed_percent(float in_ratio) {
  // The sign is chosen after the cut to one decimal. A tiny negative ratio can become -0.0f, which
  // passes the >= 0 test and gets "+"; swapping it for plain zero below keeps a second sign out of
  // the text.
  const float percent = util_mgr::instance().convert_decimal_point(in_ratio * 100.0f, 1);
  std::string out = percent >= 0.0f ? "+" : "";
  return out += ns_ability::util_str::str_float(percent == 0.0f ? 0.0f : percent);
}

}  // namespace

std::string chemistry_help::str_help_line(ce::line_type in_type) {
  const int32_t score = util_calc::get_line_score(in_type);
  switch (in_type) {
    case ce::line_type::SUPER: return fill("CHEMISTRY_HELP_2", signed_number(score));
    case ce::line_type::NORMAL: return fill("CHEMISTRY_HELP_3", signed_number(score));
    // The bad score is negative, so to_string already writes the sign: -100 gives "-100".
    case ce::line_type::BAD: return fill("CHEMISTRY_HELP_4", std::to_string(score));
    default: return {};
  }
}

std::string chemistry_help::str_help_slot(ce::slot_buff_type in_type) {
  const char* key = in_type == ce::slot_buff_type::SUPER    ? "CHEMISTRY_HELP_6"
                    : in_type == ce::slot_buff_type::NORMAL ? "CHEMISTRY_HELP_7"
                    : in_type == ce::slot_buff_type::BAD    ? "CHEMISTRY_HELP_8"
                                                            : nullptr;
  // NONE and values outside the enum have no key and give an empty string.
  if (!key) return {};
  // NORMAL and BAD share the start 0: NORMAL begins there and BAD is everything below it. SUPER
  // passes 100.
  const int32_t start = in_type == ce::slot_buff_type::SUPER ? ce::SLOT_BUFF_SUPER_START : ce::SLOT_BUFF_NORMAL_START;
  return fill(key, std::to_string(util_calc::get_slot_score(in_type)),
              signed_percent(util_calc::get_slot_buff(in_type)), std::to_string(start));
}

std::string chemistry_help::str_help_team_buff(ce::team_buff_type in_type) {
  // Indexed by the enum's value, so the order must follow TYPE_1 = 0 to TYPE_5 = 4. Another type
  // needs an entry here and a wider bound in the check below.
  static constexpr int32_t STARTS[] = {ce::TEAM_BUFF_TYPE_1_START, ce::TEAM_BUFF_TYPE_2_START,
                                       ce::TEAM_BUFF_TYPE_3_START, ce::TEAM_BUFF_TYPE_4_START,
                                       ce::TEAM_BUFF_TYPE_5_START};
  const int i = static_cast<int>(in_type);
  if (i < 0 || i > 4) return {};
  // Filled in two steps: the ratio phrase is formatted first and then goes into the outer text as
  // its second value. TYPE_4 gives start 80 and "+5" from 0.05.
  const std::string ratio = fill("CHEMISTRY_TEAM_BUFF_HELP", signed_percent(util_calc::get_team_buff(in_type)));
  return fill("CHEMISTRY_HELP_10", std::to_string(STARTS[i]), ratio);
}

std::string chemistry_help::str_desc(int in_lang_type) {
  // The order is the reading order, best case first within each part. The loop below relies on
  // there being sixteen pieces, with the slot part starting at index 4 and the team part at index
  // 8.
  const std::string pieces[] = {
      text("CHEMISTRY_HELP_1"),
      str_help_line(ce::line_type::SUPER),
      str_help_line(ce::line_type::NORMAL),
      str_help_line(ce::line_type::BAD),
      text("CHEMISTRY_HELP_5"),
      str_help_slot(ce::slot_buff_type::SUPER),
      str_help_slot(ce::slot_buff_type::NORMAL),
      str_help_slot(ce::slot_buff_type::BAD),
      text("CHEMISTRY_HELP_9"),
      str_help_team_buff(ce::team_buff_type::TYPE_5),
      str_help_team_buff(ce::team_buff_type::TYPE_4),
      str_help_team_buff(ce::team_buff_type::TYPE_3),
      str_help_team_buff(ce::team_buff_type::TYPE_2),
      str_help_team_buff(ce::team_buff_type::TYPE_1),
      text("CHEMISTRY_HELP_12"),
      text("CHEMISTRY_HELP_13"),
  };
  // Korean reads better with the line, slot and team parts set apart.
  const bool is_kr = in_lang_type == lang_enum::KR;
  std::string out;
  for (int i = 0; i < 16; ++i) {
    // Sixteen pieces need fifteen separators; Korean doubles two of them, which makes seventeen
    // line breaks.
    if (i > 0) out += (is_kr && (i == 4 || i == 8)) ? "\n\n" : "\n";
    out += pieces[i];
  }
  return out;
}

bool chemistry_help::set_desc() {
  return ns_popup::set_text_if(txt_desc_.get(), str_desc(lang_mgr::instance().current_lang_type()));
}

void chemistry_help::init() {
  txt_desc_ = ns_popup::find_widget<engine::text>(owner(), "txt_desc", TAG);
  if (auto* btn = ns_popup::find_widget<engine::button>(owner(), "btn_close", TAG))
    btn->add_on_click([this] { onCloseClick(); });
  set_desc();
}

void chemistry_help::onCloseClick() {
  // When did_click() returns true, neither the tutorial step nor the closing happens.
  if (did_click()) return;
  ns_tutorial::tutorial_mgr::instance().next_step_if_playing({ns_tutorial::tutorial_enum::CHEMISTRY});
  popup::onCloseClick();
}

void build_chemistry_help(engine::game_object& in_root) {
  // The help runs to sixteen lines (eighteen in Korean): its text takes the
  // panel's height above the close button's row, and shrinks to fit there.
  constexpr float EDGE = 20.0f;
  constexpr float BUTTON_ROW = 64.0f;
  ns_popup::build_popup_root(in_root);
  engine::game_object* desc = ns_popup::build_text(in_root, "txt_desc");
  ns_popup::place_on_panel(*desc, EDGE, EDGE,
                           {ns_popup::PANEL_SIZE.x - 2.0f * EDGE, ns_popup::PANEL_SIZE.y - 2.0f * EDGE - BUTTON_ROW});
  auto* label = desc->get_component<engine::text>();
  label->set_best_fit(true);
  label->set_alignment(engine::text_anchor::upper_left);
  ns_popup::build_button(in_root, "btn_close");
  in_root.add_component<chemistry_help>();
}

}  // namespace ns_chemistry
