/*
 * Builds plain strings for a stat popup out of a unit's stat view, holding no state of its own.
 * Number, name and colour formatting is delegated to the functions in stat_format_links, while
 * labels come from lang_mgr. Each local wrapper checks its link before calling it, so an unfilled
 * link yields an empty string or 0. A stat page joins total, base value, summed buff lines and cap
 * lines; the overview puts one line per stat and appends the short cap form. Pieces are appended
 * with a line break each, and the last break is dropped at the end.
 */
#include "abilities/stat_detail_text.h"

#include "abilities/stat_format_links.h"
#include "abilities/stat_percent_unit.h"
#include "abilities/util_str.h"
#include "frame/lang_mgr.h"
#include "frame/util_mgr.h"

namespace ns_stat_detail {

namespace {

using ns_stat::stat_format_links;
using ns_unit::stat_enum;
constexpr std::string_view COLOR_BASE = "#FFFFFF";

const std::string& text(std::string_view in_key) { return lang_mgr::instance().get_text(in_key); }

// The third argument is false because callers here write the stat's name themselves, so the
// formatter must not add it again.
std::string str_value(int32_t in_stat, float in_value, bool in_sec) {
  const auto& f = stat_format_links::instance().str_stat;
  return f ? f(in_stat, in_value, false, in_sec, false) : std::string();
}

// With no link the answer is 0, which callers read as no visible change: str_buff then skips its
// lines and str_overview leaves out the bracket.
float for_viewing(int32_t in_stat, float in_value, bool in_sec) {
  const auto& f = stat_format_links::instance().convert_value_for_viewing;
  return f ? f(in_stat, in_value, in_sec, false) : 0.0f;
}

std::string str_percent(float in_ratio) {
  const auto& f = stat_format_links::instance().str_percent;
  return f ? f(in_ratio) : std::string();
}

// "+" before a positive value, coloured better or worse.
std::string str_signed(int32_t in_stat, float in_value, bool in_sec) {
  const auto& color = stat_format_links::instance().str_diff_color;
  // Appended, not prefixed: GCC's inliner misreads a string inserted at 0.
  std::string body = in_value > 0.0f ? "+" : "";
  body += str_value(in_stat, in_value, in_sec);
  return util_mgr::instance().str_color(body, color ? color(in_stat, in_value, in_sec) : std::string());
}

std::string str_name(int32_t in_stat) {
  const auto& f = stat_format_links::instance().str_name;
  return f ? f(in_stat) : std::string();
}

// Removes one break at most and accepts an empty page, so callers can end every piece with a break
// without tracking which is last.
void drop_last_line_break(std::string& io_page) {
  if (!io_page.empty() && io_page.back() == '\n') io_page.pop_back();
}

// END is exclusive. This must pass before an index is cast to size_t, since a negative one would
// become a huge array position.
bool in_range(int32_t in_stat) { return in_stat >= 0 && in_stat < stat_enum::END; }

}  // namespace

bool stat_detail_text::is_buff_type(int32_t in_buff_type) {
  return in_buff_type != stat_enum::DEFAULT && in_buff_type != stat_enum::ETC;
}

float stat_detail_text::calc_buff_value(const stat_item_view& in_item, const stat_buff_entry& in_buff) {
  // With an origin of 200 and a ratio of 0.25 an ordinary stat gets 50, while a percentage stat
  // gets 0.25 itself.
  return ns_stat_obj::is_percent_unit(in_item.stat_index) ? in_buff.ratio : in_buff.ratio * in_item.origin_value;
}

bool stat_detail_text::add_buff_item(data_struct<int32_t, stat_detail_data>& io_sums, int32_t in_buff_type,
                                     float in_value, float in_ratio) {
  // The test is on the amount alone: a ratio of 0.5 on an origin of 0 gives 0, so the ratio is not
  // recorded either.
  if (in_value == 0.0f || in_buff_type == stat_enum::BUFF_NONE) return false;
  // The sum is changed in a local copy, so it has to be written back with add() below or the new
  // amount would be lost.
  stat_detail_data sum = io_sums.get_item(in_buff_type);
  sum.set_value(sum.value() + in_value);
  sum.set_ratio(sum.ratio() + in_ratio);
  return io_sums.add(in_buff_type, sum) == 1;
}

// Both buff lists feed the same sums, so a source found in each still gets a single line. With an
// origin of 200, a ratio buff of 0.25 and a flat buff of 5 from one source give a value of 55 and
// a ratio of 0.25.
std::string stat_detail_text::str_buff(const stat_item_view& in_item) {
  data_struct<int32_t, stat_detail_data> sums;
  for (const stat_buff_entry& buff : in_item.buff_list)
    if (is_buff_type(buff.buff_type))
      add_buff_item(sums, buff.buff_type, calc_buff_value(in_item, buff), calc_buff_ratio(buff));
  // Entries of this list carry a flat amount in their ratio field, so it is added unscaled and
  // contributes 0 to the ratio sum.
  for (const stat_buff_entry& buff : in_item.buff_value_list)
    if (is_buff_type(buff.buff_type)) add_buff_item(sums, buff.buff_type, buff.ratio, 0.0f);
  const auto& name = stat_format_links::instance().str_buff_name;
  const bool is_percent = ns_stat_obj::is_percent_unit(in_item.stat_index);
  std::string out;
  for (int32_t source : sums.index_list()) {
    const stat_detail_data sum = sums.get_item(source);
    // Sources can cancel out, such as +5 and -5, or round to nothing. The test uses the same flag
    // as the text below, so both judge the value in the same unit.
    if (for_viewing(in_item.stat_index, sum.value(), false) == 0.0f) continue;
    out += (name ? name(source) : std::string()) + " : " + str_signed(in_item.stat_index, sum.value(), false);
    // For a percentage stat the value already is the ratio, and the bracket would repeat it.
    if (sum.ratio() != 0.0f && !is_percent) out += "(" + str_percent(sum.ratio()) + ")";
    out += "\n";
  }
  drop_last_line_break(out);
  return out;
}

std::string stat_detail_text::str_buff_max_value(int32_t in_stat_index) {
  // One cap covers the whole inclusive span, so this depends on the resistance enumerators staying
  // contiguous: a stat inserted between the two ends would get this cap too.
  if (in_stat_index >= stat_enum::RESISTANCE_POISON && in_stat_index <= stat_enum::RESISTANCE_SLOW)
    return str_percent(stat_enum::RESISTANCE_RAITO_MAX);
  switch (in_stat_index) {
    // The limit here is a minimum, shown as a number with the seconds label instead of a
    // percentage.
    case stat_enum::ATTACK_SPEED:
      return ns_ability::util_str::str_float(stat_enum::ATTACK_SPEED_MIN) + text("TIME_SEC_BRIEF");
    case stat_enum::CRITICAL_RATIO: return str_percent(stat_enum::CRITICAL_RATIO_MAX);
    case stat_enum::CRITICAL_PROB: return str_percent(stat_enum::CRITICAL_PROB_MAX);
    case stat_enum::DODGE_PROB: return str_percent(stat_enum::DODGE_PROB_MAX);
    default: return {};
  }
}

std::string stat_detail_text::str_buff_max_brief(int32_t in_stat_index) {
  const std::string cap = str_buff_max_value(in_stat_index);
  return cap.empty() ? cap : "(" + text("MAXIMUM") + " " + cap + ")";
}

std::string stat_detail_text::str_buff_max(int32_t in_stat_index) {
  const std::string cap = str_buff_max_value(in_stat_index);
  // The break sits between the two cap lines and none follows, so the caller adds its own. An
  // empty cap returns early, without labels.
  return cap.empty() ? cap : text("STAT_MAX") + " : " + cap + "\n(" + text("STAT_MAX_DESC") + ")";
}

// For a total of 120 and a base of 100 the line holds the name, 120, then a bracket with 100 in
// the base colour and a signed 20. Stats without a cap get nothing after that.
std::string stat_detail_text::str_overview(const unit_stat_view& in_stat) {
  std::string out;
  for (int32_t stat = 0; stat < stat_enum::END; ++stat) {
    const float total = in_stat.value_for_viewing[static_cast<size_t>(stat)];
    const float base = in_stat.origin_value_for_viewing[static_cast<size_t>(stat)];
    const float diff = total - base;
    out += str_name(stat) + " : " + str_value(stat, total, true);
    // The difference is tested as it would be displayed, so one that rounds to zero adds no
    // bracket.
    if (for_viewing(stat, diff, true) != 0.0f)
      out += "(" + util_mgr::instance().str_color(str_value(stat, base, true), COLOR_BASE) + " " +
             str_signed(stat, diff, true) + ")";
    out += str_buff_max_brief(stat) + "\n";
  }
  drop_last_line_break(out);
  return out;
}

std::string stat_detail_text::str_stat_page(const unit_stat_view& in_stat, int32_t in_stat_index) {
  if (!in_range(in_stat_index)) return {};
  const std::optional<stat_item_view>& item = in_stat.items[static_cast<size_t>(in_stat_index)];
  // An item may be absent even for a valid index. The overview does not look at items and lists
  // such a stat all the same.
  if (!item) return {};
  const size_t at = static_cast<size_t>(in_stat_index);
  std::string out = text("TOTAL") + " : " + str_value(in_stat_index, in_stat.value_for_viewing[at], true) + "\n" +
                    text("DEFAULT") + " : " +
                    util_mgr::instance().str_color(str_value(in_stat_index, in_stat.origin_value_for_viewing[at], true),
                                                   COLOR_BASE) +
                    "\n";
  // Buff and cap blocks are added only when they have text; otherwise their break would leave an
  // empty line in the page.
  const std::string buffs = str_buff(*item);
  if (!buffs.empty()) out += buffs + "\n";
  const std::string cap = str_buff_max(in_stat_index);
  if (!cap.empty()) out += cap + "\n";
  drop_last_line_break(out);
  return out;
}

// The double break leaves an empty line under the title. The last help text has no break, so
// nothing needs trimming here.
std::string stat_detail_text::str_damage_formula() {
  return "- " + text("DAMAGE_FORMULA") + "\n\n" + text("DAMAGE_FORMULA_HELP_1") + "\n" +
         text("DAMAGE_FORMULA_HELP_2") + "\n" + text("DAMAGE_FORMULA_HELP_3") + "\n" + text("DAMAGE_FORMULA_HELP_4");
}

std::string stat_detail_text::str_attack_speed_formula() {
  return "- " + text("ATK_SPEED_FORMULA") + "\n\n" + text("ATK_SPEED_FORMULA_HELP_1");
}

std::string stat_detail_text::str_resistance_formula() {
  return "- " + text("RESISTANCE_FORMULA") + "\n\n" + text("RESISTANCE_FORMULA_HELP_1");
}

}  // namespace ns_stat_detail
