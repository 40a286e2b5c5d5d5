/*
 * Shows one of the player's heroes at a time in a popup tab and lets the player change it from a
 * list or with two arrows, using manager events as the link between the views. An arrow's offset
 * becomes an entry in list::onSelectChange, and from there it takes the same road as a tapped row:
 * hero_mgr::dispatch_select, then party::onHeroSelect, then refresh_internal. That updates the
 * overview and raises the equip event, which brings the hero back to the list and the picture.
 * party, overview and list each hold their own note of the chosen hero, and this round keeps them
 * in step. The build functions at the end create children before the component that looks them up
 * by name.
 */
#include "hero_screens/soldier/soldier_party.h"

#include "abilities/setting_scene.h"
#include "engine/game_object.h"
#include "engine/templates.h"
#include "engine/ui_button.h"
#include "frame/game_info_mgr.h"
#include "frame/lang_mgr.h"
#include "frame/scene_enum.h"
#include "frame/sound_helper.h"
#include "frame/util_mgr.h"
#include "hero_screens/hero_cell.h"
#include "hero_screens/screen_nodes.h"
#include "hero_screens/soldier/soldier_pos.h"
#include "hero_screens/soldier/soldier_slots.h"
#include "hero_screens/sort_hero.h"
#include "heroes/hero_info.h"
#include "heroes/hero_info_mgr.h"
#include "heroes/hero_mgr.h"
#include "heroes/soldier_equip_mgr.h"
#include "heroes/soldier_mgr.h"
#include "ui/part_looks.h"
#include "ui/popup_widgets.h"
#include "ui/tab_abstract.h"
#include "ui/ui_place.h"
#include "ui/popup_templates.h"

