/*
 * Builds the statistics page: two ranked lists, one per team, and a help text for the chosen
 * statistic. build_item lays out the row template, and item fills the widgets it is handed there.
 * On the page's first refresh, part_stat_type has each list refill itself from make_ranked_items.
 * The template has to be registered under ITEM_TEMPLATE before a list can make rows from it.
 */
#include "abilities/battle_stat_list.h"

#include "engine/game_object.h"
#include "engine/templates.h"
#include "engine/ui_graphic.h"
#include "engine/ui_rect_transform.h"
#include "frame/lang_mgr.h"
#include "frame/shared_enums.h"
#include "ui/popup_widgets.h"
#include "ui/ui_place.h"

namespace ns_battle_stat {

namespace {

using bse = battle_stat_enum;

std::string text(std::string_view in_key) { return lang_mgr::instance().get_text(in_key); }

// Replaces the first "{0}", three characters long, with the text of the kind. An empty kind key
// just removes the marker, which is how the totals get a help text without a kind.
std::string with_kind(std::string_view in_key, std::string_view in_kind_key) {
  std::string out = text(in_key);
  const std::string kind = in_kind_key.empty() ? std::string() : text(in_kind_key);
  if (const size_t at = out.find("{0}"); at != std::string::npos) out.replace(at, 3, kind);
  return out;
}

}  // namespace

bool list::remake_items(int32_t in_type, int32_t in_team) {
  // The list must be set up before rows are recycled or added.
  if (!did_init()) Init();
  RecycleAll();
  bool any = false;
  // AddDataItem stands left of the || so that it runs for each record; the other way round, adding
  // would stop after the first success.
  for (auto& data : make_ranked_items(in_type, in_team)) any = AddDataItem(std::move(data)) || any;
  ViewUpdate(true);
  return any;
}

namespace {

// One row across its list: the rank, the portrait, the name over the level,
// the value over its share's gauge, the share at the right end.
constexpr engine::vec2 ROW_SIZE{276.0f, 40.0f};
constexpr engine::color GAUGE_COLOR{0.95f, 0.62f, 0.18f, 1.0f};
constexpr engine::color GAUGE_GROUND{0.1f, 0.1f, 0.12f, 1.0f};
constexpr int ROW_FONT_SIZE = 14;

// One widget of the row: its object name, the offset of its top left corner and its size.
struct row_part {
  const char* name;
  float x;
  float y;  // from the row's top
  engine::vec2 size;
};
// The parts share the 276 by 40 row. Across, the portrait ends at 68 and the name starts at 72;
// the share starts at 236 and is 40 wide, so it ends at 276. Down, the name's 22 and the level's
// 18 add up to 40. Widening one part means moving those to its right.
constexpr row_part RANK{"txt_rank", 0.0f, 0.0f, {30.0f, 40.0f}};
constexpr row_part PIC{"img_pic", 32.0f, 2.0f, {36.0f, 36.0f}};
constexpr row_part NAME{"txt_name", 72.0f, 0.0f, {104.0f, 22.0f}};
constexpr row_part LV{"txt_lv", 72.0f, 22.0f, {104.0f, 18.0f}};
constexpr row_part VALUE{"txt_value", 178.0f, 0.0f, {56.0f, 24.0f}};
constexpr row_part GAUGE{"img_gauge", 178.0f, 26.0f, {56.0f, 10.0f}};
constexpr row_part PERCENT{"txt_percent", 236.0f, 0.0f, {40.0f, 40.0f}};

engine::game_object* place(engine::game_object& in_row, const row_part& in_part) {
  engine::game_object* obj = engine::create_object(in_part.name, &in_row);
  // Offsets in row_part count downwards while the layout's y axis points up, hence the minus: the
  // portrait's 2 becomes -2.
  ns_ui::pin_in_parent(*obj, ns_ui::at::TOP_LEFT, {in_part.x, -in_part.y}, in_part.size);
  return obj;
}

engine::text* row_text(engine::game_object& in_row, const row_part& in_part) {
  auto* txt = place(in_row, in_part)->add_component<engine::text>();
  txt->set_font_size(ROW_FONT_SIZE);
  // A long unit name shrinks onto its one line rather than wrap out of the row.
  txt->set_best_fit(true);
  txt->set_best_fit_min_size(8);
  txt->set_best_fit_max_size(ROW_FONT_SIZE);
  // Keeps the texts from catching taps.
  txt->set_raycast_target(false);
  return txt;
}

// Builds one row object. The gauge is two images: a dark ground at the gauge's place and a
// coloured child stretched over it, and only the child is handed to item as its gauge.
void build_item(engine::game_object& in_root) {
  in_root.add_component<engine::rect_transform>()->set_size_delta(ROW_SIZE);
  engine::text* rank = row_text(in_root, RANK);
  engine::image* pic = place(in_root, PIC)->add_component<engine::image>();
  engine::text* name = row_text(in_root, NAME);
  engine::text* lv = row_text(in_root, LV);
  engine::text* value = row_text(in_root, VALUE);
  place(in_root, GAUGE)->add_component<engine::image>()->set_color(GAUGE_GROUND);
  // The ground is found by name, so it has to be placed before this line.
  engine::game_object* fill = engine::create_object("fill", in_root.find_child(GAUGE.name));
  ns_ui::stretch_over_parent(*fill);
  engine::image* gauge = fill->add_component<engine::image>();
  gauge->set_color(GAUGE_COLOR);
  // The fill amount that item::set_gauge sets takes effect only on an image of the filled type.
  gauge->set_type(engine::image_type::filled);
  engine::text* percent = row_text(in_root, PERCENT);
  for (engine::text* left : {name, lv}) left->set_alignment(engine::text_anchor::middle_left);
  // The order is that of set_refs, not the order of creation. Five of the seven arguments are
  // texts, so a swapped pair would compile and show values in the wrong places.
  in_root.add_component<item>()->set_refs(rank, name, pic, gauge, lv, percent, value);
}

}  // namespace

int register_item_template() { return engine::register_template(list::ITEM_TEMPLATE, build_item); }

// The attack and hurt kinds share one sentence each and differ in the word put into it. NONE, END
// and unknown values give an empty text.
std::string part_stat_type::str_help(int32_t in_type) {
  switch (in_type) {
    case bse::KILL: return text("BATTLE_STAT_KILL_HELP");
    case bse::ATTACK_TOTAL: return with_kind("BATTLE_STAT_ATK_HELP", "");
    case bse::ATTACK_NORMAL: return with_kind("BATTLE_STAT_ATK_HELP", "BATTLE_STAT_TYPE_NORMAL");
    case bse::ATTACK_SKILL: return with_kind("BATTLE_STAT_ATK_HELP", "BATTLE_STAT_TYPE_SKILL");
    case bse::ATTACK_ETC: return with_kind("BATTLE_STAT_ATK_HELP", "BATTLE_STAT_TYPE_ETC");
    case bse::HURT_TOTAL: return with_kind("BATTLE_STAT_HURT_HELP", "");
    case bse::HURT_NORMAL: return with_kind("BATTLE_STAT_HURT_HELP", "BATTLE_STAT_TYPE_NORMAL");
    case bse::HURT_SKILL: return with_kind("BATTLE_STAT_HURT_HELP", "BATTLE_STAT_TYPE_SKILL");
    case bse::HURT_ETC: return with_kind("BATTLE_STAT_HURT_HELP", "BATTLE_STAT_TYPE_ETC");
    case bse::HEAL: return text("BATTLE_STAT_HEAL_HELP");
    default: return {};
  }
}

void part_stat_type::init() {
  list_my_team_ = ns_popup::find_widget<list>(owner(), "list_my_team", TAG);
  list_enemy_team_ = ns_popup::find_widget<list>(owner(), "list_enemy_team", TAG);
  txt_help_ = ns_popup::find_widget<engine::text>(owner(), "txt_help", TAG);
  // Comes after the lookups because it writes to txt_help_; it also covers a statistic that was
  // set before the widgets were found.
  set_help();
}

bool part_stat_type::set_help() { return ns_popup::set_text_if(txt_help_.get(), str_help(battle_stat_type_)); }

bool part_stat_type::refresh(const logic::enums::obj_list&) {
  // Later refreshes leave the lists as first built, so values scored since then do not appear.
  if (begin_refresh() != refresh_kind::FIRST) return false;
  set_help();  // the statistic may be set after the page woke
  set_list(battle_stat_type_, ns_team::team_enum::MY_TEAM, list_my_team_.get());
  set_list(battle_stat_type_, ns_team::team_enum::ENEMY_TEAM, list_enemy_team_.get());
  return true;
}

bool part_stat_type::set_list(int32_t in_type, int32_t in_team, list* in_list) {
  if (!in_list) return false;
  // The result is dropped on purpose of the return value: true here means the list exists, even
  // when no unit has scored and it stays empty.
  in_list->remake_items(in_type, in_team);
  return true;
}

}  // namespace ns_battle_stat
