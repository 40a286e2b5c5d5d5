/*
 * Shows the save slots as a grid with one selection and runs the copy the popup was opened for.
 * The parameters fix the mode, scene and hero; a click on an entry moves the selection mark, and
 * accept passes the selected slot number to the copy manager. Entries carry just a slot number, so
 * the rules themselves are never read here.
 */
#include "abilities/tactics_save_popup.h"

#include <string>

#include "abilities/tactics_save_info.h"
#include "engine/game_object.h"
#include "frame/util_mgr.h"
#include "ui/popup_widgets.h"

namespace ns_tactics::save {

// --- one entry --------------------------------------------------------------------

bool slot_item::init() {
  if (!ListViewItem::init()) return false;
  btn_ = ns_popup::find_widget<engine::button>(owner(), "btn", tactics_save::TAG);
  txt_ = ns_popup::find_widget<engine::text>(owner(), "btn/Text", tactics_save::TAG);
  img_arrow_ = ns_popup::find_widget<engine::image>(owner(), "img_arrow", tactics_save::TAG);
  unselect();
  return true;
}

bool slot_item::refresh() {
  if (!data()) return false;
  if (txt_) txt_->set_text(std::to_string(data()->index()));
  return true;
}

void slot_item::select() { util_mgr::instance().set_visible_obj(img_arrow_.get(), true); }
void slot_item::unselect() { util_mgr::instance().set_visible_obj(img_arrow_.get(), false); }
// The mark's own active flag is the only record of selection in an entry, which is why init hides
// it. An entry without a mark never counts as selected.
bool slot_item::is_selected() const { return img_arrow_ && img_arrow_->owner()->active_self(); }

int slot_item::add_click_listener(std::function<void()> in_action) {
  if (!btn_) return 0;
  btn_->add_on_click(std::move(in_action));
  return 1;
}

// --- the grid ---------------------------------------------------------------------

bool slot_list::Init() {
  if (!ListViewControllerUI_HV::Init()) return false;
  make_items();
  return true;
}

bool slot_list::make_items() {
  bool added = false;
  // AddDataItem stands left of the || so that it runs for every slot; the other way round, the
  // first success would skip all later ones.
  for (int slot = 0; slot < tactics_save_info_mgr::instance().slot_count(); ++slot)
    added = AddDataItem(std::make_shared<slot_data>(slot)) || added;
  return added;
}

slot_item* slot_list::MakeItem(ListView::ListViewItemTemplate& in_template) {
  slot_item* item = ListViewControllerUI_HV::MakeItem(in_template);
  if (!item) return nullptr;
  // The click handler holds refs and tests the list before using it. An entry that is gone arrives
  // as null, which onItemClick ignores.
  engine::ref<slot_list> self(this);
  engine::ref<slot_item> entry(item);
  item->add_click_listener([self, entry] {
    if (self) self->onItemClick(entry.get());
  });
  return item;
}

// Clicking the selected entry again changes nothing, so a click can move the selection but not
// clear it. The old mark is hidden before the new one shows, which keeps a single entry marked.
void slot_list::onItemClick(slot_item* in_item) {
  if (!in_item || select_item_.get() == in_item) return;
  if (slot_item* current = select_item_.get()) current->unselect();
  in_item->select();
  select_item_ = in_item;
}

// Also -1 when the selected entry has no data, so callers need just one test for "nothing usable".
int slot_list::select_index() const {
  const slot_item* item = select_item_.get();
  return item ? item->index() : -1;
}

// --- the popup --------------------------------------------------------------------

void tactics_save::init() {
  txt_title_ = ns_popup::find_widget<engine::text>(owner(), "contents/txt_title", TAG);
  slot_ = ns_popup::find_widget<slot_list>(owner(), "contents/slot/list", TAG);
  if (auto* accept = ns_popup::find_widget<engine::button>(owner(), "contents/btn_accept", TAG))
    accept->add_on_click([this] { onAcceptClick(); });
}

bool tactics_save::set_info(const obj_list& in_obj_list) {
  // Checked first because positions 0 to 2 are read below. A short list leaves the earlier mode,
  // scene and hero in place.
  if (!in_obj_list || in_obj_list->size() < 3) return false;
  const util_mgr& util = util_mgr::instance();
  save_type_ = util.convert_to_type<tactics_enum::save_type>(in_obj_list, 0, tactics_enum::save_type::SAVE);
  scene_index_ = util.convert_to_type<int>(in_obj_list, 1, 0);
  hero_index_ = util.convert_to_type<int>(in_obj_list, 2, 0);
  // Fixed words, not language keys.
  if (txt_title_) txt_title_->set_text(save_type_ == tactics_enum::save_type::LOAD ? "Load" : "Save");
  return true;
}

// Slot 0 is a valid choice, so only a negative index stops here. Any mode other than LOAD saves,
// matching the title set in set_info.
void tactics_save::onAcceptClick() {
  const slot_list* list = slot_.get();
  if (!list || list->select_index() < 0) return;
  if (save_type_ == tactics_enum::save_type::LOAD)
    tactics_save_mgr::instance().set_info_to_hero(list->select_index(), scene_index_, hero_index_);
  else
    tactics_save_mgr::instance().set_info_from_hero(list->select_index(), scene_index_, hero_index_);
}

}  // namespace ns_tactics::save
