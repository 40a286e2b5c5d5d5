#pragma once
// ns_popup::popup_mgr: the only way to show and hide popups, by index.
//
// A show is deferred: a POPUP_READY frame timer of one frame (none while the
// game is paused, so then it runs inside the call) runs the deferred step,
// which either refreshes a live instance of that popup in place (new
// parameters, shown again without the fade) or loads the popup's template
// "prefab/popup/{folder}/{name}" (at once for DISCONNECT and RELOGIN,
// otherwise a later frame), makes the instance in its layer container, hands
// it its parameters, fades it in and registers it. At most one instance of an
// index exists; it is destroyed when it closes.
//
// The manager keeps the registry of made popups, the back list (closable real
// popups in opening order, mirrored onto the back-key stack) and decides the
// goods bar from the newest back-list entry.
//
// Results: `show` answers false whenever it is known at the call that nothing
// will appear (NONE or an unknown index, no table row, a debug-only popup
// outside a debug build, no template registered under the path, no layer
// container, the same popup's template already loading); while paused, the deferred step's own result. A refusal that can
// only be known on a later frame (set_info refusing its parameters) is logged
// under TAG; `is_show` stays false.
//
// Plain single instance, main thread only.
#include <any>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ref.h"
#include "frame/data_struct.h"
#include "frame/logic_enums.h"
#include "frame/template_loader.h"
#include "ui/popup_enum.h"
#include "ui/util_popup_info.h"

namespace engine {
class game_object;
}

namespace ns_popup {

class popup;

class popup_mgr {
 public:
  static constexpr std::string_view TAG = "ns_popup.popup_mgr";
  using obj_list = logic::enums::obj_list;
  using index = popup_enum::index;
  using layer = popup_enum::layer;

  static popup_mgr& instance();
  popup_mgr(const popup_mgr&) = delete;
  popup_mgr& operator=(const popup_mgr&) = delete;

  // --- showing ------------------------------------------------------------
  // Schedules the show on the table's layer (see Results above).
  bool show(index in_type, const obj_list& in_obj_list);
  // The same with the array copied into a list (an empty array gives no list).
  bool show_using_params(index in_type, std::span<const std::any> in_obj_arr);
  // The same on the given layer instead of the table's (NONE: the table's).
  bool show_using_params2(index in_index, layer in_layer, std::span<const std::any> in_obj_arr);

  // --- hiding -------------------------------------------------------------
  // Cancels a load in progress of the index, then hides the live instance;
  // false when there is none.
  bool hide(index in_type, bool in_use_tween);
  // Hides every registered popup (only the real ones when asked), with the
  // fade, in registration order; false when nothing is registered.
  bool hide_all(bool in_is_only_real_popup);
  // `hide` with the fade for each index, skipping NONE. True.
  bool hide_all(const std::vector<index>& in_index_list);
  // Forgets the popup (registry, back list, back-key stack, goods bar for a
  // real row) and destroys its object; true only when a live object was destroyed.
  bool remove_item(index in_index);
  bool remove_item(const std::vector<index>& in_index_list);

  // --- queries ------------------------------------------------------------
  // The registered instance; null when none or when its object is gone.
  popup* get_item(index in_index) const;
  // A live instance exists (also while it fades out).
  bool is_show(index in_index) const;
  // Some registered entry's row is real (dead entries count until `reset`).
  bool is_show_anything() const;
  // A live instance of a real popup exists (also while it fades out).
  bool is_show_real_popup() const;
  // The back list holds a real popup other than the given one.
  bool is_show_anything_except(index in_except_index) const;
  bool is_real_popup(index in_index) const;
  // The row is real and its goods flag set.
  bool is_goods_enable_show(index in_index) const;
  bool is_hide_enable_when_click(index in_index) const;
  // The live instance's back-key flag; false without an instance.
  bool is_hide_using_back_btn(index in_index) const;
  // Puts the live instance in front in its layer and its index at the end of
  // the back list; no goods-bar check. False without a live instance.
  bool move_to_top(index in_index);
  // The layer's container, null when the scene has none.
  engine::game_object* get_layer(layer in_layer) const;
  // The container of the popup's table layer (POPUP without a row).
  engine::game_object* get_layer(index in_index) const;
  // The newest back-list entry, NONE when empty.
  index last_showing_index() const;
  // The registry's keys in registration order.
  const std::vector<index>& index_list() const { return items_.index_list(); }
  // The back list, oldest first.
  const std::vector<index>& showing_index_list() const { return showing_index_list_; }
  bool is_loading_item(index in_index) const;
  // The four debug reward popups: shown only in a debug build
  // (conf::is_debug); elsewhere `show` refuses them.
  static bool is_debug_only(index in_index);

