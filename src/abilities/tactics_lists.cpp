/*
 * Fills the editor's tabs with a hero's rules. For the action tabs, a list's refresh has the
 * stored rules copied into its records, then its rows redraw from those records. The move tab has
 * no records: its two rows pass scene, hero and action straight to their rule rows, and an
 * explanation text follows the chosen movement. Rule rows must be given their table through init
 * before they can show anything.
 */
#include "abilities/tactics_lists.h"

#include "abilities/tactics_info_mgr.h"
#include "engine/game_object.h"
#include "frame/lang_mgr.h"
#include "ui/popup_widgets.h"

namespace ns_tactics::manage {

namespace {

constexpr std::string_view TAG = "ns_tactics.manage";

}  // namespace

// --- list rows ------------------------------------------------------------------

void tactics_list_item::awake() {
  init();
  reset();
}

bool tactics_list_item::init() {
  if (!ListViewItem::init()) return false;
  item_ = ns_popup::find_widget<tactics_item>(owner(), "item", TAG);
  // The row class picks the table through the virtual call. The base class gives null, which the
  // rule row's init ignores.
  if (tactics_item* row = item_.get()) row->init(local_data_instance());
  return true;
}

bool tactics_list_item::refresh() {
  tactics_item* row = item_.get();
  if (!data() || !row) return false;
  return row->refresh(data().get()) == 1;
}

int tactics_list_item::reset() {
  tactics_item* row = item_.get();
  return row ? row->reset() : 0;
}

// Writes the records only; redrawing the rows is left to the list's refresh. A record's position
// must equal its order, because the order itself isn't written here.
int refresh_tactics_records(const std::vector<std::shared_ptr<tactics_item_data>>& in_records, int in_scene,
                            int in_hero, int in_action) {
  const tactics_info* info = tactics_info_mgr_my::instance().get_tactics_info(in_scene, in_hero, in_action);
  if (!info || info->count() == 0) return 0;
  // Stops at the shorter side: with 3 rules and 5 records, orders 0 to 2 are written and the last
  // two records are left alone.
  for (int order = 0; order < info->count() && order < static_cast<int>(in_records.size()); ++order) {
    tactics_item_data* record = in_records[static_cast<size_t>(order)].get();
    if (!record) continue;
    record->set_type(info->get_type(order));
    record->set_dungeon_index(in_scene);
    record->set_hero_index(in_hero);
    record->set_action(in_action);
  }
  return 1;
}

// --- the action tabs --------------------------------------------------------------

void part_tactics::init() { list_ = ns_popup::find_widget<ListView::ListViewControllerBase>(owner(), "list", TAG); }

bool part_tactics::refresh(const logic::enums::obj_list& in_obj_list) {
  ListView::ListViewControllerBase* list = list_.get();
  return list && list->refresh(in_obj_list);
}

// --- the move tab -----------------------------------------------------------------

void move_item::awake() {
  find_children();
  util_mgr::instance().set_visible_obj(txt_desc_.get(), false);
}

// Looks up just what is still unset, so awake and init_tactics can both call it, in either order.
void move_item::find_children() {
  if (!tactics_item_) tactics_item_ = ns_popup::find_widget<tactics_item>(owner(), "item", TAG);
  if (!txt_desc_) txt_desc_ = ns_popup::find_widget<engine::text>(owner(), "txt_desc", TAG);
}

int move_item::init_tactics(local_data* in_table) {
  // The panel may set its rows up before their own wake.
  find_children();
  tactics_item* row = tactics_item_.get();
  if (!row) return 0;
  row->init(in_table);
  on_type_select_ = row->event_type_select.connect(this, &move_item::set_desc);
  return 1;
}

int move_item::refresh(int in_scene, int in_hero, int in_action, const std::string& in_title) {
  tactics_item* row = tactics_item_.get();
  // When the rule row can't show the rules, the explanation stays as it was.
  if (!row || row->refresh(in_scene, in_hero, in_action, in_title) == 0) return 0;
  // Set directly from the type just shown, so the text doesn't depend on the select event being
  // raised by a refresh.
  set_desc(row->tactics_type());
  return 1;
}

std::string move_item::str_desc(int in_type) const {
  using type = tactics_enum::type;
  struct desc_row {
    int type;
    const char* key;
  };
  // Movements explained the same way on both rows. MOVE_FORMATION is absent because its key also
  // depends on action_.
  static constexpr desc_row DESCS[] = {
      {type::MOVE_SQUAD, "TACTICS_HELP_MOVE_SQUAD"},
      {type::MOVE_CHARGE, "TACTICS_HELP_MOVE_CHARGE"},
      {type::MOVE_DEFENSE_LINE, "TACTICS_HELP_MOVE_DEFENSE_LINE"},
      {type::MOVE_DEFENSE_LINE_OVER, "TACTICS_HELP_MOVE_DEFENSE_LINE_OVER"},
      {type::MOVE_DEFENSE_CRYSTAL, "TACTICS_HELP_MOVE_DEFENSE_CRYSTAL"},
  };
  // Formation reads as waiting in formation on the defence row.
  if (in_type == type::MOVE_FORMATION)
    return lang_mgr::instance().get_text(action_ == tactics_enum::MOVE_DEFENSE ? "TACTICS_HELP_MOVE_DEFENSE_FORMATION"
                                                                               : "TACTICS_HELP_MOVE_FORMATION");
  for (const desc_row& row : DESCS)
    if (row.type == in_type) return lang_mgr::instance().get_text(row.key);
  return {};
}

void move_item::set_desc(int in_type) {
  engine::text* desc = txt_desc_.get();
  if (!desc) return;
  desc->set_text(str_desc(in_type));
  desc->owner()->set_active(true);  // shown also when empty
}

void part_move::init() {
  item_normal_ = ns_popup::find_widget<move_item>(owner(), "item_normal", TAG);
  item_defense_ = ns_popup::find_widget<move_item>(owner(), "item_defense", TAG);
  // Each row gets its own table, so the normal and the defence row can offer different movements.
  if (move_item* normal = item_normal_.get()) normal->init_tactics(&local_data_move::instance());
  if (move_item* defense = item_defense_.get()) defense->init_tactics(&local_data_move_defense::instance());
}

bool part_move::refresh(const logic::enums::obj_list& in_obj_list) {
  if (!in_obj_list || in_obj_list->size() < 2) return false;
  const int scene = util_mgr::instance().convert_to_type<int>(in_obj_list, 0, 0);
  const int hero = util_mgr::instance().convert_to_type<int>(in_obj_list, 1, 0);
  const lang_mgr& lang = lang_mgr::instance();
  // The two rows are refreshed independently: one that is missing or has no rules doesn't hold
  // back the other, and the result is true either way.
  if (move_item* normal = item_normal_.get())
    normal->refresh(scene, hero, tactics_enum::MOVE, lang.get_text("MOVE_NORMAL"));
  if (move_item* defense = item_defense_.get())
    defense->refresh(scene, hero, tactics_enum::MOVE_DEFENSE, lang.get_text("MOVE_DEFENSE"));
  return true;
}

}  // namespace ns_tactics::manage
