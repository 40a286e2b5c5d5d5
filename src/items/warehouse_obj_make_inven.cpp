/*
 * Shows the table's recipes as cells, each joined with the job the player holds for it. The part
 * requests the jobs and builds the list on its first refresh, then follows two events: one
 * rebuilds all rows or refreshes a single one, the other rewrites only the remaining times. A row
 * without a job keeps its recipe but turns grey and shows no time. The list also listens to the
 * tutorial, to point it at a running job.
 */
#include "items/warehouse_obj_make_inven.h"

#include "engine/game_object.h"
#include "engine/templates.h"
#include "frame/time_mgr.h"
#include "goods/reward_data.h"
#include "goods/reward_pic.h"
#include "items/obj_make_connect_mgr.h"
#include "items/obj_make_info_mgr.h"
#include "items/obj_make_mgr.h"
#include "items/obj_make_tables.h"
#include "items/warehouse_cell.h"
#include "items/warehouse_row_refs.h"
#include "ui/part_looks.h"
#include "ui/popup_widgets.h"
#include "ui/tutorial_mgr.h"
#include "ui/ui_place.h"

namespace ns_warehouse::manage::obj_make_inven {
namespace {

constexpr float TUTORIAL_OFFSET = 20.0f;
// The part the recipe's picture is made under, below the marks.
constexpr const char* PIC = "pic";
constexpr engine::vec2 NEW_SIZE{28.0f, 28.0f};

// Switches the component's whole object, not just the component. Null is accepted because
// child_of() gives an empty ref when the child is missing.
void set_shown(const engine::component* in_c, bool in_is_shown) {
  if (in_c) in_c->owner()->set_active(in_is_shown);
}

}  // namespace

bool item::init() {
  if (!ListViewItem::init()) return false;
  txt_time_ = child_of<engine::text>(owner(), "txt_time");
  txt_end_ = child_of<engine::text>(owner(), "txt_end");
  txt_progress_ = child_of<engine::text>(owner(), "txt_progress");
  symbol_new_ = child_of<engine::image>(owner(), "symbol_new");
  set_shown(txt_end_.get(), false);
  return true;
}

bool item::refresh() {
  if (!data()) return false;
  refresh_pic();
  refresh_time();
  // The end mark and the time exclude each other: refresh_time() shows the time only for a job
  // that has not ended. A recipe without a job shows neither.
  set_shown(txt_end_.get(), data()->is_end());
  set_shown(symbol_new_.get(), data()->info && data()->info->is_new());
  set_shown(txt_progress_.get(), false);
  return true;
}

// Also called alone for each cool time event, so it leaves the picture and the other marks
// untouched.
void item::refresh_time() {
  engine::text* txt = txt_time_.get();
  if (!txt || !data()) return;
  const auto& info = data()->info;
  const bool shown = info && !info->is_end();
  // The text is written only when it will be seen; without a job there is no remaining time to ask
  // for.
  if (shown) txt->set_text(ns_time::time_mgr::instance().time_to_str_num(info->remain_sec()));
  set_shown(txt, shown);
}

// The recipe's picture, grey while the player holds no job of it.
void item::refresh_pic() {
  // Holding is what counts, not running: a finished job still has its info, so its picture keeps
  // its colours.
  const bool is_held = data()->info != nullptr;
  auto reward =
      std::make_shared<ns_reward::reward_data>(ns_reward::reward_enum::OBJ_MAKE, data()->obj_make_index(), 1);
  // The picture may arrive after this method has returned, so the look is passed as a callback
  // that holds its own copy of is_held. Both looks are set explicitly, because a reused cell may
  // still be grey from the recipe it showed before.
  pic_.show(this, PIC, reward, true, true, [is_held](ns_reward::pic_reward_abstract& in_pic) {
    if (is_held)
      in_pic.set_material_default();
    else
      in_pic.set_material_gray();
  });
}

bool list::add_event() {
  if (!ListViewControllerUI_HV::add_event()) return false;
  // tuto_ keeps the subscription, and remove_event() resets it; the two must stay a pair.
  tuto_ = ns_tutorial::tutorial_mgr::instance().event_state_change.connect(this, &list::onTutoStateChange);
  return true;
}

bool list::remove_event() {
  if (!ListViewControllerUI_HV::remove_event()) return false;
  tuto_.reset();
  return true;
}

void list::refresh_list(int32_t in_obj_make_index) {
  // A refresh may come before the list was ever set up, so the set-up is done here on demand.
  if (!did_init()) Init();
  if (in_obj_make_index == -1) {
    make_items();
    return;
  }
  // A place can be without an item and an item without data, so both are tested before the index
  // is compared.
  for (int k = 0; k < item_count(); ++k) {
    item* row = item_at(k);
    if (row && row->data() && row->data()->obj_make_index() == in_obj_make_index) {
      // Re-read the job: one taken or finished since the build is a new object.
      row->data()->info = ns_obj_make::obj_make_info_mgr::instance().get_item(in_obj_make_index);
      row->refresh();
      return;
    }
  }
}

// Works on the jobs the rows already hold and looks nothing up again; a changed job object comes
// in through refresh_list().
void list::refresh_time() {
  for (int k = 0; k < item_count(); ++k)
    if (item* row = item_at(k); row && row->data()) row->refresh_time();
}

void list::make_items() {
  RecycleAll();
  const std::vector<int32_t>* keys = ns_obj_make::local_data::instance().index_list();
  // The loop runs over its own copy of the indexes, and over an empty list when the table gives
  // null.
  for (int32_t index : keys ? *keys : std::vector<int32_t>()) {
    auto recipe = ns_obj_make::obj_make_mgr::instance().get_data(index);
    // An index without a recipe is left out, so the list can be shorter than the table's index
    // list.
    if (!recipe) continue;
    auto row = std::make_shared<item_data>();
    // This has to come before the move on the next line, which leaves recipe empty; swapped,
    // recipe->index() would go through null.
    row->info = ns_obj_make::obj_make_info_mgr::instance().get_item(recipe->index());
    row->data = std::move(recipe);
    AddDataItem(std::move(row));
  }
  ViewUpdate(true);
}

// The tutorial points at the first running job, or ends when there is none.
void list::onTutoStateChange(ns_tutorial::tutorial_enum::state::value in_state, const std::any&) {
  // The second test keeps a list on a hidden tab from steering or ending the tutorial.
  if (in_state != ns_tutorial::tutorial_enum::state::FIND_OBJ_MAKE_MANAGE || !is_active_and_enabled()) return;
  ns_tutorial::tutorial_mgr& tutorials = ns_tutorial::tutorial_mgr::instance();
  for (int k = 0; k < item_count(); ++k) {
    item* row = item_at(k);
    // is_enable() needs a job that has not ended, so grey recipes and finished jobs are passed
    // over.
    if (row && row->data() && row->data()->is_enable()) {
      tutorials.next_step_using_obj(row, TUTORIAL_OFFSET);
      return;
    }
  }
  tutorials.end(false);
}

void obj_make_inven::init() { list_ = ns_popup::find_widget<list>(owner(), "list", TAG); }

bool obj_make_inven::refresh(const logic::enums::obj_list&) {
  if (did_init_) return true;
  did_init_ = true;
  ns_obj_make::obj_make_connect_mgr::instance().obj_make_get();
  // Builds the rows right after the request, from whatever the store holds at that moment; later
  // changes come in through event_refresh.
  onRefresh(-1);
  return true;
}

bool obj_make_inven::add_event() {
  if (!part_abstract::add_event()) return false;
  ns_obj_make::obj_make_mgr& facade = ns_obj_make::obj_make_mgr::instance();
  listen(facade.event_refresh, this, &obj_make_inven::onRefresh);
  listen(facade.event_cooltime_refresh, this, &obj_make_inven::onCooltimeRefresh);
  return true;
}

bool obj_make_inven::remove_event() { return part_abstract::remove_event(); }

void obj_make_inven::onRefresh(int32_t in_obj_make_index) {
  if (list* rows = list_.get()) rows->refresh_list(in_obj_make_index);
}

void obj_make_inven::onCooltimeRefresh(int32_t) {
  if (list* rows = list_.get()) rows->refresh_time();
}

int register_obj_make_item_template() {
  // The recipe's picture (loaded later) takes the tap; the marks over it are decoration.
  return engine::register_template(list::ITEM_TEMPLATE, [](engine::game_object& in_root) {
    size_cell(in_root);
    // Added before the texts and the mark, which keeps the picture below them. item::refresh_pic()
    // finds the place by the same PIC constant.
    ns_ui::stretch_over_parent(*ns_ui::add_part(in_root, PIC));
    add_cell_text(in_root, "txt_time", ns_ui::at::BOTTOM);
    add_cell_text(in_root, "txt_end", ns_ui::at::MIDDLE);
    add_cell_text(in_root, "txt_progress", ns_ui::at::TOP);
    engine::game_object* mark = ns_ui::add_pinned(in_root, "symbol_new", ns_ui::at::TOP_RIGHT, {0.0f, 0.0f}, NEW_SIZE);
    ns_ui::make_badge(*mark->add_component<engine::image>());
    // Comes after the children, as item::init() looks up the three texts and "symbol_new" by name.
    in_root.add_component<item>();
  });
}

}  // namespace ns_warehouse::manage::obj_make_inven
