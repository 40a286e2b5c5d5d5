#include "ui/popup_templates.h"

#include <string>
#include <utility>

#include "engine/game_object.h"
#include "engine/templates.h"
#include "engine/ui_art_frame.h"
#include "engine/ui_button.h"
#include "engine/ui_graphic.h"
#include "engine/ui_rect_transform.h"
#include "frame/lang_mgr.h"
#include "frame/log_mgr.h"
#include "ui/common_confirm_popup.h"
#include "ui/common_popup.h"
#include "ui/exit_confirm.h"
#include "ui/notice.h"
#include "ui/notice_place.h"
#include "ui/part_looks.h"
#include "ui/popup_mgr.h"
#include "ui/popup_place.h"
#include "ui/text_common.h"
#include "ui/ui_place.h"

namespace ns_popup {

namespace {

using index = popup_enum::index;

constexpr engine::color BUTTON_COLOR{0.2f, 0.28f, 0.42f, 1.0f};
constexpr engine::color INPUT_COLOR{0.06f, 0.07f, 0.1f, 1.0f};
constexpr engine::color NOTICE_COLOR{0.0f, 0.0f, 0.0f, 0.75f};

void build_common_popup(engine::game_object& in_root) {
  build_popup_root(in_root);
  build_text(in_root, "txt_title");
  build_text(in_root, "txt_desc");
  build_button(in_root, "btn_yes");
  build_button(in_root, "btn_no");
  build_close_button(in_root);
  in_root.add_component<common_popup>();
}

void build_common_confirm_popup(engine::game_object& in_root) {
  build_popup_root(in_root);
  build_text(in_root, "txt_title");
  build_text(in_root, "txt_desc");
  build_button(in_root, "btn_confirm");
  build_button(in_root, "btn_close");
  in_root.add_component<common_confirm_popup>();
}

void build_exit_confirm(engine::game_object& in_root) {
  build_popup_root(in_root);
  build_text(in_root, "txt_title");
  build_text(in_root, "txt_desc");
  build_button(in_root, "btn_yes");
  build_button(in_root, "btn_no");
  in_root.add_component<exit_confirm>();
}

// A toast is a band (notice_place.h) whose background is the root's own
// image and takes the tap that closes it early; its text fills the band and
// lets the tap through to it.
void build_notice(engine::game_object& in_root) {
  ns_notice::place_band(in_root, nullptr);
  auto* bg = in_root.add_component<engine::image>();
  bg->set_color(NOTICE_COLOR);
  bg->set_raycast_target(true);
  engine::game_object* txt = build_text(in_root, "txt");
  ns_ui::stretch_over_parent(*txt);
  ns_ui::make_decoration(*txt);
  in_root.add_component<ns_notice::notice>();
}

// Every popup that has a class. Later subsystems add their rows here.
constexpr popup_builder_row BUILDERS[] = {
    {index::COMMON_POPUP, build_common_popup},
    {index::COMMON_BIG_POPUP, build_common_popup},
    {index::COMMON_CONFIRM_POPUP, build_common_confirm_popup},
    {index::COMMON_CONFIRM_SCROLL_POPUP, build_common_confirm_popup},
    {index::NOTICE, build_notice},
    {index::EXIT_CONFIRM, build_exit_confirm},
};

}  // namespace

popup_builder get_popup_builder(popup_enum::index in_index) {
  for (const popup_builder_row& row : BUILDERS)
    if (row.type == in_index) return row.build;
  return {};
}

int register_popup_builders(std::span<const popup_builder_row> in_rows) {
  const util_popup_info& table = popup_mgr::instance().popup_info_table();
  int count = 0;
  for (const popup_builder_row& row : in_rows) {
    if (!table.get_item(row.type)) continue;
    const std::string path = "prefab/popup/" + table.get_path(row.type) + "/" + table.get_filename(row.type);
    if (engine::has_template(path)) continue;
    auto build = [in_build = row.build](engine::game_object& io_root) {
      in_build(io_root);
      place_popup_parts(io_root);
    };
    count += engine::register_template(path, build) == 1 ? 1 : 0;
  }
  return count;
}

int register_popup_templates() { return register_popup_builders(BUILDERS); }

void build_popup_root(engine::game_object& in_root) {
  ns_ui::stretch_over_parent(in_root);
  auto* bg = in_root.add_component<engine::image>();
  bg->set_color(engine::color{0.0f, 0.0f, 0.0f, 0.6f});
  bg->set_raycast_target(true);
  // The first child, so it is drawn behind every part.
  if (engine::game_object* panel = engine::create_object(PANEL_NAME, &in_root)) {
    ns_ui::pin_in_parent(*panel, {0.5f, 0.5f}, {0.0f, 0.0f}, PANEL_SIZE);
    ns_ui::make_panel(*panel->add_component<engine::image>());
  }
}

engine::game_object* build_text(engine::game_object& in_parent, const char* in_name) {
  engine::game_object* obj = engine::create_object(in_name, &in_parent);
  if (!obj) return nullptr;
  obj->add_component<engine::rect_transform>();
  obj->add_component<engine::text>();
  return obj;
}

engine::game_object* build_keyed_text(engine::game_object& in_parent, const char* in_name, std::string_view in_key) {
  engine::game_object* obj = build_text(in_parent, in_name);
  if (!obj) return nullptr;
  const lang_mgr& lang = lang_mgr::instance();
  if (lang.did_init() && lang.get_text(in_key).empty())
    log_mgr::instance().log_error("text", "no text for key \"" + std::string(in_key) + "\" on " + in_name);
  obj->add_component<text_common>()->set_str_lang(in_key);
  return obj;
}

engine::game_object* build_pinned_text(engine::game_object& in_parent, const char* in_name, engine::vec2 in_anchor,
                                       engine::vec2 in_offset, engine::vec2 in_size) {
  engine::game_object* obj = build_text(in_parent, in_name);
  if (!obj) return nullptr;
  ns_ui::pin_in_parent(*obj, in_anchor, in_offset, in_size);
  ns_ui::make_decoration(*obj);
  return obj;
}

namespace {

// The marks of the buttons that every popup has, as their pictures read.
std::string_view mark_of(std::string_view in_name) {
  if (in_name == "btn_close" || in_name == "btn_cancel") return "X";
  if (in_name == "btn_help") return "?";
  if (in_name == "btn_left" || in_name == "btn_arrow_left") return "<";
  if (in_name == "btn_right" || in_name == "btn_arrow_right") return ">";
  if (in_name == "btn_add" || in_name == "btn_plus") return "+";
  if (in_name == "btn_sub") return "-";
  // The mark of an item that does not suit its wearer.
  if (in_name == "obj_improper_type") return "!";
  // A help button of its own part ("btn_joker_help", "btn_help_guild").
  if (in_name.starts_with("btn_") && in_name.find("help") != std::string_view::npos) return "?";
  return {};
}

// The captions of the controls that many popups share, by their keys; a
// popup that words one otherwise sets its own.
constexpr std::pair<std::string_view, std::string_view> SHARED_CAPTIONS[] = {
    {"btn_confirm", "CONFIRM"},
    {"btn_ok", "CONFIRM"},
    {"btn_accept", "CONFIRM"},
    {"btn_yes", "YES"},
    {"btn_no", "NO"},
    {"btn_start", "START"},
    {"btn_info", "INFO"},
    {"btn_take", "TAKE"},
    {"btn_take_all", "TAKE_ALL"},
    {"btn_world", "WORLD_MAP"},
    // The session and account popups.
    {"btn_contact", "CONTACT"},
    {"btn_update", "UPDATE"},
    {"btn_reconnect", "RECONNECT"},
    {"btn_exit", "EXIT"},
    {"btn_connect", "CONNECT"},
    {"btn_register", "REGISTER"},
    {"btn_login", "LOGIN"},
    {"btn_pw_find", "PW_FIND"},
    {"btn_email_find", "EMAIL_FIND"},
    {"btn_pw_change", "PW_CHANGE"},
    {"btn_nickname_change", "NICKNAME_CHANGE"},
    {"btn_delete", "ACCOUNT_DELETE"},
    {"btn_logout", "LOGOUT"},
    {"btn_reset", "RESET"},
    {"btn_paste", "PASTE"},
    {"btn_copy", "COPY"},
    {"btn_send", "SEND"},
    {"btn_return", "RETURN2"},
    // The party, tactics and unit panels.
    {"btn_party", "PARTY"},
    {"btn_tactics", "TACTICS"},
    {"btn_save", "SAVE"},
    {"btn_load", "LOAD"},
    {"btn_replace", "REPLACE2"},
    {"btn_detail", "DETAIL_VIEW2"},
    {"btn_manage", "MANAGE"},
    {"btn_unequip", "UNEQUIP2"},
    {"btn_move", "PARTY_MOVE"},
    {"btn_move_cancel", "MOVE_CANCEL"},
    {"btn_equip_auto", "EQUIP_AUTO"},
    {"btn_stat", "STAT"},
    {"btn_view", "VIEW"},
    {"btn_party_load", "PARTY_LOAD"},
    {"btn_party_unequip", "PARTY_UNEQUIP"},
    {"btn_manual", "MANUAL"},
    {"btn_auto_all", "AUTO_ALL"},
    {"btn_except", "LOAD_EXCEPT"},
    {"btn_force", "LOAD_FORCE"},
    {"btn_select_all", "SELECT_ALL"},
    {"btn_select_none", "SELECT_NONE"},
    {"btn_hero_info", "INFO"},
    {"btn_equip", "EQUIP2"},
    {"btn_deploy", "DEPLOY2"},
    {"btn_set_effect", "SET_EFFECT"},
    // The result, shop and entry popups.
    {"btn_battle_stat", "BATTLE_STAT"},
    {"btn_next_stage", "RESULT_NEXT_STAGE"},
    {"btn_next_lv_small", "AUTO_NEXT_LV"},
    {"btn_give_up", "GIVE_UP"},
    {"btn_enter", "ENTER"},
    {"btn_enter_after_cure", "ENTER_AFTER_CURE"},
    {"btn_max", "MAXIMUM"},
    {"btn_pick", "PICK"},
    {"btn_prob", "PICK_PROB"},
    {"btn_open", "OPEN"},
    {"btn_use", "USE"},
    {"btn_buy", "BUY"},
};

// The caption key of a shared control's name; empty for any other name.
std::string_view shared_caption_key(std::string_view in_name) {
  for (const auto& [name, key] : SHARED_CAPTIONS)
    if (name == in_name) return key;
  return {};
}

constexpr std::string_view CAPTION_TAG = "button";
constexpr std::string_view TAB_PREFIX = "item_";

// A button without its label's text: the face that takes the taps, the label over it.
engine::game_object* build_bare_button(engine::game_object& in_parent, const char* in_name) {
  engine::game_object* obj = engine::create_object(in_name, &in_parent);
  if (!obj) return nullptr;
  obj->add_component<engine::rect_transform>();
  build_button_face(*obj);
  obj->add_component<engine::button>();
  if (engine::game_object* label = build_text(*obj, "txt")) ns_ui::stretch_over_parent(*label);
  return obj;
}

engine::text* label_of(engine::game_object& io_button) {
  engine::game_object* label = io_button.find_child("txt");
  return label ? label->get_component<engine::text>() : nullptr;
}

}  // namespace

engine::game_object* build_button(engine::game_object& in_parent, const char* in_name) {
  const std::string_view mark = mark_of(in_name);
  const std::string_view key = mark.empty() ? shared_caption_key(in_name) : std::string_view{};
  if (!key.empty()) return build_captioned_button(in_parent, in_name, key);
  // Built blank it would show an empty face: its builder names its key, or
  // builds it as a picture or label button. A tab ("item_...") is labelled
  // by the tab set it joins.
  if (mark.empty() && !std::string_view(in_name).starts_with(TAB_PREFIX))
    log_mgr::instance().log_error(CAPTION_TAG, std::string("no caption for ") + in_name);
  engine::game_object* obj = build_bare_button(in_parent, in_name);
  if (obj && !mark.empty()) label_of(*obj)->set_text(std::string(mark));
  return obj;
}

engine::game_object* build_picture_button(engine::game_object& in_parent, const char* in_name) {
  return build_bare_button(in_parent, in_name);
}

engine::game_object* build_label_button(engine::game_object& in_parent, const char* in_name) {
  return build_bare_button(in_parent, in_name);
}

engine::image* build_button_face(engine::game_object& io_obj) {
  auto* picture = io_obj.add_component<engine::image>();
  picture->set_raycast_target(true);
  picture->set_color(BUTTON_COLOR);
  // The art set's button face where it has one; the colour where not.
  io_obj.get_or_add_component<engine::art_frame>()->set_picture(engine::frame_picture::BUTTON,
                                                                engine::frame_picture::BUTTON_DISABLED);
  return picture;
}

engine::game_object* build_captioned_button(engine::game_object& in_parent, const char* in_name,
                                            std::string_view in_key) {
  engine::game_object* obj = build_bare_button(in_parent, in_name);
  if (obj) set_caption(*obj, in_key);
  return obj;
}

bool set_caption(engine::game_object& io_button, std::string_view in_key) {
  const lang_mgr& lang = lang_mgr::instance();
  const std::string& caption = lang.get_text(in_key);
  // A key the loaded table lacks (or gives no text) would leave the face blank.
  if (lang.did_init() && caption.empty())
    log_mgr::instance().log_error(CAPTION_TAG, "no text for caption key \"" + std::string(in_key) + "\" on " +
                                                   io_button.name());
  engine::text* txt = label_of(io_button);
  if (!txt) return false;
  txt->set_text(caption);
  return true;
}

engine::game_object* build_input_box(engine::game_object& in_parent, const char* in_name) {
  engine::game_object* obj = engine::create_object(in_name, &in_parent);
  if (!obj) return nullptr;
  obj->add_component<engine::rect_transform>();
  auto* box = obj->add_component<engine::image>();
  box->set_raycast_target(true);
  box->set_color(INPUT_COLOR);
  if (engine::game_object* caption = build_text(*obj, "txt")) {
    ns_ui::stretch_over_parent(*caption);
    auto* typed = caption->get_component<engine::text>();
    typed->set_alignment(engine::text_anchor::middle_left);
    // What is typed shows as it stands, a tag as its characters.
    typed->set_rich_text(false);
    ns_ui::make_decoration(*caption);
  }
  return obj;
}

}  // namespace ns_popup