  // Raises goods_visible from the newest back-list entry; true when visible.
  bool check_show_goods();
  // Looks up the layer containers that are missing or gone. True.
  bool refresh_layer();
  // At every scene start: drops waiting shows, removes the entries whose
  // objects are gone, empties the back list. True.
  bool reset();
  // For a newly composed client: forgets all an earlier client left, also
  // its layers and the loads it began (an app that goes drops its unfinished
  // loads unanswered, and a popup still marked loading would never show again).
  void start_clean();

  const util_popup_info& popup_info_table() const { return util_popup_info_; }

  // --- common entry points (false, nothing shown, for an empty text) -------
  bool show_common_popup(const std::string& in_str_title, const std::string& in_str_desc,
                         const logic::enums::callback_with_obj& in_callback_ok, const obj_list& in_ok_obj,
                         const logic::enums::callback_with_obj& in_callback_cancel, const obj_list& in_cancel_obj,
                         bool in_is_hide_using_back_btn, bool in_is_use_close_btn);
  bool show_common_popup(const std::string& in_str_title, const std::string& in_str_desc);
  bool show_common_big_popup(const std::string& in_str_title, const std::string& in_str_desc,
                             const logic::enums::callback_with_obj& in_callback_ok, const obj_list& in_ok_obj,
                             const logic::enums::callback_with_obj& in_callback_cancel,
                             const obj_list& in_cancel_obj, bool in_is_hide_using_back_btn,
                             bool in_is_use_close_btn);
  bool show_common_big_popup(const std::string& in_str_title, const std::string& in_str_desc);
  bool show_common_confirm_popup(const std::string& in_str_title, const std::string& in_str_desc,
                                 const logic::enums::callback_with_obj& in_callback_ok, const obj_list& in_ok_obj,
                                 const logic::enums::callback_with_obj& in_callback_cancel,
                                 const obj_list& in_cancel_obj, const std::string& in_str_confirm,
                                 bool in_is_hide_using_back_btn);
  bool show_common_confirm_scroll_popup(const std::string& in_str_title, const std::string& in_str_desc,
                                        const logic::enums::callback_with_obj& in_callback_ok,
                                        const obj_list& in_ok_obj,
                                        const logic::enums::callback_with_obj& in_callback_cancel,
                                        const obj_list& in_cancel_obj, const std::string& in_str_confirm,
                                        bool in_is_hide_using_back_btn);

 private:
  popup_mgr();

  bool show_internal(index in_type, const obj_list& in_obj_list, layer in_layer);
  // The deferred step; false when nothing was started or refreshed.
  bool onShow(const obj_list& in_list);
  bool load_template(index in_type, const obj_list& in_list);
  bool onLoadComplete(const std::string& in_path, const ns_factory::object_template& in_template,
                      const obj_list& in_list);
  void onLoadFail(index in_type);
  popup* make_popup(const ns_factory::object_template& in_template, index in_index, const obj_list& in_obj_list,
                    layer in_layer);
  // Whether a show of the index can appear at all (row, template, container).
  bool can_show(index in_type, layer in_layer);
  std::string template_path(index in_type) const;

  bool is_enable_add_showing_index_list(index in_index, bool in_is_hide_using_back_btn) const;
  bool add_showing_index_list(index in_index, bool in_is_hide_using_back_btn);
  void remove_showing_index_list(index in_index);
  void add_loading_item(index in_index);
  bool remove_loading_item(index in_index);
  void show_loading_indicator();
  void hide_loading_indicator();
  void remove_all_items();
  void refresh_layer_internal(layer in_layer);
  bool show_common(index in_type, const std::string& in_str_title, const std::string& in_str_desc,
                   const logic::enums::callback_with_obj& in_callback_ok, const obj_list& in_ok_obj,
                   const logic::enums::callback_with_obj& in_callback_cancel, const obj_list& in_cancel_obj,
                   std::any in_pos_6, std::any in_pos_7);

  data_struct<index, engine::ref<popup>> items_;
  data_struct<layer, engine::ref<engine::game_object>> layer_items_;
  std::vector<index> showing_index_list_;
  std::vector<index> loading_index_list_;
  util_popup_info util_popup_info_;
};

}  // namespace ns_popup
