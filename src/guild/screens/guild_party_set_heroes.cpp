/*
 * Fills the hero side of the region editor: the owned heroes that can still be placed, their marks
 * and their injury countdowns. The inventory event brings scene, set and stage to part_have, which
 * adds the sort and the empty-only box and has have_list rebuild its rows. Picking a row is
 * announced through the party model's select and cancel events, so the list does not call the grid
 * itself. Party changes come back as events and lead to another rebuild.
 */
#include "guild/screens/guild_party_set_heroes.h"

#include <any>
#include <span>
#include <vector>

#include "frame/game_info_mgr.h"
#include "frame/scene_enum.h"
#include "frame/time_mgr.h"
#include "frame/util_mgr.h"
#include "guild/defence/guild_party_info_mgr.h"
#include "guild/defence/guild_party_mgr.h"
#include "guild/rules/guild_stage_info_mgr.h"
#include "heroes/hero_info_mgr.h"
#include "heroes/hero_mgr.h"
#include "parties/party_info_mgr.h"
#include "parties/party_mgr.h"
#include "parties/party_set_widgets.h"
#include "parties/party_total_mgr.h"

namespace ns_guild::select::party_set {
namespace {

namespace editor = map::stage_select::party_set;
using editor::find_ref;
using editor::is_live;
using editor::set_shown;
using hero_id = ns_unit::hero::hero_enum::index;
using sort_type = ns_sort::sort_enum::type;
using ns_unit::hero::hero_mgr;

constexpr int32_t GUILD_BATTLE = ns_scene::scene_enum::GUILD_BATTLE;

ns_party::party_mgr& party() { return ns_party::party_mgr::instance(); }
ns_guild_party::guild_party_info_mgr& region_parties() { return ns_guild_party::guild_party_info_mgr::instance(); }

std::shared_ptr<ns_unit::hero::hero_info> my_hero(int32_t in_hero) {
  if (in_hero < 0) return nullptr;
  return ns_unit::hero::hero_info_mgr_my::instance().get_item(static_cast<hero_id>(in_hero));
}

// Without a sort widget this gives -1, which remake_items refuses.
int32_t sort_of(const sort_abstract* in_sort) { return in_sort ? static_cast<int32_t>(in_sort->current_sort_type()) : -1; }

// Whether the edited party (the region's in defence mode, else the scene set) holds the hero.
bool is_in_edited_party(bool in_is_defence, int32_t in_scene, int32_t in_set, int32_t in_stage, int32_t in_hero) {
  // Both places count: a hero set as joker is as much in use as one in the grid.
  if (in_is_defence) return region_parties().is_party(in_stage, in_hero) || region_parties().is_joker(in_stage, in_hero);
  const auto& store = ns_party::party_info_mgr_my::instance();
  return store.is_party(in_scene, in_set, in_hero) || store.is_joker(in_scene, in_set, in_hero);
}

}  // namespace

// The party test comes first, so it wins if both hold. The reset is needed because a picture can
// be reused for another hero and would otherwise keep the former mark.
void set_guild_mark(ns_pic::pic_hero* in_pic, int32_t in_hero) {
  if (!in_pic) return;
  const ns_party::party_total_mgr& total = ns_party::party_total_mgr::instance();
  if (total.is_party(GUILD_BATTLE, in_hero)) {
    in_pic->set_equip_party();
  } else if (total.is_joker(GUILD_BATTLE, in_hero)) {
    in_pic->set_equip_joker();
  } else {
    in_pic->reset_equip();
  }
}

// --- the two tabs ----------------------------------------------------------------------

bool inventory::add_event() {
  // Not the base's: the scene set's inventory event carries no region.
  if (!ComponentCustomCallback::add_event()) return false;
  listen(ns_guild_party::guild_party_mgr::instance().event_inventory_refresh, this, &inventory::onRefresh);
  return true;
}

void inventory::onRefresh(int32_t in_scene, int32_t in_set, int32_t in_stage) {
  // The order matters: part_have::refresh reads scene, set and stage from positions 0, 1 and 2 and
  // rejects a shorter list.
  const std::vector<std::any> params{in_scene, in_set, in_stage};
  refresh_with(util_mgr::instance().make_obj_list(std::span<const std::any>(params)));
}

namespace have {

// --- an owned hero -----------------------------------------------------------------------

bool have_item::init() {
  if (!editor::have::have_item::init()) return false;
  txt_injury_cooltime_ = find_ref<engine::text>(this, "txt_injury_cooltime");
  // Starts hidden; refresh_injury_cooltime shows it once there is time left to count.
  set_shown(txt_injury_cooltime_.get(), false);
  return true;
}

bool have_item::refresh() {
  // The base runs first and its failure ends the call, since the next line uses data() without a
  // test of its own.
  if (!editor::have::have_item::refresh()) return false;
  set_guild_mark(pic(), data()->hero_index());
  refresh_injury_cooltime();
  return true;
}

// Kept apart from refresh so that a countdown event can redraw the time alone. A missing record or
// hero counts as 0 seconds, which hides the text.
void have_item::refresh_injury_cooltime() {
  engine::text* txt = txt_injury_cooltime_.get();
  if (!txt) return;
  const auto info = data() ? my_hero(data()->hero_index()) : nullptr;
  const int32_t seconds = info ? info->injury_cooltime() : 0;
  if (seconds > 0) txt->set_text(ns_time::time_mgr::instance().time_to_str_num(seconds));
  set_shown(txt, seconds > 0);
}

// --- the owned list ------------------------------------------------------------------------

have_item* have_list::MakeItem(ListView::ListViewItemTemplate& in_template) {
  have_item* item = ListViewControllerUI_VH::MakeItem(in_template);
  if (!item) return nullptr;
  item->init();
  item->event_click.subscribe(this, &have_list::onItemClick);
  return item;
}

bool have_list::add_event() {
  if (!ListViewControllerUI_VH::add_event()) return false;
  // The connections are held in subscriptions_, and remove_event clears them together, so removing
  // and adding events again does not leave doubled handlers.
  subscriptions_.push_back(party().event_party_equip_cancel.connect(this, &have_list::onEquipCancel));
  subscriptions_.push_back(
      hero_mgr::instance().event_injury_cooltime_refresh.connect(this, &have_list::onInjuryCooltimeRefresh));
  return true;
}

bool have_list::remove_event() {
  if (!ListViewControllerUI_VH::remove_event()) return false;
  subscriptions_.clear();
  return true;
}

// Rebuilds the rows from the player's heroes, leaving out those in the edited party. Say hero 7
// defends region 4. While region 4 is edited the hero is left out either way; while region 9 is
// edited the hero is left out with in_is_empty_only set and listed without it.
bool have_list::remake_items(int32_t in_scene, int32_t in_set, int32_t in_stage, int32_t in_sort,
                             bool in_is_empty_only) {
  if (!data_items_) Init();
  // Bad arguments are turned away before anything is recycled, so the rows and the pick stay as
  // they were.
  if (in_set < 0 || in_stage < 0 || in_scene == -1 || in_sort == -1 || !data_items_) return false;
  // The pick is remembered by hero index because the records are made anew below and the old
  // pointer would match none of them.
  const int32_t remembered = select_item_data_ ? select_item_data_->hero_index() : -1;
  select_item_data_.reset();
  RecycleAll();
  const auto rows = hero_mgr::instance().make_hero_data_list_using_info(in_sort, ns_team::team_enum::MY_TEAM);
  if (!rows) return false;
  const bool is_defence = guild_stage_info_mgr::instance().is_guild_my_region(in_stage);
  for (const auto& row : *rows) {
    const int32_t hero = row ? row->hero_index() : -1;
    if (hero == -1 || is_in_edited_party(is_defence, in_scene, in_set, in_stage, hero)) continue;
    // Stage 0 is a region like the others, hence >= 0 and not > 0.
    if (in_is_empty_only && region_parties().get_stage_index(hero) >= 0) continue;
    auto record = std::make_shared<hero_party_item_data>(hero);
    // The pick survives only if its hero is still listed. A hero just placed in the edited party
    // was skipped above, so select_item_data_ stays empty.
    if (hero == remembered) {
      record->set_is_select(true);
      select_item_data_ = record;
    }
    AddDataItem(std::move(record));
  }
  ViewUpdate(true);
  return true;
}

have_item* have_list::get_item(int32_t in_hero) const {
  for (int i = 0; i < data_count(); ++i)
    if (const auto record = GetDataType(i); record && record->hero_index() == in_hero)
      return get_item_using_data(record.get());
  return nullptr;
}

bool have_list::unselect_current_item() {
  if (!select_item_data_) return false;
  // The flag on the record is cleared as well as the mark on the item; otherwise an item made
  // later from that record could show it as picked.
  select_item_data_->set_is_select(false);
  if (have_item* item = get_item_using_data(select_item_data_.get())) item->set_visible_select(false);
  select_item_data_.reset();
  return true;
}

void have_list::refresh_injury_cooltime() {
  for (int i = 0; i < item_count(); ++i)
    if (have_item* item = item_at(i); item && item->data()) item->refresh_injury_cooltime();
}

void have_list::onItemClick(editor::have::have_item* in_item) {
  if (!in_item || !in_item->data() || game_info_mgr::instance().is_scrolling()) return;
  // Read before unselect_current_item, which empties select_item_data_; afterwards the comparison
  // would fail and a second click could not take the pick off.
  const bool was_picked = in_item->data() == select_item_data_;
  unselect_current_item();
  party().dispatch_party_equip_cancel();
  if (was_picked) return;
  // Done after the cancel event, because this list listens to that event too; the new pick is set
  // once the old one has been cleared everywhere.
  in_item->data()->set_is_select(true);
  in_item->set_visible_select(true);
  select_item_data_ = in_item->data();
  party().dispatch_party_equip_select(select_item_data_->hero_index(), ns_party::party_enum::equip_type::FROM_INVEN);
}

void have_list::onInjuryCooltimeRefresh(hero_id in_hero) {
  if (!is_live(this)) return;
  // NONE stands for all heroes here. Otherwise one row is updated, and a hero who is not in the
  // list is ignored.
  if (in_hero == hero_id::NONE) {
    refresh_injury_cooltime();
  } else if (have_item* item = get_item(in_hero)) {
    item->refresh_injury_cooltime();
  }
}

// --- the owned panel -------------------------------------------------------------------------

void part_have::init() {
  sort_list_ = find_ref<sort_abstract>(this, "sort");
  list_ = find_ref<have_list>(this, "list");
  slot_empty_only_ = find_ref<check_box>(this, "slot_empty_only");
  // Starts ticked, so the first list leaves out heroes who already defend a region.
  if (check_box* box = slot_empty_only_.get()) box->set_select(true);
  did_refresh_ = false;
}

bool part_have::add_event() {
  if (!part_abstract::add_event()) return false;
  // The widgets found in init are needed here; a panel without a sort or box simply goes without
  // that listener.
  if (sort_abstract* sort = sort_list_.get()) listen(sort->event_refresh, this, &part_have::onSortRefresh);
  if (check_box* box = slot_empty_only_.get()) listen(box->event_select, this, &part_have::onCheckBoxSelect);
  listen(party().event_party_item_refresh, this, &part_have::onItemRefresh);
  listen(hero_mgr::instance().event_refresh, this, &part_have::onHeroRefresh);
  listen(ns_guild_party::guild_party_mgr::instance().event_party_item_refresh, this, &part_have::onGuildItemRefresh);
  return true;
}

bool part_have::refresh(const logic::enums::obj_list& in_obj_list) {
  if (!in_obj_list || in_obj_list->size() < 3) return false;
  const util_mgr& util = util_mgr::instance();
  scene_index_ = util.convert_to_type<int32_t>(in_obj_list, 0, -1);
  set_index_ = util.convert_to_type<int32_t>(in_obj_list, 1, -1);
  stage_index_ = util.convert_to_type<int32_t>(in_obj_list, 2, -1);
  // The level sort is set on the first refresh only, so a sort the player chooses later is kept
  // when another region is shown. It is set without notice because remake_list below reads it
  // anyway.
  if (!did_refresh_) {
    did_refresh_ = true;
    reset_sort_list(sort_type::LV);
  }
  return remake_list();
}

// False when the list is missing or remake_items refuses, for instance because no sort widget was
// found.
bool part_have::remake_list() const {
  have_list* list = list_.get();
  return list && list->remake_items(scene_index_, set_index_, stage_index_, sort_type(), is_empty_only());
}

int32_t part_have::sort_type() const { return sort_of(sort_list_.get()); }

bool part_have::is_empty_only() const {
  const check_box* box = slot_empty_only_.get();
  return box && box->select();
}

void part_have::reset_sort_list(ns_sort::sort_enum::type in_sort) {
  if (sort_abstract* sort = sort_list_.get()) sort->set_current_sort_type_without_notify(in_sort);
}

void part_have::onItemRefresh(int32_t, int32_t, bool in_is_force) {
  // While the party load view is shown, ordinary changes are passed over and only a forced one
  // rebuilds the list.
  if (!in_is_force && editor::is_party_load_shown()) return;
  remake_list();
}

void part_have::onGuildItemRefresh(int32_t in_stage) {
  // stage_index_ comes from the last refresh, so a party event for another region does not rebuild
  // this list.
  if (in_stage == stage_index_) remake_list();
}

}  // namespace have

namespace all {

bool all_item::refresh() {
  // As with the owned items, the mark is set only after the base has succeeded, because data() is
  // used untested.
  if (!editor::all::all_item::refresh()) return false;
  set_guild_mark(pic(), data()->hero_index());
  return true;
}

}  // namespace all

}  // namespace ns_guild::select::party_set
