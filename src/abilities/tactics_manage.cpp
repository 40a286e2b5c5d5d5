/*
 * Runs the editor's main panel: a list of heroes beside the rules of the picked one, plus a help
 * text. tactics_manage::set_info adds the first owned hero to the scene and stage, and
 * part_manage::refresh hands the three to the hero list and then to detail. A click on an entry
 * first tells the list, which moves the selection mark, then announces scene and hero through
 * tactics_mgr, whose refresh event detail listens to. Detail keeps the current scene and hero, and
 * its tabs and save popups work from those two.
 */
#include "abilities/tactics_manage.h"

#include <algorithm>
#include <any>
#include <string>

#include "abilities/tactics_links.h"
#include "abilities/tactics_mgr.h"
#include "abilities/tactics_text.h"
#include "engine/game_object.h"
#include "engine/ui_button.h"
#include "frame/game_info_mgr.h"
#include "frame/lang_mgr.h"
#include "frame/sound_helper.h"
#include "frame/util_mgr.h"
#include "ui/popup_mgr.h"
#include "ui/popup_widgets.h"

namespace ns_tactics::manage {

namespace {

// One tab of the detail panel. The tab name is looked up under the child "tab", the part name
// directly under the detail object.
struct tab_row {
  tactics_enum::action action;
  const char* tab;
  const char* label_key;
  const char* part;
};

// MOVE_DEFENSE has no tab: the move tab edits both movement actions.
constexpr tab_row TABS[] = {
    {tactics_enum::ATTACK, "item_attack", "TACTICS_ATTACK", "part_attack"},
    {tactics_enum::SKILL_ATTACK, "item_skill_attack", "TACTICS_SKILL_ATTACK", "part_skill_attack"},
    {tactics_enum::HEAL, "item_heal", "TACTICS_HEAL", "part_heal"},
    {tactics_enum::BUFF, "item_buff", "TACTICS_BUFF", "part_buff"},
    {tactics_enum::DEBUFF, "item_debuff", "TACTICS_DEBUFF", "part_debuff"},
    {tactics_enum::MOVE, "item_move", "TACTICS_MOVE", "part_move"},
};

// The path starts at the component's own object and may go down several levels, as in
// "hero_pic/pic".
template <class T>
T* find(const engine::component* in_self, std::string_view in_path) {
  return ns_popup::find_widget<T>(in_self->owner(), in_path, MANAGE_TAG);
}

const std::string& text_of(std::string_view in_key) { return lang_mgr::instance().get_text(in_key); }

}  // namespace

// --- a hero entry -----------------------------------------------------------------

bool party_item::init() {
  if (!ListViewItem::init()) return false;
  pic_ = find<ns_pic::pic_hero>(this, "pic");
  img_select_ = find<engine::image>(this, "img_select");
  // The click handler holds a ref instead of the bare pointer, so it can tell when the entry is
  // gone.
  engine::ref<party_item> self(this);
  if (auto* btn = get_component<engine::button>())
    btn->add_on_click([self] {
      if (self) self->onClick();
    });
  return true;
}

bool party_item::refresh() {
  if (!data()) return false;
  // Hero -1 is an empty party slot: the entry keeps its place in the list but shows no picture and
  // no mark.
  if (data()->hero_index() == -1) {
    reset();
    return true;
  }
  if (ns_pic::pic_hero* pic = pic_.get())
    pic->set_info(static_cast<ns_pic::hero_index>(data()->hero_index()), -1, ns_team::team_enum::MY_TEAM);
  // The mark comes from the record, so an entry bound to a different record shows that record's
  // state.
  set_visible_select(data()->is_select());
  return true;
}

void party_item::onClick() {
  // Clicks are dropped while the list scrolls, and also when nobody listens to the entry.
  if (!data() || game_info_mgr::instance().is_scrolling() || event_click.empty()) return;
  // The list moves its selection first, then the hero's rules are announced. Clicking the selected
  // entry again changes nothing in the list but still announces the hero.
  event_click.dispatch(this);
  tactics_mgr::instance().dispatch_refresh(data()->dungeon_index(), data()->hero_index());
}

// With false only the mark changes; the record keeps its state, and the next refresh of the entry
// brings that state back.
int party_item::select(bool in_is_change_data) {
  if (!data()) return 0;
  set_visible_select(true);
  if (in_is_change_data) data()->set_is_select(true);
  return 1;
}

int party_item::unselect(bool in_is_change_data) {
  if (!data()) return 0;
  set_visible_select(false);
  if (in_is_change_data) data()->set_is_select(false);
  return 1;
}

void party_item::reset() {
  if (ns_pic::pic_hero* pic = pic_.get()) pic->reset();
  set_visible_select(false);
}

void party_item::set_visible_select(bool in_visible) { util_mgr::instance().set_visible_obj(img_select_.get(), in_visible); }
bool party_item::is_mark_shown() const { return img_select_ && img_select_->owner()->active_self(); }

// --- the hero list ----------------------------------------------------------------

party_item* party_list::MakeItem(ListView::ListViewItemTemplate& in_template) {
  party_item* item = ListViewControllerUI_HV::MakeItem(in_template);
  // Without this subscription the entry would ignore clicks, because onClick returns when its
  // event has no listener.
  if (item) item->event_click.subscribe(this, &party_list::onItemClick);
  return item;
}

int party_list::remake_items(int in_scene, int in_stage, int in_hero) {
  // The popup fills the list as it is made, before the list's own start.
  if (!data_items_) Init();
  if (in_scene == -1 || !data_items_) return 0;
  // Read before the selection is cleared, so the same hero can be marked again among the new
  // records. With 11 remembered and 12 requested, 11 is marked first and the click on 12 then
  // moves the mark; if 12 has no entry, 11 stays marked.
  const int remembered = select_item_data_ ? select_item_data_->hero_index() : -1;
  select_item_data_.reset();
  RecycleAll();
  make_party_items(in_scene, in_stage, remembered);
  make_sub_items(in_scene, in_stage, remembered);
  // Has to come before the selection below, which works through the entry showing the hero and not
  // through its record.
  ViewUpdate(true);
  select_item(in_hero);
  return 1;
}

void party_list::add_entry(int in_scene, int in_hero, int in_remembered) {
  auto record = std::make_shared<party_item_data>(in_scene, in_hero);
  // The test for -1 matters when nothing was selected: the remembered hero is then -1 too, and an
  // empty slot would otherwise be marked as selected.
  if (in_hero != -1 && in_hero == in_remembered) {
    record->set_is_select(true);
    select_item_data_ = record;
  }
  AddDataItem(std::move(record));
}

int party_list::make_party_items(int in_scene, int in_stage, int in_remembered) {
  const auto party = tactics_links::instance().get_party_heroes(in_scene, in_stage);
  if (!party || party->empty()) return 0;
  // Empty slots are added as well, which keeps the party's slot order visible.
  for (int hero_index : *party) add_entry(in_scene, hero_index, in_remembered);
  return 1;
}

// Adds the owned heroes that aren't in the party, after the party's entries. With party {11, -1,
// 12} and owned {11, 12, 13} only 13 is added, and the list reads 11, empty, 12, 13. Without a
// party, the owned heroes are all listed here.
int party_list::make_sub_items(int in_scene, int in_stage, int in_remembered) {
  const auto party = tactics_links::instance().get_party_heroes(in_scene, in_stage).value_or(std::vector<int>{});
  int added = 0;
  for (int hero_index : tactics_links::instance().get_owned_heroes()) {
    if (hero_index == -1 || std::find(party.begin(), party.end(), hero_index) != party.end()) continue;
    add_entry(in_scene, hero_index, in_remembered);
    ++added;
  }
  return added > 0 ? 1 : 0;
}

void party_list::onItemClick(party_item* in_item) {
  // Compares records, not hero numbers; this works because the selection shares the very record
  // the entry is bound to.
  if (!in_item || !in_item->data() || in_item->data() == select_item_data_) return;
  // The old selection must be cleared first, since selecting overwrites the pointer to its record.
  unselect_current_item();
  select_item(in_item);
}

int party_list::unselect_current_item() {
  if (!select_item_data_) return 0;
  select_item_data_->set_is_select(false);
  // The selected record may have no entry on show; clearing its flag above is then enough.
  if (party_item* item = get_item_using_data(select_item_data_.get())) item->set_visible_select(false);
  select_item_data_.reset();
  return 1;
}

int party_list::select_item(party_item* in_item) {
  if (!in_item || !in_item->data()) return 0;
  in_item->select(true);
  select_item_data_ = in_item->data();
  return 1;
}

party_item* party_list::get_item_using_hero_index(int in_hero) const {
  for (int i = 0; i < data_count(); ++i) {
    const auto& record = GetDataType(i);
    if (record && record->hero_index() == in_hero) return get_item_using_data(record.get());
  }
  return nullptr;
}

// Goes through the entry's click, so the mark and the rules are updated as for a player's click. 1
// means an entry was found, even if the click itself was dropped during scrolling.
int party_list::select_item(int in_hero) {
  party_item* item = get_item_using_hero_index(in_hero);
  if (!item) return 0;
  item->onClick();
  return 1;
}

void hero::awake() { party_ = find<party_list>(this, "party"); }

int hero::remake_items(int in_scene, int in_stage, int in_hero) {
  party_list* list = party_.get();
  return list ? list->remake_items(in_scene, in_stage, in_hero) : 0;
}

// --- the rules of the picked hero -------------------------------------------------

void detail::awake() {
  init();
  add_event();
  reset();
}

void detail::init() {
  txt_title_ = find<engine::text>(this, "txt_title");
  txt_desc_ = find<engine::text>(this, "txt_desc");
  pic_ = find<ns_pic::pic_hero>(this, "hero_pic/pic");
  part_base_ = std::make_unique<part_base<int>>();
  engine::game_object* tabs = owner()->find_child("tab");
  engine::ref<detail> self(this);
  for (const tab_row& row : TABS) {
    const int action = row.action;
    // Tab and part are registered under the same action, which is also the key set_type takes.
    part_base_->add_tab(action, tabs, row.tab, [self, action] {
      if (self) self->onClickTab(action);
    }, text_of(row.label_key));
    part_base_->add_part(action, owner(), row.part);
  }
}

void detail::reset() {
  // Without an owned hero no tab is preselected.
  if (tactics_links::instance().default_hero_index() != -1 && part_base_)
    part_base_->set_type(tactics_enum::ATTACK, false);
}

bool detail::add_event() {
  if (!ComponentCustomCallback::add_event()) return false;
  listen(tactics_mgr::instance().event_tactics_refresh, this, &detail::onRefresh);
  return true;
}

bool detail::remove_event() { return ComponentCustomCallback::remove_event(); }

void detail::dispose() {
  // Listening ends before the tabs are disposed of, so a refresh event can't reach parts that are
  // already gone.
  remove_event();
  if (part_base_) part_base_->dispose();
  ComponentCustomCallback::dispose();
}

void detail::onClickTab(int in_action) {
  // A zero from set_type ends the click with neither sound nor refresh.
  if (!part_base_ || !part_base_->set_type(in_action, false)) return;
  ns_sound::sound_helper::instance().play_effect_btn_click();
  refresh_part();
}

int detail::refresh_part() {
  // -1 means no scene or hero has been given yet, so there are no rules to show.
  if (!part_base_ || scene_index_ == -1 || hero_index_ == -1) return 0;
  // The order matters: the parts read the scene from parameter 0 and the hero from parameter 1.
  part_base_->refresh_current_part_using_params(scene_index_, hero_index_);
  const std::optional<std::string> name = tactics_links::instance().get_hero_name(hero_index_);
  if (engine::text* desc = txt_desc_.get())
    desc->set_text(str_format(text_of("TACTICS_SET_DESC"),
                              {name.value_or(""), part_base_->str_tab(part_base_->current_type())}));
  return 1;
}

int detail::set_info(int in_scene, int in_hero) {
  // Stored before refresh because it reads both fields. They stay set even when it returns 0, and
  // the save popups use them too.
  scene_index_ = in_scene;
  hero_index_ = in_hero;
  return refresh();
}

int detail::refresh() {
  const tactics_links& links = tactics_links::instance();
  const std::optional<std::string> name = links.get_hero_name(hero_index_);
  // A hero without a name in the hero table leaves title, picture and rules untouched.
  if (!name) return 0;
  if (engine::text* title = txt_title_.get()) title->set_text(str_format(text_of("TACTICS_SET_TITLE"), {*name}));
  const int lv = links.get_hero_lv(hero_index_);
  // Level -1 means the player doesn't own the hero: the picture is left as it is, while title and
  // rules are still updated.
  if (ns_pic::pic_hero* pic = pic_.get(); pic && lv >= 0)
    pic->set_info(static_cast<ns_pic::hero_index>(hero_index_), lv, ns_team::team_enum::MY_TEAM);
  refresh_part();
  return 1;
}

void detail::open_save(tactics_enum::save_type in_mode) const {
  // The popup gets mode, scene and hero in this order. std::any keeps the exact type, so the mode
  // has to be read back as save_type and not as int.
  ns_popup::popup_mgr::instance().show_using_params(ns_popup::popup_enum::index::TACTICS_SAVE,
                                                    std::vector<std::any>{in_mode, scene_index_, hero_index_});
}
void detail::onSaveClick() { open_save(tactics_enum::save_type::SAVE); }
void detail::onLoadClick() { open_save(tactics_enum::save_type::LOAD); }

// --- help and the panel -----------------------------------------------------------

void help::awake() {
  txt_title_ = find<engine::text>(this, "txt_title");
  txt_desc_ = find<engine::text>(this, "txt_desc");
  set_info();
}

void help::set_info() {
  if (engine::text* title = txt_title_.get()) title->set_text(text_of("TACTICS_HELP_TITLE"));
  if (engine::text* desc = txt_desc_.get())
    desc->set_text(str_format("{0}\n\n{1}\n\n{2}", {text_of("TACTICS_HELP_DESC1"), text_of("TACTICS_HELP_DESC2"),
                                                    text_of("TACTICS_HELP_DESC3")}));
}

void part_manage::init() {
  hero_ = find<hero>(this, "hero");
  detail_ = find<detail>(this, "detail");
}

bool part_manage::refresh(const logic::enums::obj_list& in_obj_list) {
  // Needs scene, stage and hero; the stage matters just to the hero list, which uses it to choose
  // the party.
  if (!in_obj_list || in_obj_list->size() < 3) return false;
  const util_mgr& util = util_mgr::instance();
  const int scene = util.convert_to_type<int>(in_obj_list, 0, 0);
  const int stage = util.convert_to_type<int>(in_obj_list, 1, 0);
  const int hero_index = util.convert_to_type<int>(in_obj_list, 2, 0);
  if (scene == -1) return false;
  if (hero* list = hero_.get()) list->remake_items(scene, stage, hero_index);
  // Filled directly too: the hero may have no entry in the list.
  if (detail* rules = detail_.get()) rules->set_info(scene, hero_index);
  return true;
}

}  // namespace ns_tactics::manage

namespace ns_tactics {

void tactics_manage::init() {
  part_manage_ = ns_popup::find_widget<manage::part_manage>(owner(), "part_manage", TAG);
  setting_scene_ = ns_popup::find_widget<ns_card_ui::setting_scene>(owner(), "setting_scene", TAG);
}

bool tactics_manage::set_info(const obj_list& in_obj_list) {
  if (!in_obj_list || in_obj_list->size() < 2) return false;
  const int scene = util_mgr::instance().convert_to_type<int>(in_obj_list, 0, 0);
  const int stage = util_mgr::instance().convert_to_type<int>(in_obj_list, 1, 0);
  if (scene == -1) return false;
  // Becomes the third parameter part_manage::refresh requires; it is -1 when the player owns no
  // hero.
  const int first = tactics_links::instance().default_hero_index();
  if (manage::part_manage* part = part_manage_.get())
    part->refresh(std::make_shared<std::vector<std::any>>(std::vector<std::any>{scene, stage, first}));
  if (ns_card_ui::setting_scene* label = setting_scene_.get()) label->set_info(scene);
  return true;
}

}  // namespace ns_tactics
