/*
 * Runs the trophy popup's tabs and fills the lists shown in them. A list filters the trophy table
 * by its kind and wraps each matching row in an item_data; the entry that shows it takes the level
 * from the player's store. Lists follow trophy_mgr's item-refresh event between add_event() and
 * remove_event(). The shop list is then rebuilt, because a bought trophy has to leave it, while
 * the other lists redraw just the entry concerned.
 */
#include "services/trophy_manage.h"

#include "engine/game_object.h"
#include "engine/ui_button.h"
#include "frame/game_info_mgr.h"
#include "frame/lang_mgr.h"
#include "frame/sound_helper.h"
#include "services/trophy_info.h"
#include "services/trophy_mgr.h"
#include "ui/popup_widgets.h"

namespace ns_trophy::manage {
namespace {

bool is_listed(list_kind in_kind, const trophy_data& in_row) {
  // The two MANAGE kinds go by type alone, so they include trophies the player does not own. The
  // shop ignores the type and drops a trophy once it is owned.
  switch (in_kind) {
    case list_kind::MANAGE: return in_row.type() == trophy_enum::NORMAL;
    case list_kind::MANAGE_HERO: return in_row.type() == trophy_enum::HERO_STAT;
    case list_kind::SHOP:
      return in_row.index() >= 0 && in_row.is_buy_enable() && !trophy_info_mgr_my::instance().has_item(in_row.index());
  }
  return false;
}

}  // namespace

bool item::init() {
  if (!ListViewItem::init()) return false;
  pic_ = ns_popup::find_widget<ns_pic::pic_trophy>(owner(), "pic", TAG);
  if (auto* btn = owner()->get_component<engine::button>()) btn->add_on_click([this] { onClick(); });
  return true;
}

bool item::refresh() {
  ns_pic::pic_trophy* pic = pic_.get();
  const int32_t index = trophy_index();
  if (!pic || index < 0) return false;
  if (is_shop_) return pic->set_info(index, -1);
  const int32_t lv = trophy_info_mgr_my::instance().get_level(index);
  pic->set_info(index, lv);
  // get_level() gives -1 for a trophy the player lacks, so unowned entries turn gray and owned
  // ones get the default material.
  return lv >= 1 ? pic->set_material_default() : pic->set_material_gray();
}

void item::onClick() {
  if (game_info_mgr::instance().is_scrolling() || !data()) return;
  ns_sound::sound_helper::instance().play_effect_btn_click();
  trophy_mgr::instance().show_overview(trophy_index());
}

template <class Item>
bool list_of<Item>::Init() {
  if (!ListView::ListViewControllerUI_HV<item_data, Item>::Init()) return false;
  remake();
  return true;
}

template <class Item>
bool list_of<Item>::add_event() {
  if (!ListView::ListViewControllerUI_HV<item_data, Item>::add_event()) return false;
  // The callback captures this, so the subscription must end before the list does; remove_event()
  // drops it.
  item_refresh_ = trophy_mgr::instance().event_item_refresh.connect([this](int32_t in_index) { onItemRefresh(in_index); });
  return true;
}

template <class Item>
bool list_of<Item>::remove_event() {
  item_refresh_.reset();
  return ListView::ListViewControllerUI_HV<item_data, Item>::remove_event();
}

template <class Item>
void list_of<Item>::remake() {
  // Calls before initialisation do nothing. Afterwards the old entries are recycled first, so a
  // rebuild does not append to them.
  if (!this->did_init()) return;
  this->RecycleAll();
  const local_data& table = local_data::instance();
  if (const std::vector<int32_t>* positions = table.index_list())
    for (int32_t position : *positions)
      if (auto row = table.get_data_using_index(position); row && is_listed(kind_, *row))
        this->AddDataItem(std::make_shared<item_data>(std::move(row)));
  this->ViewUpdate(true);
}

template <class Item>
void list_of<Item>::onItemRefresh(int32_t in_index) {
  if (kind_ == list_kind::SHOP) {
    remake();
    return;
  }
  // A level-up does not change which rows belong here, so the data items stay and only the
  // matching entry is redrawn. A slot may have no entry, hence the null check.
  if (in_index < 0) return;
  for (int slot = 0; slot < this->item_count(); ++slot)
    if (Item* shown = this->item_at(slot); shown && shown->trophy_index() == in_index) shown->refresh();
}

// The member bodies are in this source file, so every entry type used with list_of needs an
// instantiation here, or linking fails.
template class list_of<item>;
template class list_of<shop_item>;

void trophy_manage::init() {
  if (auto* close = owner()->find_child("btn_close"))
    if (auto* btn = close->get_component<engine::button>()) btn->add_on_click([this] { onCloseClick(); });
  engine::game_object* contents = owner()->find_child("contents");
  engine::game_object* tabs = contents ? contents->find_child("tab") : nullptr;
  // Without the "contents" or "tab" object neither tabs nor parts are registered.
  if (!tabs) return;
  const lang_mgr& lang = lang_mgr::instance();
  // A tab and its part are registered under the same type value, which is how set_part() addresses
  // both.
  part_base_.add_tab(MANAGE, tabs, "item_manage", [this] { onClickTab(MANAGE); }, lang.get_text("TROPHY"));
  part_base_.add_tab(MANAGE_HERO, tabs, "item_manage_hero", [this] { onClickTab(MANAGE_HERO); },
                     lang.get_text("TROPHY_HERO"));
  part_base_.add_tab(SHOP, tabs, "item_shop", [this] { onClickTab(SHOP); }, lang.get_text("MENU_SHOP"));
  part_base_.add_part(MANAGE, contents, "manage");
  part_base_.add_part(MANAGE_HERO, contents, "manage_hero");
  part_base_.add_part(SHOP, contents, "shop");
}

bool trophy_manage::set_info(const obj_list&) {
  // The parameters are ignored: the popup opens on the MANAGE tab each time.
  set_part(MANAGE);
  return true;
}

void trophy_manage::dispose() {
  // Events are dropped first so that none reaches parts that are being disposed of; the base class
  // goes last.
  remove_event();
  part_base_.dispose();
  popup::dispose();
}

void trophy_manage::set_part(type in_type) {
  // The type has to be set first, because the refresh that follows applies to the current part.
  part_base_.set_type(in_type, false);
  part_base_.refresh_current_part(nullptr);
}

void trophy_manage::onClickTab(type in_type) {
  ns_sound::sound_helper::instance().play_effect_btn_click();
  set_part(in_type);
}

}  // namespace ns_trophy::manage
