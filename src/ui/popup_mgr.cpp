/*
 * Turns a request for a popup index into an object in a layer container, and takes it apart again
 * when the popup goes. A request is vetted, packed into a list and run as a deferred step, which
 * refreshes a live instance or loads a template whose completion makes and registers the object.
 * Beside the registry run two index lists: loading marks, which a completion needs to find in
 * order to go on, and the back list, which is changed together with the back-key stack and decides
 * the goods bar. Stored references can outlast their objects, so lookups test for liveness first.
 */
#include "ui/popup_mgr.h"

#include <algorithm>
#include <utility>

#include "engine/game_object.h"
#include "engine/templates.h"
#include "frame/conf.h"
#include "frame/game_event_mgr.h"
#include "frame/log_mgr.h"
#include "frame/tag_enum.h"
#include "frame/timer.h"
#include "frame/util_mgr.h"
#include "ui/popup.h"
#include "ui/popup_links.h"

namespace ns_popup {

namespace {

using index = popup_enum::index;
using layer = popup_enum::layer;

// `refresh_layer` walks this array and nothing else fills the layer registry, so a layer left out
// here never gets a container and each show aimed at it is refused.
constexpr layer LAYERS[] = {layer::RESULT, layer::POPUP_SELECT, layer::POPUP_BTM,
                            layer::POPUP,  layer::POPUP_COMMON, layer::NOTICE};

// Gives the scene tag by which a layer's container is found. Each entry of LAYERS needs a case
// here, as others fall through to an empty tag.
std::string_view layer_tag(layer in_layer) {
  switch (in_layer) {
    case layer::RESULT: return tag_enum::RESULT;
    case layer::POPUP_SELECT: return tag_enum::POPUP_SELECT;
    case layer::POPUP_BTM: return tag_enum::POPUP_BTM;
    case layer::POPUP: return tag_enum::POPUP;
    case layer::POPUP_COMMON: return tag_enum::POPUP_COMMON;
    case layer::NOTICE: return tag_enum::NOTICE;
    default: return {};
  }
}

// These two must appear within the step that shows them (the connection is
// already lost or the session is being rebuilt), so their template loads at once.
bool uses_direct_load(index in_type) { return in_type == index::DISCONNECT || in_type == index::RELOGIN; }

// The (index, parameter list, layer) triple that travels to the deferred
// step and the load completion.
logic::enums::obj_list pack(index in_type, const logic::enums::obj_list& in_obj_list, layer in_layer) {
  // The caller's parameters go in as one nested element, not spread out, so the layer stays at
  // position 2 however many parameters there are.
  return std::make_shared<std::vector<std::any>>(std::vector<std::any>{in_type, in_obj_list, in_layer});
}

struct unpacked {
  index type = index::NONE;
  logic::enums::obj_list obj_list;
  layer layer_type = layer::NONE;
};

bool unpack(const logic::enums::obj_list& in_list, unpacked& out) {
  // Tested before anything is written, so on false `out` keeps the values it came with.
  if (!in_list || in_list->size() < 3) return false;
  const util_mgr& u = util_mgr::instance();
  out.type = u.convert_to_type<index>(in_list, 0, index::NONE);
  out.obj_list = u.convert_to_type<logic::enums::obj_list>(in_list, 1, nullptr);
  out.layer_type = u.convert_to_type<layer>(in_list, 2, layer::NONE);
  return true;
}

bool contains(const std::vector<index>& in_list, index in_index) {
  return std::find(in_list.begin(), in_list.end(), in_index) != in_list.end();
}

bool erase_all(std::vector<index>& in_list, index in_index) {
  // `std::remove` only moves the kept entries forward; the erase then cuts the tail. Taking SHOP
  // out of {SHOP, OPTION, SHOP} leaves one entry, OPTION. `found` has to be worked out before the
  // erase, which invalidates `it`.
  const auto it = std::remove(in_list.begin(), in_list.end(), in_index);
  const bool found = it != in_list.end();
  in_list.erase(it, in_list.end());
  return found;
}

// A popup whose object is still there and not on its way out with its scene.
popup* live(const engine::ref<popup>& in_ref) {
  popup* p = in_ref.get();
  return p && !p->owner()->is_destroying() ? p : nullptr;
}

}  // namespace

popup_mgr& popup_mgr::instance() {
  // Built on the first call, so the constructor looks for layers in whatever scene exists at that
  // moment. Layers not there yet are picked up by later calls of `refresh_layer`.
  static popup_mgr mgr;
  return mgr;
}

popup_mgr::popup_mgr() {
  util_popup_info_.init();
  refresh_layer();
}

// --- showing ---------------------------------------------------------------

bool popup_mgr::show(index in_type, const obj_list& in_obj_list) {
  return show_internal(in_type, in_obj_list, layer::NONE);
}

bool popup_mgr::show_using_params(index in_type, std::span<const std::any> in_obj_arr) {
  return show_internal(in_type, util_mgr::instance().make_obj_list(in_obj_arr), layer::NONE);
}

bool popup_mgr::show_using_params2(index in_index, layer in_layer, std::span<const std::any> in_obj_arr) {
  return show_internal(in_index, util_mgr::instance().make_obj_list(in_obj_arr), in_layer);
}

bool popup_mgr::is_debug_only(index in_index) {
  constexpr index DEBUG_ONLY[] = {index::STAGE_REWARD_DEBUG, index::GUILD_STAGE_REWARD_DEBUG,
                                  index::GUILD_BUFF_DEBUG, index::MINING_REWARD_DEBUG};
  return std::find(std::begin(DEBUG_ONLY), std::end(DEBUG_ONLY), in_index) != std::end(DEBUG_ONLY);
}

// The row comes first because it supplies the default layer. A missing row or container is refused
// without a log entry, while a debug popup or a missing template is logged.
bool popup_mgr::can_show(index in_type, layer in_layer) {
  const popup_info* row = util_popup_info_.get_item(in_type);
  if (!row) return false;
  if (!conf::is_debug && is_debug_only(in_type)) {
    log_mgr::instance().log_error(TAG, "debug popup refused outside a debug build");
    return false;
  }
  if (!engine::has_template(template_path(in_type))) {
    log_mgr::instance().log_error(TAG, "no template for " + template_path(in_type));
    return false;
  }
  // Containers can go away with their scene, so they are looked up again before the answer depends
  // on one.
  refresh_layer();
  return get_layer(in_layer == layer::NONE ? row->layer() : in_layer) != nullptr;
}

bool popup_mgr::show_internal(index in_type, const obj_list& in_obj_list, layer in_layer) {
  if (!can_show(in_type, in_layer)) return false;
  // A live instance is refreshed in place; only a new load of a template
  // already on its way would be dropped.
  if (!live(items_.get_item(in_type)) && is_loading_item(in_type)) return false;
  // The layer is packed as it was asked for, NONE included; `onShow` settles it against the table.
  const obj_list list = pack(in_type, in_obj_list, in_layer);
  // While paused no frame may pass: the deferred step runs now and its result is known.
  if (links::is_pause()) return onShow(list);
  // With no timer nothing would ever run the deferred step, so the show has to answer false.
  ns_timer::timer* timers = ns_timer::timer::instance();
  if (!timers) return false;
  // The result of `onShow` is dropped here: true means only that the step was scheduled. Capturing
  // `this` is sound as the manager is a static object that scene changes do not destroy.
  return timers->start(ns_timer::timer_enum::POPUP_READY, 1, [this](const obj_list& in_list) { onShow(in_list); },
                       list, false) == 1;
}

bool popup_mgr::onShow(const obj_list& in_list) {
  unpacked args;
  if (!unpack(in_list, args) || args.type == index::NONE) return false;
  const popup_info* row = util_popup_info_.get_item(args.type);
  if (!row) return false;
  // A frame may have passed since `can_show`, and a scene change within it can take the containers
  // away, so both the lookup and the test are repeated.
  refresh_layer();
  // From here on the layer is concrete: SHOP asked for on POPUP_BTM goes there whatever its row
  // says, while a request with NONE takes the row's layer. `make_popup` relies on this, since it
  // has no fallback for NONE.
  const layer target = args.layer_type == layer::NONE ? row->layer() : args.layer_type;
  if (!get_layer(target)) return false;
  // The instance stays under its present container even when the request names another layer, and
  // this branch changes neither the back list nor the goods bar.
  if (popup* existing = live(items_.get_item(args.type))) {
    existing->set_info(args.obj_list);
    existing->show(false);
    return true;
  }
  // Two shows of one index in the same frame can both pass the check in `show_internal`, because
  // the mark is set only in `load_template`. The second deferred step then stops here.
  if (is_loading_item(args.type)) return false;
  return load_template(args.type, pack(args.type, args.obj_list, target));
}

bool popup_mgr::load_template(index in_type, const obj_list& in_list) {
  ns_factory::template_loader* loader = ns_factory::template_loader::current();
  if (!loader) {
    log_mgr::instance().log_error(TAG, "no template loader");
    return false;
  }
  // The mark has to be set before the loader is called: a direct load completes inside the call,
  // and `onLoadComplete` drops a template whose mark it cannot find. The indicator raised next is
  // lowered again by the completion or by `onLoadFail`.
  add_loading_item(in_type);
  show_loading_indicator();
  auto on_complete = [this](const std::string& in_path, const ns_factory::object_template& in_template,
                            const obj_list& in_obj_list) { onLoadComplete(in_path, in_template, in_obj_list); };
  const std::string path = template_path(in_type);
  if (uses_direct_load(in_type)) {
    // The direct load answers within the call; its result is the show's.
    bool made = false;
    // Capturing the local `made` by reference works only because this callback runs before
    // `load_direct` returns. The callback for the deferred load must not do the same.
    auto direct = [this, &made](const std::string& in_path, const ns_factory::object_template& in_template,
                                const obj_list& in_obj_list) {
      made = onLoadComplete(in_path, in_template, in_obj_list);
    };
    // Any answer other than 1 is a failed load, for which the mark and indicator are cleared here;
    // `made` is then still false.
    if (loader->load_direct(path, direct, in_list) != 1) onLoadFail(in_type);
    return made;
  }
  // A load that fails must clear the loading mark, or every later show of
  // this popup would be dropped as "already loading".
  if (loader->load(path, on_complete, [this, in_type](const std::string&) { onLoadFail(in_type); }, in_list) != 1) {
    // The load was not accepted, so the clean-up is done here, within the call, and the show
    // reports the failure.
    onLoadFail(in_type);
    return false;
  }
  return true;
}

// Undoes what `load_template` did before asking the loader. It serves both a load refused at once
// and one that fails on a later frame.
void popup_mgr::onLoadFail(index in_type) {
  hide_loading_indicator();
  remove_loading_item(in_type);
  log_mgr::instance().log_error(TAG, "template load failed: " + template_path(in_type));
}

bool popup_mgr::onLoadComplete(const std::string& in_path, const ns_factory::object_template& in_template,
                               const obj_list& in_list) {
  (void)in_path;
  // Comes before the early returns because the indicator was raised for this load even if a hide
  // has cancelled it since; `hide` itself does not lower it.
  hide_loading_indicator();
  unpacked args;
  if (in_template.path.empty() || !unpack(in_list, args)) return false;
  // Gone from the list: a hide cancelled this show meanwhile.
  if (!remove_loading_item(args.type)) return false;
  // The mark is already gone at this point, so a popup that refuses its parameters can be shown
  // again later.
  popup* made = make_popup(in_template, args.type, args.obj_list, args.layer_type);
  if (!made) {
    log_mgr::instance().log_error(TAG, "popup refused its parameters: " + template_path(args.type));
    return false;
  }
  made->show(true);
  // The back-key flag is read after `make_popup` has handed over the parameters, since they can
  // decide it: the common popups carry it in their list.
  add_showing_index_list(args.type, made->is_hide_using_back_btn());
  items_.add(args.type, engine::ref<popup>(made));
  // Has to follow the back-list change, which it reads. A popup that did not enter that list
  // leaves the decision with the previous newest entry.
  check_show_goods();
  return true;
}

popup* popup_mgr::make_popup(const ns_factory::object_template& in_template, index in_index,
                             const obj_list& in_obj_list, layer in_layer) {
  // Index, template and container are all checked before anything is instantiated, so these
  // refusals leave no object to dispose of.
  engine::game_object* container = get_layer(in_layer);
  if (in_index == index::NONE || in_template.path.empty() || !container) return nullptr;
  engine::game_object* obj = engine::instantiate(in_template.path, container);
  if (!obj) return nullptr;
  popup* made = obj->get_component<popup>();
  // A refused object is disposed of here, as nothing else holds it yet: the registry entry is made
  // by the caller, and only for a non-null result.
  if (!made || !made->set_info(in_obj_list)) {
    util_mgr::instance().dispose(obj);
    return nullptr;
  }
  made->set_type(in_index);
  return made;
}

// With the folder "map" and the name "stage_reward_debug" this gives
// "prefab/popup/map/stage_reward_debug". The same string is used for the template check and for
// the load, so a template must be registered under exactly this path.
std::string popup_mgr::template_path(index in_type) const {
  return "prefab/popup/" + util_popup_info_.get_path(in_type) + "/" + util_popup_info_.get_filename(in_type);
}

// --- hiding ----------------------------------------------------------------

bool popup_mgr::hide(index in_type, bool in_use_tween) {
  if (in_type == index::NONE) return false;
  // Removing the mark is the whole cancellation: the loader is not told, and its completion later
  // finds no mark and drops the template. A show still waiting for its frame has no mark yet and
  // is not affected.
  remove_loading_item(in_type);
  popup* p = live(items_.get_item(in_type));
  // False means no live instance was there to hide; a load may still have been cancelled above.
  return p ? p->hide(in_use_tween) : false;
}

bool popup_mgr::hide_all(bool in_is_only_real_popup) {
  if (items_.count() == 0) return false;
  // The targets are collected first because a hide can end in `remove_item`, which changes the
  // registry's key list while it would be walked. Popups still loading are not registered and so
  // are not among them.
  std::vector<index> targets;
  for (index i : items_.index_list())
    if (i != index::NONE && (!in_is_only_real_popup || util_popup_info_.is_real_popup(i))) targets.push_back(i);
  for (index i : targets) hide(i, true);
  return true;
}

bool popup_mgr::hide_all(const std::vector<index>& in_index_list) {
  // The list is walked in place, so callers must not pass the manager's own `index_list()` or
  // `showing_index_list()`, which a hide can change during the loop.
  for (index i : in_index_list)
    if (i != index::NONE) hide(i, true);
  return true;
}

bool popup_mgr::remove_item(index in_index) {
  if (in_index == index::NONE || !items_.has_item(in_index)) return false;
  bool destroyed = false;
  // An entry whose object is already gone or going is not disposed of again; it is only forgotten
  // below, and the answer is false.
  if (popup* p = live(items_.get_item(in_index))) {
    util_mgr::instance().dispose(p->owner());
    destroyed = true;
  }
  items_.remove(in_index);
  remove_showing_index_list(in_index);
  // Runs after the back list has lost the index, so the bar follows the entry now newest. Popups
  // that are not real never enter that list, so their removal cannot change the bar.
  if (util_popup_info_.is_real_popup(in_index)) check_show_goods();
  return destroyed;
}

bool popup_mgr::remove_item(const std::vector<index>& in_index_list) {
  bool any = false;
  // `remove_item` stands on the left so that it runs for each index. With `any` first, the
  // short-circuit would skip the rest after the first success.
  for (index i : in_index_list) any = remove_item(i) || any;
  return any;
}

// --- queries ---------------------------------------------------------------

popup* popup_mgr::get_item(index in_index) const { return live(items_.get_item(in_index)); }

bool popup_mgr::is_show(index in_index) const { return get_item(in_index) != nullptr; }

bool popup_mgr::is_show_anything() const {
  return std::any_of(items_.index_list().begin(), items_.index_list().end(),
                     [this](index i) { return util_popup_info_.is_real_popup(i); });
}

bool popup_mgr::is_show_real_popup() const {
  return std::any_of(items_.index_list().begin(), items_.index_list().end(),
                     [this](index i) { return util_popup_info_.is_real_popup(i) && is_show(i); });
}

// Works on the back list, not the registry, so an open real popup that refuses the back key does
// not count.
bool popup_mgr::is_show_anything_except(index in_except_index) const {
  return std::any_of(showing_index_list_.begin(), showing_index_list_.end(), [&](index i) {
    return i != in_except_index && util_popup_info_.is_real_popup(i);
  });
}

bool popup_mgr::is_real_popup(index in_index) const { return util_popup_info_.is_real_popup(in_index); }

bool popup_mgr::is_goods_enable_show(index in_index) const {
  return util_popup_info_.is_real_popup(in_index) && util_popup_info_.is_goods_show_enable(in_index);
}

bool popup_mgr::is_hide_enable_when_click(index in_index) const {
  const popup* p = get_item(in_index);
  return p && p->hide_when_click_dark_layer();
}

bool popup_mgr::is_hide_using_back_btn(index in_index) const {
  const popup* p = get_item(in_index);
  return p && p->is_hide_using_back_btn();
}

bool popup_mgr::move_to_top(index in_index) {
  popup* p = get_item(in_index);
  if (!p) return false;
  engine::game_object* obj = p->owner();
  // Re-parenting to the same container puts it last, in front of its siblings.
  if (engine::game_object* container = obj->parent()) obj->set_parent(container, false);
  // Removed first because adding refuses an index already listed. With {HERO_MANAGE, SHOP}, moving
  // HERO_MANAGE gives {SHOP, HERO_MANAGE}, and the back-key stack gets the same order. A popup
  // that refuses the back key is not put back.
  remove_showing_index_list(in_index);
  add_showing_index_list(in_index, p->is_hide_using_back_btn());
  return true;
}

engine::game_object* popup_mgr::get_layer(layer in_layer) const {
  engine::game_object* obj = layer_items_.get_item(in_layer).get();
  return obj && !obj->is_destroying() ? obj : nullptr;
}

engine::game_object* popup_mgr::get_layer(index in_index) const {
  return get_layer(util_popup_info_.get_layer(in_index));
}

popup_enum::index popup_mgr::last_showing_index() const {
  return showing_index_list_.empty() ? index::NONE : showing_index_list_.back();
}

bool popup_mgr::is_loading_item(index in_index) const { return contains(loading_index_list_, in_index); }

// --- goods bar, layers, reset ----------------------------------------------

bool popup_mgr::check_show_goods() {
  // Only the newest entry counts, and an empty list hides the bar. The event goes out on each
  // call, even when the value is the same as before.
  const index top = last_showing_index();
  const bool visible = top != index::NONE && is_goods_enable_show(top);
  game_event_mgr::instance().dispatch_goods_visible(visible);
  return visible;
}

bool popup_mgr::refresh_layer() {
  for (layer l : LAYERS) refresh_layer_internal(l);
  return true;
}

void popup_mgr::refresh_layer_internal(layer in_layer) {
  // A container still alive is kept, so the tag search runs only for layers that need it. If the
  // search finds nothing, a stale reference may remain, for which `get_layer` keeps answering
  // null.
  if (get_layer(in_layer)) return;
  engine::game_object* found = engine::find_with_tag(layer_tag(in_layer));
  if (found) layer_items_.add(in_layer, engine::ref<engine::game_object>(found));
}

bool popup_mgr::reset() {
  // Waiting shows are dropped first so that none runs its deferred step after the lists have been
  // emptied. Loading marks are left alone, so loads under way can still complete.
  if (ns_timer::timer* timers = ns_timer::timer::instance()) timers->remove_items(ns_timer::timer_enum::POPUP_READY);
  remove_all_items();
  // Covers the popups that are still alive: they stay registered but leave the back list. The call
  // touches only the back-key stack, so the list can be walked while it runs.
  for (index i : showing_index_list_) links::back_stack_remove(i);
  showing_index_list_.clear();
  return true;
}

// Only forgets: unlike `reset` it disposes of no object and touches neither the timers nor the
// back-key stack. The layers are found again by the next `refresh_layer`.
void popup_mgr::start_clean() {
  items_.reset();
  layer_items_.reset();
  showing_index_list_.clear();
  loading_index_list_.clear();
}

void popup_mgr::remove_all_items() {
  // Collected first for the same reason as in `hide_all`: `remove_item` changes the key list being
  // walked.
  std::vector<index> dead;
  for (index i : items_.index_list())
    if (!live(items_.get_item(i))) dead.push_back(i);
  for (index i : dead) remove_item(i);
}

// --- back list and loading list --------------------------------------------

bool popup_mgr::is_enable_add_showing_index_list(index in_index, bool in_is_hide_using_back_btn) const {
  // The last condition keeps the list free of duplicates, so an index has one place in the closing
  // order.
  return in_is_hide_using_back_btn && util_popup_info_.is_real_popup(in_index) &&
         util_popup_info_.is_showing_index_list_add_enable(in_index) && !contains(showing_index_list_, in_index);
}

bool popup_mgr::add_showing_index_list(index in_index, bool in_is_hide_using_back_btn) {
  if (!is_enable_add_showing_index_list(in_index, in_is_hide_using_back_btn)) return false;
  // List and stack have to change together, or the back key would close another popup than
  // `last_showing_index` names.
  showing_index_list_.push_back(in_index);
  links::back_stack_add(in_index);
  return true;
}

void popup_mgr::remove_showing_index_list(index in_index) {
  // Neither removal depends on the other, so the back-key entry goes even when the index was not
  // in the list.
  erase_all(showing_index_list_, in_index);
  links::back_stack_remove(in_index);
}

void popup_mgr::add_loading_item(index in_index) {
  // One mark per index, however often it is asked for.
  if (!is_loading_item(in_index)) loading_index_list_.push_back(in_index);
}

// The answer matters to `onLoadComplete`: false tells it that the show is no longer wanted.
bool popup_mgr::remove_loading_item(index in_index) { return erase_all(loading_index_list_, in_index); }

void popup_mgr::show_loading_indicator() { links::show_indicator(); }

void popup_mgr::hide_loading_indicator() { links::hide_indicator(); }

// --- common entry points ---------------------------------------------------

bool popup_mgr::show_common(index in_type, const std::string& in_str_title, const std::string& in_str_desc,
                            const logic::enums::callback_with_obj& in_callback_ok, const obj_list& in_ok_obj,
                            const logic::enums::callback_with_obj& in_callback_cancel, const obj_list& in_cancel_obj,
                            std::any in_pos_6, std::any in_pos_7) {
  // Only the text is required; an empty title is passed on.
  if (in_str_desc.empty()) return false;
  // The order is a contract with the popups that read the list: title, text, then callback and
  // object for ok, then the same for cancel. Null callbacks and objects still take up their
  // positions. The last two vary: the plain and big popups get the back-key flag at 6 and the
  // close-button flag at 7, the confirm popups the confirm text at 6 and the back-key flag at 7.
  const std::any params[] = {in_str_title,  in_str_desc,   in_callback_ok,      in_ok_obj,
                             in_callback_cancel, in_cancel_obj, std::move(in_pos_6), std::move(in_pos_7)};
  return show_using_params(in_type, params);
}

bool popup_mgr::show_common_popup(const std::string& in_str_title, const std::string& in_str_desc,
                                  const logic::enums::callback_with_obj& in_callback_ok, const obj_list& in_ok_obj,
                                  const logic::enums::callback_with_obj& in_callback_cancel,
                                  const obj_list& in_cancel_obj, bool in_is_hide_using_back_btn,
                                  bool in_is_use_close_btn) {
  return show_common(index::COMMON_POPUP, in_str_title, in_str_desc, in_callback_ok, in_ok_obj, in_callback_cancel,
                     in_cancel_obj, in_is_hide_using_back_btn, in_is_use_close_btn);
}

bool popup_mgr::show_common_popup(const std::string& in_str_title, const std::string& in_str_desc) {
  // The short form has no callbacks, lets the back key close the popup and asks for no close
  // button.
  return show_common_popup(in_str_title, in_str_desc, {}, nullptr, {}, nullptr, true, false);
}

bool popup_mgr::show_common_big_popup(const std::string& in_str_title, const std::string& in_str_desc,
                                      const logic::enums::callback_with_obj& in_callback_ok,
                                      const obj_list& in_ok_obj,
                                      const logic::enums::callback_with_obj& in_callback_cancel,
                                      const obj_list& in_cancel_obj, bool in_is_hide_using_back_btn,
                                      bool in_is_use_close_btn) {
  return show_common(index::COMMON_BIG_POPUP, in_str_title, in_str_desc, in_callback_ok, in_ok_obj,
                     in_callback_cancel, in_cancel_obj, in_is_hide_using_back_btn, in_is_use_close_btn);
}

bool popup_mgr::show_common_big_popup(const std::string& in_str_title, const std::string& in_str_desc) {
  // Same defaults as the short form of the plain popup.
  return show_common_big_popup(in_str_title, in_str_desc, {}, nullptr, {}, nullptr, true, false);
}

bool popup_mgr::show_common_confirm_popup(const std::string& in_str_title, const std::string& in_str_desc,
                                          const logic::enums::callback_with_obj& in_callback_ok,
                                          const obj_list& in_ok_obj,
                                          const logic::enums::callback_with_obj& in_callback_cancel,
                                          const obj_list& in_cancel_obj, const std::string& in_str_confirm,
                                          bool in_is_hide_using_back_btn) {
  // Here the back-key flag comes last, after the confirm text, unlike in the plain and big popups.
  return show_common(index::COMMON_CONFIRM_POPUP, in_str_title, in_str_desc, in_callback_ok, in_ok_obj,
                     in_callback_cancel, in_cancel_obj, in_str_confirm, in_is_hide_using_back_btn);
}

bool popup_mgr::show_common_confirm_scroll_popup(const std::string& in_str_title, const std::string& in_str_desc,
                                                 const logic::enums::callback_with_obj& in_callback_ok,
                                                 const obj_list& in_ok_obj,
                                                 const logic::enums::callback_with_obj& in_callback_cancel,
                                                 const obj_list& in_cancel_obj, const std::string& in_str_confirm,
                                                 bool in_is_hide_using_back_btn) {
  // Same positions as the confirm popup; only the index differs.
  return show_common(index::COMMON_CONFIRM_SCROLL_POPUP, in_str_title, in_str_desc, in_callback_ok, in_ok_obj,
                     in_callback_cancel, in_cancel_obj, in_str_confirm, in_is_hide_using_back_btn);
}

}  // namespace ns_popup