namespace ns_soldier_ui::manage::soldier_party {
namespace {

using hero_id = ns_unit::hero::hero_enum::index;
using ns_unit::hero::hero_mgr;
using ns_soldier_equip::soldier_equip_mgr;

void play_click() { ns_sound::sound_helper::instance().play_effect_btn_click(); }

// Gives null for a negative index, so the -1 that stands for no hero is not cast to hero_id.
// Callers take null to mean that the player does not own the hero.
std::shared_ptr<ns_unit::hero::hero_info> my_hero(int32_t in_hero) {
  if (in_hero < 0) return nullptr;
  return ns_unit::hero::hero_info_mgr_my::instance().get_item(static_cast<hero_id>(in_hero));
}

// Binds the button on the object at the path (the object itself for "") to the handler.
template <class T>
void bind(T* in_self, std::string_view in_path, void (T::*in_handler)()) {
  engine::game_object* obj = in_path.empty() ? in_self->owner() : in_self->owner()->find_child(in_path);
  engine::button* btn = obj ? obj->template get_component<engine::button>() : nullptr;
  // Without the object or its button nothing is bound and nothing is logged here, so a wrong path
  // shows up as a button that does not react.
  if (!btn) return;
  // The handler holds a ref instead of the raw pointer, so a click that comes after the component
  // is gone finds null and does nothing.
  engine::ref<T> self(in_self);
  btn->add_on_click([self, in_handler] {
    if (T* target = self.get()) (target->*in_handler)();
  });
}

// Events can arrive while a component is hidden (party counts on that to note a soldier change),
// so handlers that redraw ask this first.
bool is_live(const engine::component* in_self) { return in_self->is_active_and_enabled(); }

}  // namespace

// --- the arrows --------------------------------------------------------------------------

void hero_select::onLeft() {
  play_click();
  dispatch_select(-1);
}

void hero_select::onRight() {
  play_click();
  dispatch_select(1);
}

// Just passes the offset on; which hero it leads to is worked out by the list, where the order of
// the heroes is known.
int hero_select::dispatch_select(int32_t in_offset) {
  if (in_offset == 0) return 0;
  return hero_mgr::instance().dispatch_select_change(in_offset) ? 1 : 0;
}

// --- the chosen hero ----------------------------------------------------------------------

void overview::awake() {
  pic_ = ns_popup::find_widget<ns_pic::pic_hero>(owner(), "pic", TAG);
  txt_name_ = ns_popup::find_widget<engine::text>(owner(), "txt_name", TAG);
  select_ = ns_popup::find_widget<hero_select>(owner(), "select", TAG);
  bind<overview>(this, "pic", &overview::onHeroClick);
  // Subscribes after the lookups, so an equip event that follows at once already finds the
  // picture.
  add_event();
}

bool overview::add_event() {
  if (!ComponentCustomCallback::add_event()) return false;
  listen(soldier_equip_mgr::instance().event_equip_refresh, this, &overview::onEquip);
  return true;
}

int overview::refresh(int32_t in_scene, int32_t in_hero) {
  // Stored first because onEquip compares events with these two values and onHeroClick reads them.
  // A hero without a row returns 0 with the new pair kept and the old picture and name still
  // shown.
  scene_index_ = in_scene;
  hero_index_ = in_hero;
  const auto row = hero_mgr::instance().get_data(in_hero);
  if (!row) return 0;
  // The name comes from the table and not from the owned heroes, so a hero the player does not own
  // still gets its name while set_pic leaves the picture as it was.
  set_pic(in_hero);
  set_name(row->name());
  if (hero_select* select = select_.get()) select->set_text(row->name());
  return 1;
}

// Reads the level from the player's hero_info at each call, so a later equip event also brings the
// picture up to the hero's current level.
int overview::set_pic(int32_t in_hero) {
  const auto info = my_hero(in_hero);
  ns_pic::pic_hero* pic = pic_.get();
  if (!info || !pic) return 0;
  pic->set_info(static_cast<hero_id>(in_hero), info->lv(), ns_team::team_enum::MY_TEAM);
  return 1;
}

void overview::set_name(const std::string& in_name) {
  engine::text* txt = txt_name_.get();
  if (!txt) return;
  std::string line = lang_mgr::instance().get_text("SOLDIER_PARTY_HELP2");
  const std::string name = util_mgr::instance().str_apostrophe(in_name);
  // Replaces the three characters of the first {0}: "Pick {0} now" with the name Ann gives "Pick
  // Ann now". A text without {0} is shown unchanged. The arrows' label gets the plain name,
  // without the str_apostrophe step.
  if (const size_t at = line.find("{0}"); at != std::string::npos) line.replace(at, 3, name);
  txt->set_text(line);
}

void overview::onEquip(int32_t in_scene, int32_t in_hero) {
  // Events for another scene or hero are dropped. refresh_internal calls refresh before it
  // announces the same pair, so its own event passes this check.
  if (is_live(this) && in_scene == scene_index_ && in_hero == hero_index_) set_pic(in_hero);
}

void overview::onHeroClick() {
  play_click();
  // info lives until the call has returned, which keeps the raw pointer valid for that time.
  if (const auto info = my_hero(hero_index_)) hero_mgr::instance().show_manage(scene_index_, info.get());
}

namespace inventory {

namespace have {

// --- a hero of the list ------------------------------------------------------------------

int32_t item_data::hero_index() const { return hero_info_ ? static_cast<int32_t>(hero_info_->index()) : -1; }

// Reached from awake and from list::MakeItem; the base's result decides whether the lookups and
// the bind run. A second bind would add onClick to the button again, and one tap would then run it
// twice.
bool item::init() {
  if (!ListViewItem::init()) return false;
  pic_ = ns_popup::find_widget<ns_pic::pic_hero>(owner(), "pic", TAG);
  img_select_ = ns_popup::find_widget<engine::image>(owner(), "img_select", TAG);
  bind<item>(this, "", &item::onClick);
  return true;
}

bool item::refresh() {
  if (!data() || !data()->hero_info()) return false;
  if (ns_pic::pic_hero* pic = pic_.get())
    pic->set_info(static_cast<hero_id>(data()->hero_index()), data()->hero_info()->lv(), ns_team::team_enum::MY_TEAM);
  // The mark follows the entry's flag and not the row's last state, so a row that is handed
  // another entry shows the right state for it.
  if (engine::image* mark = img_select_.get()) mark->owner()->set_active(data()->is_select());
  return true;
}

void item::onClick() {
  // A tap during scrolling is not taken as a choice. With no listener there is no click sound
  // either, as this check comes before play_click.
  if (!data() || game_info_mgr::instance().is_scrolling() || event_click.empty()) return;
  play_click();
  event_click.dispatch(this);
}

// The list passes false because it sets the flag in the entry itself, which it must also do for
// entries that have no row at the moment.
void item::select(bool in_is_change_data) {
  if (!data()) return;
  if (engine::image* mark = img_select_.get()) mark->owner()->set_active(true);
  if (in_is_change_data) data()->set_is_select(true);
}

void item::unselect(bool in_is_change_data) {
  if (!data()) return;
  if (engine::image* mark = img_select_.get()) mark->owner()->set_active(false);
  if (in_is_change_data) data()->set_is_select(false);
}

bool item::is_mark_shown() const {
  const engine::image* mark = img_select_.get();
  return mark && mark->owner()->active_self();
}

void item::dispose() {
  event_click.clear();
  ListViewItem::dispose();
}

// --- the list ------------------------------------------------------------------------------

item* list::MakeItem(ListView::ListViewItemTemplate& in_template) {
  item* made = ListViewControllerUI_VH::MakeItem(in_template);
  if (!made) return nullptr;
  made->init();
  // Ties the row's click to the list as the row is made; item::dispose clears the event again.
  made->event_click.subscribe(this, &list::onItemClick);
  return made;
}

bool list::add_event() {
  if (!ListViewControllerUI_VH::add_event()) return false;
  // The list holds these subscriptions itself, and remove_event ends them by clearing the vector.
  subscriptions_.push_back(soldier_equip_mgr::instance().event_equip_refresh.connect(this, &list::onEquip));
  subscriptions_.push_back(hero_mgr::instance().event_select_change.connect(this, &list::onSelectChange));
  return true;
}

bool list::remove_event() {
  if (!ListViewControllerUI_VH::remove_event()) return false;
  subscriptions_.clear();
  return true;
}

void list::dispose() {
  select_item_data_.reset();
  ListViewControllerUI_VH::dispose();
}

bool list::make_items(int32_t in_sort) {
  if (!data_items_) Init();
  // With sort -1 the method stops before the old rows and the selection are touched.
  if (in_sort == -1 || !data_items_) return false;
  // The rebuild makes new entries, so the chosen hero is remembered by its index; the old entry's
  // pointer would match none of the new ones.
  const int32_t remembered = select_item_data_ ? select_item_data_->hero_index() : -1;
  select_item_data_.reset();
  RecycleAll();
  const auto rows = hero_mgr::instance().make_hero_data_list_using_info(in_sort, ns_team::team_enum::MY_TEAM);
  // With no rows the view is still updated after RecycleAll. The selection stays cleared and
  // sort_type_ keeps its last value.
  if (!rows || rows->empty()) {
    ViewUpdate(true);
    return false;
  }
  sort_type_ = in_sort;
  for (const auto& row : *rows) {
    const auto info = row ? my_hero(row->hero_index()) : nullptr;
    // Rows whose hero the player does not own are skipped, so the list can be shorter than the
    // manager's rows.
    if (!info) continue;
    auto entry = std::make_shared<item_data>(info);
    // With 31 remembered, the new entry for hero 31 gets the flag and becomes the selection. With
    // nothing remembered, or a hero that is no longer among the rows, no entry is selected.
    if (entry->hero_index() == remembered) {
      entry->set_is_select(true);
      select_item_data_ = entry;
    }
    // entry is moved away here, so select_item_data_ has to take its copy before this call.
    AddDataItem(std::move(entry));
  }
  ViewUpdate(true);
  return true;
}

// Clears the flag, then the mark, then the pointer. The row is looked up through the entry, so the
// pointer has to go last.
void list::unselect_current() {
  if (!select_item_data_) return;
  select_item_data_->set_is_select(false);
  if (item* shown = get_item_using_data(select_item_data_.get())) shown->unselect(false);
  select_item_data_.reset();
}

void list::select_entry(const std::shared_ptr<item_data>& in_entry) {
  if (!in_entry) return;
  in_entry->set_is_select(true);
  select_item_data_ = in_entry;
  // The row may be missing, for instance when the entry is out of view; the flag set above is then
  // enough.
  if (item* shown = get_item_using_data(in_entry.get())) shown->select(false);
}

// Selects without announcing. It answers the equip event that party raises after a selection, so a
// dispatch here would start the round again. A hero that is not in the list leaves nothing
// selected.
void list::select_item(int32_t in_hero) {
  unselect_current();
  for (int i = 0; i < data_count(); ++i)
    if (const auto entry = GetDataType(i); entry && entry->hero_index() == in_hero) {
      select_entry(entry);
      return;
    }
}

void list::onItemClick(item* in_item) {
  // A tap on the chosen row ends here and raises no event. The comparison is by pointer, so
  // select_item_data_ has to be the very entry the row holds.
  if (!in_item || !in_item->data() || in_item->data() == select_item_data_) return;
  unselect_current();
  select_entry(in_item->data());
  // Announced after the selection is set, since the event leads through party back to onEquip,
  // which selects the same hero once more.
  hero_mgr::instance().dispatch_select(static_cast<hero_id>(in_item->data()->hero_index()));
}

// The scene is ignored, as the list is built without one.
void list::onEquip(int32_t, int32_t in_hero) {
  if (is_live(this)) select_item(in_hero);
}

void list::onSelectChange(int32_t in_offset) {
  if (!is_live(this) || in_offset == 0 || data_count() == 0) return;
  // The ends wrap. With three heroes, index 2 plus 1 gives 3 and becomes 0, and index 0 minus 1
  // gives -1 and becomes 2. A longer offset that runs past an end also lands on the opposite end
  // entry, not a matching number of steps further in.
  int32_t target = get_data_index(select_item_data_.get()) + in_offset;
  if (target < 0) target = data_count() - 1;
  if (target >= data_count()) target = 0;
  const auto entry = GetDataType(target);
  if (!entry) return;
  unselect_current();
  select_entry(entry);
  hero_mgr::instance().dispatch_select(static_cast<hero_id>(entry->hero_index()));
}

// --- the panel -------------------------------------------------------------------------------

void have::init() {
  // add_event reads sort_list_, so these lookups have to run before it.
  sort_list_ = ns_popup::find_widget<sort_abstract>(owner(), "sort_list", TAG);
  list_ = ns_popup::find_widget<list>(owner(), "list", TAG);
  did_build_ = false;
}

bool have::add_event() {
  if (!part_abstract::add_event()) return false;
  if (sort_abstract* sort = sort_list_.get()) listen(sort->event_refresh, this, &have::onSortRefresh);
  return true;
}

bool have::refresh(const logic::enums::obj_list&) {
  if (did_build_) return true;
  // Sets the chooser without its event, which would reach onSortRefresh and build the list a
  // second time.
  if (sort_abstract* sort = sort_list_.get()) sort->set_current_sort_type_without_notify(ns_sort::sort_enum::PARTY);
  if (list* heroes = list_.get()) heroes->make_items(ns_sort::sort_enum::PARTY);
  // Later refreshes return early, so the player's sort order and selection outlast a change of
  // tab.
  did_build_ = true;
  return true;
}

void have::onSortRefresh(ns_sort::sort_enum::type in_sort) {
  if (list* heroes = list_.get(); heroes && in_sort != -1) heroes->make_items(in_sort);
}

}  // namespace have

// --- the tab ---------------------------------------------------------------------------------

void inventory::awake() {
  part_base_ = std::make_unique<part_base<type>>();
  engine::ref<inventory> self(this);
  part_base_->add_tab(
      HAVE, owner()->find_child("tab"), "item_have",
      [self] {
        if (inventory* inv = self.get()) inv->onClickTab(HAVE);
      },
      lang_mgr::instance().get_text("HERO"));
  part_base_->add_part(HAVE, owner(), "have");
  add_event();
  // Comes last, because the tab and the part registered above under HAVE are what it switches to.
  set_part(HAVE);
}

void inventory::set_part(type in_type) {
  if (!part_base_) return;
  part_base_->set_type(in_type, false);
  part_base_->refresh_current_part_using_params();
}

void inventory::onClickTab(type in_type) {
  play_click();
  set_part(in_type);
}

void inventory::dispose() {
  ComponentCustomCallback::dispose();
  if (part_base_) part_base_->dispose();
}

}  // namespace inventory

// --- the part ----------------------------------------------------------------------------------

void party::init() {
  overview_ = ns_popup::find_widget<overview>(owner(), "overview", TAG);
  setting_scene_ = ns_popup::find_widget<ns_card_ui::setting_scene>(owner(), "setting_scene", TAG);
}

bool party::add_event() {
  if (!part_abstract::add_event()) return false;
  listen(hero_mgr::instance().event_select, this, &party::onHeroSelect);
  listen(ns_unit::soldier::soldier_mgr::instance().event_buy_complete, this, &party::onSoldierBuy);
  listen(ns_unit::soldier::soldier_mgr::instance().event_refresh, this, &party::onRefresh);
  return true;
}

bool party::refresh(const logic::enums::obj_list& in_obj_list) {
  // did_refresh_ is the gate: it closes at the end of a refresh, and on_soldier_change opens it
  // again.
  if (!in_obj_list || in_obj_list->empty() || did_refresh_) return false;
  scene_index_ = util_mgr::instance().convert_to_type<int32_t>(in_obj_list, 0, ns_scene::scene_enum::LOGIN);
  // The first run picks FIRST_HERO whether or not the player owns it. Later runs leave hero_index_
  // alone, so the hero chosen before the tab was hidden stays.
  if (is_first_refresh_) {
    refresh_internal(FIRST_HERO);
    set_setting_scene();
    is_first_refresh_ = false;
  }
  // party listens to event_refresh itself, so this call can come back through onRefresh and redraw
  // the current hero. Later runs depend on that for their redraw, as they skip the block above.
  ns_unit::soldier::soldier_mgr::instance().dispatch_refresh();
  // Set after the dispatch, because on_soldier_change clears the flag when the event finds the tab
  // not live. Set earlier, it could be lost and the next refresh would run again.
  did_refresh_ = true;
  return true;
}

int party::refresh_internal(int32_t in_hero) {
  // hero_index_ is -1 until the first refresh, so a soldier change before that ends here and
  // announces nothing.
  if (in_hero == -1) return 0;
  hero_index_ = in_hero;
  if (overview* shown = overview_.get()) shown->refresh(scene_index_, in_hero);
  // Goes out even when the overview had no row for the hero, since its result is not checked.
  soldier_equip_mgr::instance().dispatch_equip_refresh(scene_index_, in_hero);
  return 1;
}

void party::set_setting_scene() {
  if (ns_card_ui::setting_scene* label = setting_scene_.get()) label->set_info(scene_index_);
}

void party::onHeroSelect(int32_t in_hero) {
  if (is_live(this)) refresh_internal(in_hero);
}

// Both events end in the same redraw; which soldier was bought makes no difference.
void party::onSoldierBuy(int32_t) { on_soldier_change(); }
void party::onRefresh() { on_soldier_change(); }

void party::on_soldier_change() {
  if (is_live(this)) {
    refresh_internal(hero_index_);
  } else {
    // Several changes while hidden cost one redraw, at the next refresh.
    did_refresh_ = false;
  }
}

// --- the template -------------------------------------------------------------------------------

namespace {

constexpr engine::vec2 ITEM_SIZE{110.0f, 110.0f};
// The slots fill 720 of the 740 units, which leaves 20 for the two gaps.
constexpr engine::vec2 SLOTS_SIZE{740.0f, 200.0f};  // three 240-wide slots and their gaps
// Three cells of 110 units make a grid 330 wide; at 0.85 it is drawn about 280 wide.
constexpr float FORMATION_SCALE = 0.85f;

void build_item(engine::game_object& in_root) {
  in_root.add_component<engine::rect_transform>()->set_size_delta(ITEM_SIZE);
  // The ground image is a raycast target so that the button on the same object gets the taps.
  ns_ui::make_cell(*in_root.add_component<engine::image>())->set_raycast_target(true);
  in_root.add_component<engine::button>();
  ns_hero_ui::build_hero_pic(in_root, true);
  ns_ui::make_selection_frame(*ns_hero_ui::image_of(in_root, "img_select"))->owner()->set_active(false);
  // Added last, so that the button, pic and img_select that item::init looks for already exist.
  in_root.add_component<inventory::have::item>();
}

void build_overview(engine::game_object& io_obj) {
  engine::game_object* pic = ns_hero_ui::build_hero_pic(io_obj, true)->owner();
  // The portrait is its child's; the picture itself only takes the tap.
  ns_ui::make_clear_tap(*pic);
  ns_ui::pin_in_parent(*pic, ns_ui::at::TOP_LEFT, {0.0f, 0.0f}, ITEM_SIZE);
  // The name is 40 high from the top and the arrow row starts 50 down, so 10 units stay free
  // between them.
  ns_ui::pin_in_parent(*ns_hero_ui::text_of(io_obj, "txt_name")->owner(), ns_ui::at::TOP_LEFT, {120.0f, 0.0f},
                       {400.0f, 40.0f});
  engine::game_object* select = ns_hero_ui::node(io_obj, "select");
  ns_ui::pin_in_parent(*select, ns_ui::at::TOP_LEFT, {120.0f, -50.0f}, {400.0f, 44.0f});
  engine::text* label = ns_hero_ui::text_of(*select, "txt");
  auto* arrows = select->add_component<hero_select>();
  arrows->set_txt(label);
  engine::game_object* left = ns_hero_ui::button_of(*select, "btn_left");
  ns_ui::pin_in_parent(*left, engine::vec2{0.0f, 0.5f}, {0.0f, 0.0f}, {44.0f, 44.0f});
  left->get_component<engine::button>()->add_on_click([ref = engine::ref<hero_select>(arrows)] {
    if (hero_select* s = ref.get()) s->onLeft();
  });
  engine::game_object* right = ns_hero_ui::button_of(*select, "btn_right");
  ns_ui::pin_in_parent(*right, engine::vec2{1.0f, 0.5f}, {0.0f, 0.0f}, {44.0f, 44.0f});
  right->get_component<engine::button>()->add_on_click([ref = engine::ref<hero_select>(arrows)] {
    if (hero_select* s = ref.get()) s->onRight();
  });
  // overview::awake searches for pic, txt_name and select, so all three are built before it is
  // added.
  io_obj.add_component<overview>();
}

void build_inventory(engine::game_object& io_obj) {
  engine::game_object* tabs = ns_hero_ui::node(io_obj, "tab");
  ns_ui::pin_in_parent(*tabs, ns_ui::at::TOP_LEFT, {0.0f, 0.0f}, {170.0f, 44.0f});
  // inventory::awake looks for the names tab, item_have and have; a rename has to be made in both
  // places.
  ns_hero_ui::button_of(*tabs, "item_have")->add_component<tab_abstract>();
  engine::game_object* have = ns_hero_ui::node(io_obj, "have");
  // Takes the lower 180 of the 230 units that build_party_tab gives this object. The tab row uses
  // the top 44, which leaves 6 between them.
  ns_ui::pin_in_parent(*have, ns_ui::at::BOTTOM, {0.0f, 0.0f}, {1080.0f, 180.0f});
  engine::game_object* sort = ns_popup::build_label_button(*have, "sort_list");
  // Raised by its own height of 44, so the button sits just above the panel, about level with the
  // tab row.
  ns_ui::pin_in_parent(*sort, ns_ui::at::TOP_RIGHT, {0.0f, 44.0f}, {160.0f, 44.0f});
  ns_hero_ui::sort_hero::make(sort);
  engine::game_object* list = ns_hero_ui::node(*have, "list", {1080.0f, 130.0f});
  ns_ui::pin_in_parent(*list, ns_ui::at::BOTTOM, {0.0f, 0.0f}, {1080.0f, 130.0f});
  auto* held = list->add_component<inventory::have::list>();
  // The template has to be registered before the list makes rows; build_party_tab does that as its
  // first step.
  held->templates = {std::string(inventory::have::item::TEMPLATE)};
  // Components go on from the inside out: the list and the chooser first, then the panel that
  // looks them up, then the tab that refreshes the panel.
  have->add_component<inventory::have::have>();
  io_obj.add_component<inventory::inventory>();
}

}  // namespace

void build_party_tab(engine::game_object& io_part) {
  register_party_tab_templates();
  engine::game_object* label = ns_hero_ui::node(io_part, "setting_scene");
  ns_ui::pin_in_parent(*label, ns_ui::at::TOP_RIGHT, {-10.0f, 0.0f}, {400.0f, 40.0f});
  label->add_component<engine::text>();
  label->add_component<ns_card_ui::setting_scene>();
  engine::game_object* shown = ns_hero_ui::node(io_part, "overview");
  ns_ui::pin_in_parent(*shown, ns_ui::at::TOP_LEFT, {10.0f, -10.0f}, {520.0f, 110.0f});
  build_overview(*shown);
  // The hero's soldier slots side by side, left of the formation.
  engine::game_object* slots = ns_hero_ui::node(io_part, "slots", SLOTS_SIZE);
  ns_ui::pin_in_parent(*slots, ns_ui::at::TOP_LEFT, {10.0f, -130.0f}, SLOTS_SIZE);
  ns_hero_ui::manage::soldier::party::build_party_list(*slots);
  engine::game_object* formation = ns_hero_ui::node(io_part, "formation", {300.0f, 300.0f});
  ns_ui::pin_in_parent(*formation, ns_ui::at::TOP_RIGHT, {-40.0f, -50.0f}, {300.0f, 300.0f});
  ns_soldier_equip::build_formation(*formation);
  // The outer cells' figures reach about 40 units past the grid's edge: drawn
  // smaller about its middle, the formation keeps them clear of the slot row.
  formation->set_local_scale({FORMATION_SCALE, FORMATION_SCALE, 1.0f});
  engine::game_object* heroes = ns_hero_ui::node(io_part, "inventory");
  ns_ui::pin_in_parent(*heroes, ns_ui::at::BOTTOM, {0.0f, 0.0f}, {1100.0f, 230.0f});
  build_inventory(*heroes);
  // Comes last: its init looks up overview and setting_scene, and the slot views that answer its
  // equip event are in place by then.
  io_part.add_component<party>();
}

// Returns 1 just for the call that registers the template. Later calls find it and return 0, so
// building the tab again does not register it twice.
int register_party_tab_templates() {
  if (engine::has_template(inventory::have::item::TEMPLATE)) return 0;
  return engine::register_template(inventory::have::item::TEMPLATE, build_item) == 1 ? 1 : 0;
}

}  // namespace ns_soldier_ui::manage::soldier_party
