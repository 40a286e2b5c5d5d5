/*
 * Supplies the popup with its two inputs, the ticked options and the ticked heroes, and shows the
 * hero tapped last. A hero's tick is stored in a shared item_data record and cells only draw the
 * record they currently hold, so bulk selection writes the records first and redraws afterwards. A
 * tap flips the record, redraws its cell and announces the hero through hero_mgr, which is how the
 * overview learns of it.
 */
#include "parties/party_unequip_parts.h"

#include <string>

#include "engine/game_object.h"
#include "engine/templates.h"
#include "frame/game_info_mgr.h"
#include "frame/lang_mgr.h"
#include "heroes/hero_info_mgr.h"
#include "heroes/hero_mgr.h"
#include "parties/party_set_widgets.h"

namespace ns_party::unequip {

namespace {

namespace ps = map::stage_select::party_set;
using ns_team::team_enum;

// Indexed by select_group::TYPE, so the order must stay PARTY 0, EQUIPMENT 1, SOLDIER 2, with one
// key for each value from 0 up to END.
constexpr const char* OPTION_KEYS[] = {"PARTY_UNEQUIP", "EQUIPMENT_UNEQUIP", "SOLDIER_UNEQUIP"};

}  // namespace

// --- options ---------------------------------------------------------------------

void select_group::init() {
  items_.clear();
  engine::game_object* contents = owner()->find_child("contents");
  // With no parent or no template the group gets no boxes; select_index_list() then returns
  // nothing and the popup answers a confirmed unequip with its no-option notice.
  if (!contents || !engine::has_template(ITEM_TEMPLATE)) return;
  for (int32_t type = PARTY; type < END; ++type) {
    engine::game_object* obj = engine::instantiate(ITEM_TEMPLATE, contents);
    check_box* box = obj ? obj->get_component<check_box>() : nullptr;
    if (!box) continue;
    obj->set_name("item_" + std::to_string(type));
    if (!box->set_info(type, -1, lang_mgr::instance().get_text(OPTION_KEYS[type]))) {
      ps::discard(obj);
      continue;
    }
    box->set_select(type == PARTY);
    items_.emplace_back(box);
  }
}

void select_group::select_all(bool in_is_select) {
  for (const auto& box : items_)
    if (check_box* b = box.get()) b->set_select(in_is_select);
}

std::vector<select_group::TYPE> select_group::select_index_list() const {
  std::vector<TYPE> out;
  for (const auto& box : items_)
    if (const check_box* b = box.get(); b && b->select()) out.push_back(static_cast<TYPE>(b->type()));
  return out;
}

// --- the hero grid ---------------------------------------------------------------

bool item::init() {
  if (!ListViewItem::init()) return false;
  pic_ = ps::find_ref<ns_pic::pic_hero>(this, "pic");
  img_dark_ = ps::find_ref<engine::image>(this, "img_dark");
  img_select_ = ps::find_ref<engine::image>(this, "img_select");
  ps::bind_click<item>(this, "", &item::onClick);
  return true;
}

// Draws everything from the record and switches both marks off as well as on, because a cell is
// reused for other heroes as the grid scrolls.
bool item::refresh() {
  const item_data* d = data().get();
  if (!d || !d->hero_info_) return false;
  owner()->set_name("item_" + std::to_string(static_cast<int32_t>(d->hero_info_->index())));
  if (ns_pic::pic_hero* pic = pic_.get()) pic->set_info(d->hero_info_->index(), d->hero_info_->lv(), team_enum::MY_TEAM);
  ps::set_shown(img_dark_.get(), d->is_select_);
  ps::set_shown(img_select_.get(), d->is_select_);
  return true;
}

void item::onClick() {
  item_data* d = data().get();
  // A tap that arrives during a scroll must not change the selection.
  if (!d || !d->hero_info_ || game_info_mgr::instance().is_scrolling()) return;
  ps::play_click();
  d->is_select_ = !d->is_select_;
  refresh();
  ns_unit::hero::hero_mgr::instance().dispatch_select(d->hero_info_->index());
}

bool list::Init() {
  // The base is set up only while did_init() is false; later calls, such as those from remake(),
  // go straight to rebuilding the records, which start unticked.
  if (!did_init() && !ListViewControllerUI_HV::Init()) return false;
  RecycleAll();
  const auto& heroes = ns_unit::hero::hero_info_mgr_my::instance();
  for (const auto index : heroes.index_list())
    if (auto hero = heroes.get_item(index)) AddDataItem(std::make_shared<item_data>(std::move(hero), false));
  ViewUpdate(true);
  return true;
}

void list::refresh() {
  for (int slot = 0; slot < item_count(); ++slot)
    if (item* shown = item_at(slot); shown && shown->data()) shown->refresh();
}

std::vector<std::shared_ptr<item_data>> list::records() const {
  std::vector<std::shared_ptr<item_data>> out;
  for (int i = 0; i < data_count(); ++i) out.push_back(GetDataType(i));
  return out;
}

void inven::awake() { list_ = ps::find_ref<list>(this, "list"); }

void inven::remake() {
  if (list* heroes = list_.get()) heroes->Init();
}

void inven::select_all(bool in_is_select) {
  list* heroes = list_.get();
  if (!heroes) return;
  // records() hands out pointers to the grid's own records, so heroes outside the view are ticked
  // too: with 30 heroes and 12 cells in view, 30 records change and 12 cells redraw.
  for (const auto& record : heroes->records()) record->is_select_ = in_is_select;
  heroes->refresh();
}

void inven::refresh() {
  if (list* heroes = list_.get()) heroes->refresh();
}

std::vector<int32_t> inven::select_info_list() const {
  std::vector<int32_t> out;
  if (const list* heroes = list_.get())
    for (const auto& record : heroes->records())
      if (record->is_select_ && record->hero_info_) out.push_back(static_cast<int32_t>(record->hero_info_->index()));
  return out;
}

// --- the overview ----------------------------------------------------------------

void overview::awake() {
  pic_ = ps::find_ref<ns_pic::pic_hero>(this, "pic");
  txt_name_ = ps::find_ref<engine::text>(this, "txt_name");
  btn_help_ = owner()->find_child("btn_help");
  ps::bind_click<overview>(this, "pic", &overview::onPicClick);
  // Needs the references found above; the overview starts with no hero and the help button hidden.
  reset();
}

void overview::reset() {
  hero_info_.reset();
  if (ns_pic::pic_hero* pic = pic_.get()) pic->reset();
  if (engine::text* name = txt_name_.get()) name->set_text("");
  ps::set_shown(btn_help_.get(), false);
}

void overview::set_info(int32_t in_scene, std::shared_ptr<ns_unit::hero::hero_info> in_hero) {
  // A null hero leaves the one shown before in place.
  if (!in_hero) return;
  scene_index_ = in_scene;
  hero_info_ = std::move(in_hero);
  // in_hero was moved from and is empty by now, so the hero is read from hero_info_.
  if (ns_pic::pic_hero* pic = pic_.get()) pic->set_info(hero_info_->index(), hero_info_->lv(), team_enum::MY_TEAM);
  if (engine::text* name = txt_name_.get())
    name->set_text(ns_unit::hero::hero_mgr::instance().str_name(static_cast<int32_t>(hero_info_->index())));
  ps::set_shown(btn_help_.get(), true);
}

void overview::onPicClick() {
  if (!hero_info_) return;
  ps::play_click();
  ns_unit::hero::hero_mgr::instance().show_manage(scene_index_, hero_info_.get());
}

}  // namespace ns_party::unequip
