/*
 * Runs the hero inventory with its two tabs: the owned heroes that are not yet in the edited
 * party, and all heroes, where a tap opens a hero's manage screen or a preview. The inventory
 * keeps the last scene and set in params_ and hands them to the current part on a tab change and
 * on an inventory refresh. The owned list turns taps into the party manager's select and cancel
 * events, and hears the cancel itself to drop its mark. Sort, party and hero changes rebuild that
 * list, which carries the selection over by hero index, as the records are made anew.
 */
#include "parties/party_set_inventory.h"

#include <any>
#include <span>
#include <vector>

#include "frame/game_info_mgr.h"
#include "frame/scene_mgr.h"
#include "frame/util_mgr.h"
#include "heroes/hero_info_mgr.h"
#include "heroes/hero_mgr.h"
#include "parties/party_info_mgr.h"
#include "parties/party_mgr.h"
#include "parties/party_set_widgets.h"
#include "ui/tutorial_mgr.h"

namespace map::stage_select::party_set {

namespace {

using hero_id = ns_unit::hero::hero_enum::index;
using sort_type = ns_sort::sort_enum::type;
using ns_unit::hero::hero_mgr;

constexpr int32_t TIRN = hero_id::TIRN;

std::shared_ptr<ns_unit::hero::hero_info> my_hero(int32_t in_hero_index) {
  if (in_hero_index < 0) return nullptr;
  return ns_unit::hero::hero_info_mgr_my::instance().get_item(static_cast<hero_id>(in_hero_index));
}

// Position 0 is the scene and position 1 the set; part_have::refresh reads them back by these
// positions, so both must change together.
logic::enums::obj_list scene_and_set(int32_t in_scene, int32_t in_set) {
  const std::vector<std::any> params{in_scene, in_set};
  return util_mgr::instance().make_obj_list(std::span<const std::any>(params));
}

bool is_stage_first_playing() { return ns_tutorial::tutorial_mgr::instance().is_playing({ns_tutorial::tutorial_enum::STAGE_FIRST}); }

// Without a sort control the result is -1, which remake_items refuses.
int32_t current_sort_of(const sort_abstract* in_sort) {
  return in_sort ? static_cast<int32_t>(in_sort->current_sort_type()) : -1;
}

}  // namespace

// --- the two tabs ---------------------------------------------------------------

void inventory::awake() {
  part_base_ = std::make_unique<part_base<int32_t>>();
  engine::game_object* tab = find_obj(this, "tab");
  // The tab callbacks hold this ref instead of a bare pointer and test it on each tap, since the
  // inventory may be gone by then.
  engine::ref<inventory> self(this);
  const auto on_tab = [self](int32_t in_type) {
    return [self, in_type] {
      if (inventory* inv = self.get()) inv->onClickTab(in_type);
    };
  };
  part_base_->add_tab(TYPE_HAVE, tab, "item_have", on_tab(TYPE_HAVE), text_with("HERO_HAVE", {}));
  part_base_->add_tab(TYPE_ALL, tab, "item_all", on_tab(TYPE_ALL), text_with("HERO_ALL", {}));
  part_base_->add_part(TYPE_HAVE, owner(), "part_have");
  part_base_->add_part(TYPE_ALL, owner(), "part_all");
  params_ = scene_and_set(-1, -1);  // no set yet: the owned list stays empty until the first refresh
  // Listening starts after the tabs, parts and params_ are in place, because a refresh event uses
  // all of them.
  add_event();
  reset();
}

bool inventory::add_event() {
  if (!ComponentCustomCallback::add_event()) return false;
  listen(ns_party::party_mgr::instance().event_inventory_refresh, this, &inventory::onRefresh);
  return true;
}

bool inventory::remove_event() { return ComponentCustomCallback::remove_event(); }

void inventory::dispose() {
  ComponentCustomCallback::dispose();
  // part_base_ is made in awake, so it is still null if dispose comes before that.
  if (part_base_) part_base_->dispose();
}

// The tab is switched first, so that the refresh reaches the newly current part with the stored
// scene and set. The pick is cancelled last, whichever tab was tapped, so a hero picked in the
// list does not stay picked across a tab change.
void inventory::set_type(int32_t in_type) {
  if (!part_base_) return;
  part_base_->set_type(in_type, false);
  part_base_->refresh_current_part(params_);
  ns_party::party_mgr::instance().dispatch_party_equip_cancel();
}

void inventory::onRefresh(int32_t in_scene, int32_t in_set) { refresh_with(scene_and_set(in_scene, in_set)); }

void inventory::refresh_with(logic::enums::obj_list in_params) {
  // Stored even when there are no parts to refresh, because set_type hands the same params to the
  // part it switches to.
  params_ = std::move(in_params);
  if (part_base_) part_base_->refresh_current_part(params_);
}

void inventory::onClickTab(int32_t in_type) {
  play_click();
  set_type(in_type);
}

namespace have {

// --- an owned hero ---------------------------------------------------------------

bool have_item::init() {
  if (!ListViewItem::init()) return false;
  pic_ = find_ref<ns_pic::pic_hero>(this, "pic");
  symbol_new_ = find_ref<engine::image>(this, "symbol_new");
  img_select_ = find_ref<engine::image>(this, "img_select");
  bind_click<have_item>(this, "", &have_item::onClick);
  set_visible_select(false);
  return true;
}

bool have_item::refresh() {
  if (!data()) return false;
  const auto info = my_hero(data()->hero_index());
  if (!info) return false;
  if (ns_pic::pic_hero* pic = pic_.get())
    pic->set_info(static_cast<hero_id>(data()->hero_index()), info->lv(), ns_team::team_enum::MY_TEAM);
  set_shown(symbol_new_.get(), info->is_new());
  // The mark comes from the record and not from the view's earlier state, so a view that is given
  // another record shows the right one.
  set_visible_select(data()->is_select());
  return true;
}

void have_item::onClick() {
  play_click();
  event_click.dispatch(this);
}

void have_item::set_visible_select(bool in_is_visible) { set_shown(img_select_.get(), in_is_visible); }

// --- the owned list ---------------------------------------------------------------

have_item* have_list::MakeItem(ListView::ListViewItemTemplate& in_template) {
  have_item* item = ListViewControllerUI_VH::MakeItem(in_template);
  if (!item) return nullptr;
  item->init();
  // Subscribed where the view is made and not in its refresh, so that repeated refreshes do not
  // add further handlers and one tap gives one call.
  item->event_click.subscribe(this, &have_list::onItemClick);
  return item;
}

bool have_list::add_event() {
  if (!ListViewControllerUI_VH::add_event()) return false;
  subscriptions_.push_back(
      ns_party::party_mgr::instance().event_party_equip_cancel.connect(this, &have_list::onEquipCancel));
  subscriptions_.push_back(ns_tutorial::tutorial_mgr::instance().event_state_change.connect(this, &have_list::onTutoStateChange));
  return true;
}

bool have_list::remove_event() {
  if (!ListViewControllerUI_VH::remove_event()) return false;
  subscriptions_.clear();
  return true;
}

// Rebuilds the list for one set and sort order. With hero 12 selected, 12 is remembered, the old
// record is dropped, and add_record marks the new record of 12. If 12 has joined the party
// meanwhile, it gets no record and the selection ends up empty. A negative set, scene -1 or sort
// -1 returns before anything is cleared, so the present list stays.
bool have_list::remake_items(int32_t in_scene, int32_t in_set, int32_t in_sort) {
  if (!data_items_) Init();
  if (in_set < 0 || in_scene == -1 || in_sort == -1 || !data_items_) return false;
  const int32_t remembered = select_item_data_ ? select_item_data_->hero_index() : -1;
  select_item_data_.reset();
  RecycleAll();
  const auto rows = hero_mgr::instance().make_hero_data_list_using_info(in_sort, ns_team::team_enum::MY_TEAM);
  if (!rows) return false;
  // While the first stage tutorial plays, this hero goes to the top of the list whatever the sort
  // order; the loop below then skips it, or it would be listed twice.
  const bool tirn_first = is_stage_first_playing();
  if (tirn_first) add_record(in_scene, in_set, TIRN, remembered);
  for (const auto& row : *rows) {
    if (!row || (tirn_first && row->hero_index() == TIRN)) continue;
    add_record(in_scene, in_set, row->hero_index(), remembered);
  }
  ViewUpdate(true);
  return true;
}

void have_list::add_record(int32_t in_scene, int32_t in_set, int32_t in_hero, int32_t in_remembered) {
  const auto& store = ns_party::party_info_mgr_my::instance();
  // Heroes already placed in this set, as party member or joker, are left out. Placing a hero
  // therefore takes it off the list at the next rebuild, and removing it brings it back.
  if (in_hero == -1 || store.is_party(in_scene, in_set, in_hero) || store.is_joker(in_scene, in_set, in_hero)) return;
  auto record = std::make_shared<hero_party_item_data>(in_hero);
  if (in_hero == in_remembered) {
    record->set_is_select(true);
    select_item_data_ = record;
  }
  AddDataItem(std::move(record));
}

// Finds the record first and then the view that shows it. The result can be null even for a listed
// hero, when no view holds its record.
have_item* have_list::get_item_by_hero(int32_t in_hero) const {
  for (int i = 0; i < data_count(); ++i)
    if (const auto record = GetDataType(i); record && record->hero_index() == in_hero)
      return get_item_using_data(record.get());
  return nullptr;
}

// Clears the flag on the record as well as the mark on the view, which may not exist at the
// moment. A second call does nothing, which matters because onItemClick clears first and its
// cancel event then leads back here.
void have_list::clear_selection() {
  if (!select_item_data_) return;
  select_item_data_->set_is_select(false);
  if (have_item* item = get_item_using_data(select_item_data_.get())) item->set_visible_select(false);
  select_item_data_.reset();
}

void have_list::onItemClick(have_item* in_item) {
  if (!in_item || !in_item->data() || game_info_mgr::instance().is_scrolling()) return;
  // Copied before clear_selection empties the member; otherwise a second tap on the same hero
  // could not be told from a first one.
  const auto previous = select_item_data_;
  clear_selection();
  ns_party::party_mgr& party = ns_party::party_mgr::instance();
  // Tapping the selected hero again ends the pick. Tapping hero B while A is selected unmarks A
  // and sends a select for B, with no cancel between.
  if (previous == in_item->data()) {
    party.dispatch_party_equip_cancel();
    return;
  }
  // Record, view and select_item_data_ are all set before the select event goes out, so a listener
  // that causes a rebuild finds the selection to carry over.
  in_item->data()->set_is_select(true);
  in_item->set_visible_select(true);
  select_item_data_ = in_item->data();
  party.dispatch_party_equip_select(in_item->data()->hero_index(), ns_party::party_enum::equip_type::FROM_INVEN);
  tutorial_next_if_playing(ns_tutorial::tutorial_enum::STAGE_FIRST);
}

void have_list::onEquipCancel() { clear_selection(); }

void have_list::onTutoStateChange(ns_tutorial::tutorial_enum::state::value in_state, const std::any& in_extra) {
  if (in_state != ns_tutorial::tutorial_enum::state::FIND_HERO_INVEN || !is_live(this)) return;
  // The pointer form of any_cast gives null for an empty or differently typed value instead of
  // throwing, so such a call falls to the first item, as -1 does.
  const int32_t* hero = std::any_cast<int32_t>(&in_extra);
  have_item* item = nullptr;
  if (!hero || *hero == -1) {
    item = GetItemType(0);
  } else {
    item = get_item_by_hero(*hero);
  }
  tutorial_point_or_end(item, 10.0f);
}

// --- the owned panel ----------------------------------------------------------------

void part_have::init() {
  sort_list_ = find_ref<sort_abstract>(this, "sort");
  list_ = find_ref<have_list>(this, "list");
}

bool part_have::add_event() {
  if (!part_abstract::add_event()) return false;
  // The sort control is optional: without it there is no sort event to hear and current_sort gives
  // -1.
  if (sort_abstract* sort = sort_list_.get()) listen(sort->event_refresh, this, &part_have::onSortRefresh);
  listen(ns_party::party_mgr::instance().event_party_item_refresh, this, &part_have::onItemRefresh);
  listen(hero_mgr::instance().event_refresh, this, &part_have::onHeroRefresh);
  return true;
}

bool part_have::remove_event() { return part_abstract::remove_event(); }

int32_t part_have::current_sort() const { return current_sort_of(sort_list_.get()); }

bool part_have::remake(int32_t in_sort) const {
  have_list* list = list_.get();
  return list && list->remake_items(scene_index_, set_index_, in_sort);
}

// Takes over the scene and set and rebuilds the list. The indexes are stored before the sort type
// is set, so a rebuild set off by the sort's own event would already use the new set.
bool part_have::refresh(const logic::enums::obj_list& in_obj_list) {
  if (!in_obj_list || in_obj_list->size() < 2) return false;
  const util_mgr& util = util_mgr::instance();
  scene_index_ = util.convert_to_type<int32_t>(in_obj_list, 0, -1);
  set_index_ = util.convert_to_type<int32_t>(in_obj_list, 1, -1);
  // Level order is chosen on the first refresh only; later ones keep whatever order the player has
  // picked since.
  if (!did_first_refresh_) {
    did_first_refresh_ = true;
    if (sort_abstract* sort = sort_list_.get()) sort->set_current_sort_type(sort_type::LV);
  }
  return remake(current_sort());
}

void part_have::onSortRefresh(sort_type in_sort) { remake(in_sort); }

void part_have::onItemRefresh(int32_t, int32_t, bool in_is_force) {
  // While the party load popup is open, ordinary party refreshes are ignored and only forced ones
  // rebuild the list. The event's own scene and set are not used: the rebuild is for the stored
  // ones.
  if (!in_is_force && is_party_load_shown()) return;
  remake(current_sort());
}

void part_have::onHeroRefresh(hero_id) { remake(current_sort()); }

}  // namespace have

namespace all {

bool all_item::init() {
  if (!ListViewItem::init()) return false;
  pic_ = find_ref<ns_pic::pic_hero>(this, "pic");
  bind_click<all_item>(this, "", &all_item::onClick);
  return true;
}

bool all_item::refresh() {
  if (!data() || !hero_mgr::instance().get_data(data()->hero_index())) return false;
  ns_pic::pic_hero* pic = pic_.get();
  if (!pic) return true;
  const auto info = my_hero(data()->hero_index());
  // A hero the player does not own has no record and so no level; -1 is passed in its place.
  pic->set_info(static_cast<hero_id>(data()->hero_index()), info ? info->lv() : -1, ns_team::team_enum::MY_TEAM);
  if (info) {
    // The normal material is set explicitly, because the same view may have been gray for a hero
    // that is not owned.
    pic->set_material_default();
  } else {
    pic->set_material_gray();
  }
  return true;
}

void all_item::onClick() {
  if (!data() || game_info_mgr::instance().is_scrolling()) return;
  play_click();
  const auto info = my_hero(data()->hero_index());
  const hero_mgr& heroes = hero_mgr::instance();
  if (info) {
    const ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
    // Before a scene manager exists, the manage screen opens for the GAME scene.
    heroes.show_manage(scenes ? scenes->current_battle_scene_index_for_party() : ns_scene::scene_enum::GAME, info.get());
    return;
  }
  // Not owned: the overview of a level-1 copy of the hero.
  preview_ = std::make_shared<ns_unit::hero::hero_info>(static_cast<hero_id>(data()->hero_index()),
                                                        ns_team::team_enum::MY_TEAM);
  // The copy is held in preview_ because show_overview gets a bare pointer, and a local copy would
  // be gone once this method returns. The next preview replaces it.
  preview_->set_after_load();
  heroes.show_overview(preview_.get(), 1, ns_team::team_enum::MY_TEAM, false, false, false);
}

}  // namespace all

}  // namespace map::stage_select::party_set
