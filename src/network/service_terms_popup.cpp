/*
 * Asks for the player's consent to the service terms and the personal data page, and builds the
 * popup that does so. The builder creates the widgets under fixed names, init finds them by those
 * names and wires the buttons, and add_event listens to the check boxes. The two consent boxes
 * hold the real state, while the third one mirrors them and, when selected or cleared, sets them
 * both. Confirming with both ticked calls the session and then hides the popup.
 */
#include "network/service_terms_popup.h"

#include "engine/app.h"
#include "engine/game_object.h"
#include "engine/ui_button.h"
#include "engine/ui_graphic.h"
#include "engine/ui_rect_transform.h"
#include "frame/game_event_mgr.h"
#include "frame/lang_mgr.h"
#include "frame/logic_enums.h"
#include "frame/sound_helper.h"
#include "network/session.h"
#include "ui/notice_mgr.h"
#include "ui/popup_place.h"
#include "ui/popup_templates.h"
#include "ui/popup_widgets.h"
#include "ui/ui_place.h"

namespace ns_network {

namespace {

// A missing box counts as not selected, so the popup cannot be confirmed without both consent
// boxes.
bool is_selected(const check_box* in_box) { return in_box && in_box->select(); }

void open_page(const char* in_url) {
  if (engine::app* app = engine::app::current()) app->services().open_url(in_url);
}

}  // namespace

void service_terms_popup::init() {
  set_hide_when_click_dark_layer(false);
  service_terms_ = ns_popup::find_widget<check_box>(owner(), "check_service_terms", TAG);
  personal_info_ = ns_popup::find_widget<check_box>(owner(), "check_personal_info", TAG);
  check_all_ = ns_popup::find_widget<check_box>(owner(), "check_all", TAG);
  // Pairs a button's object name with its handler. A new button needs a row here and an object of
  // the same name in the builder.
  struct button_row {
    const char* name;
    void (service_terms_popup::*handler)();
  };
  static constexpr button_row BUTTONS[] = {
      {"btn_service_terms", &service_terms_popup::onServiceTermsClick},
      {"btn_personal_info", &service_terms_popup::onPersonalInfoClick},
      {"btn_confirm", &service_terms_popup::onConfirmClick},
      {"btn_close", &service_terms_popup::onCloseClick},
  };
  // The lambda copies the handler out of the row but keeps `this`, so the popup must outlive the
  // clicks of its buttons. A button that is not found is skipped.
  for (const button_row& row : BUTTONS)
    if (auto* btn = ns_popup::find_widget<engine::button>(owner(), row.name, TAG))
      btn->add_on_click([this, handler = row.handler] { (this->*handler)(); });
}

bool service_terms_popup::add_event() {
  if (!popup::add_event()) return false;
  // Listeners go only on boxes init has found, so init has to run before this.
  if (check_box* box = service_terms_.get()) listen(box->event_select, this, &service_terms_popup::onSelectTerms);
  if (check_box* box = personal_info_.get())
    listen(box->event_select, this, &service_terms_popup::onSelectPersonalInfo);
  if (check_box* box = check_all_.get()) listen(box->event_select, this, &service_terms_popup::onSelectAll);
  return true;
}

bool service_terms_popup::is_select_terms() const { return is_selected(service_terms_.get()); }
bool service_terms_popup::is_select_personal_info() const { return is_selected(personal_info_.get()); }
bool service_terms_popup::is_select_all() const { return is_select_terms() && is_select_personal_info(); }

void service_terms_popup::refresh_all() {
  // With the terms ticked and personal info clear, true && false gives false and this box is
  // cleared; ticking the second consent sets it.
  if (check_box* all = check_all_.get()) all->set_select(is_select_all());
}

// The event's value is ignored and both boxes are read again, so a box must already hold its new
// state when its event arrives.
void service_terms_popup::onSelectTerms(bool) { refresh_all(); }
void service_terms_popup::onSelectPersonalInfo(bool) { refresh_all(); }

void service_terms_popup::onSelectAll(bool in_is_select) {
  for (check_box* box : {service_terms_.get(), personal_info_.get()})
    if (box) box->set_select(in_is_select);
}

// Every button handler starts here: a click that did_click reports as taken ends without sound or
// action.
bool service_terms_popup::begin_click() {
  if (did_click()) return false;
  ns_sound::sound_helper::instance().play_effect_btn_click();
  return true;
}

void service_terms_popup::onServiceTermsClick() {
  if (begin_click()) open_page(logic::enums::URL_SERVICE_TERMS);
}

void service_terms_popup::onPersonalInfoClick() {
  if (begin_click()) open_page(logic::enums::URL_PERSONAL_INFO);
}

void service_terms_popup::onConfirmClick() {
  if (!begin_click()) return;
  // Without both consents the popup stays open, and neither the version call nor the success
  // dispatch happens.
  if (!is_select_all()) {
    ns_notice::notice_mgr::instance().show_error_notice("SERVICE_TERMS_FAIL_AGREE");
    return;
  }
  session& net = session::instance();
  // The version is set before success is dispatched, so listeners that carry on from the event run
  // after that call.
  net.service_terms_version_set();
  net.dispatch_service_terms_succ();
  hide(true);
}

void service_terms_popup::onCloseClick() {
  // Closing goes out as a back-button event instead of a direct hide, so both ways of leaving
  // share one path.
  if (begin_click()) game_event_mgr::instance().dispatch_touch_back_btn();
}

// --- template -----------------------------------------------------------------

namespace {

// A box with its caption: its own face takes the tap, the check mark sits
// at its left and the caption beside the mark.
void build_box(engine::game_object& in_root, const char* in_name, const char* in_caption_key) {
  constexpr engine::vec2 MARK_SIZE{28.0f, 28.0f};
  constexpr engine::vec2 TICK_SIZE{20.0f, 20.0f};
  constexpr float CAPTION_LEFT = 44.0f;
  engine::game_object* obj = ns_ui::add_part(in_root, in_name);
  obj->add_component<engine::image>()->set_color(engine::color{1.0f, 1.0f, 1.0f, 0.12f});
  // The box's frame shows while it is clear; the tick stands inside it.
  ns_ui::add_pinned(*obj, "img_frame", ns_ui::at::LEFT, {8.0f, 0.0f}, MARK_SIZE)
      ->add_component<engine::image>()
      ->set_color(engine::color{0.45f, 0.47f, 0.52f, 1.0f});
  // The tick is 8 smaller than the frame, so its left offset is 8 + 8 / 2 = 12, which centres it
  // with 4 to spare on each side.
  engine::game_object* mark = ns_ui::add_pinned(*obj, "img_check", ns_ui::at::LEFT, {12.0f, 0.0f}, TICK_SIZE);
  engine::game_object* caption = ns_ui::add_part(*obj, "txt");
  engine::rect_transform* place = ns_ui::stretch_over_parent(*caption);
  // On a stretched part a negative size delta shrinks the width, and half of it as an offset moves
  // the centre right. In a box 520 wide the caption becomes 476 wide and runs from 44 to 520,
  // clear of the mark.
  place->set_size_delta({-CAPTION_LEFT, 0.0f});
  place->set_anchored_position({CAPTION_LEFT / 2.0f, 0.0f});
  auto* text = caption->add_component<engine::text>();
  text->set_alignment(engine::text_anchor::middle_left);
  text->set_text(lang_mgr::instance().get_text(in_caption_key));
  auto* box = obj->add_component<check_box>();
  auto* tick = mark->add_component<engine::image>();
  tick->set_color(engine::color{0.4f, 0.85f, 0.45f, 1.0f});
  // The box gets its tick and caption before the first set_select, so the starting state can be
  // applied to them.
  box->set_refs(tick, text);
  box->set_select(false);
  // The frame, tick and caption lie over the box's face; as decorations they leave the tap to it.
  ns_ui::make_decoration(*obj->find_child("img_frame"));
  ns_ui::make_decoration(*mark);
  ns_ui::make_decoration(*caption);
  // The button and the check box sit on the same object, so the captured pointer is good for as
  // long as the button is.
  obj->add_component<engine::button>()->add_on_click([box] { box->onClick(); });
}

}  // namespace

// The title and the request at the top; each consent box in a row with the
// button that opens its page at the row's right end; the box for both under
// them; the confirm button at the foot, the close button in the corner.
void build_service_terms_popup(engine::game_object& in_root) {
  constexpr float EDGE = 30.0f;
  constexpr engine::vec2 LINE{700.0f, 40.0f};
  constexpr engine::vec2 BOX{520.0f, 48.0f};
  constexpr engine::vec2 VIEW{160.0f, 48.0f};
  constexpr float ROW = 64.0f;
  ns_popup::build_popup_root(in_root);
  engine::game_object* title = ns_popup::build_text(in_root, "txt_title");
  title->get_component<engine::text>()->set_text(lang_mgr::instance().get_text("SERVICE_TERMS_TITLE"));
  ns_popup::place_on_panel(*title, EDGE, 20.0f, LINE);
  engine::game_object* desc = ns_popup::build_text(in_root, "txt_desc");
  desc->get_component<engine::text>()->set_text(lang_mgr::instance().get_text("SERVICE_TERMS_DESC"));
  ns_popup::place_on_panel(*desc, EDGE, 70.0f, LINE);
  ns_ui::make_decoration(*title);
  ns_ui::make_decoration(*desc);
  struct row {
    const char* box;
    const char* caption;
    const char* view;
  };
  // The names must match those init looks up. A null view name marks a row without a page button,
  // as the box for both has no page of its own.
  constexpr row ROWS[] = {{"check_service_terms", "SERVICE_TERMS_AGREE", "btn_service_terms"},
                          {"check_personal_info", "PERSONAL_INFO_AGREE", "btn_personal_info"},
                          {"check_all", "ALL_AGREE", nullptr}};
  // The rows start at 130, 194 and 258; with boxes 48 high, a step of 64 leaves a gap of 16.
  float top = 130.0f;
  for (const row& each : ROWS) {
    build_box(in_root, each.box, each.caption);
    ns_popup::place_on_panel(*in_root.find_child(each.box), EDGE, top, BOX);
    if (each.view != nullptr) {
      engine::game_object* view = ns_popup::build_captioned_button(in_root, each.view, "VIEW");
      // Measured from the panel's right side: the left edge lies 30 + 160 = 190 before it, so the
      // button ends one EDGE short of the side.
      ns_popup::place_on_panel(*view, ns_popup::PANEL_SIZE.x - EDGE - VIEW.x, top, VIEW);
    }
    top += ROW;
  }
  constexpr engine::vec2 CONFIRM{200.0f, 56.0f};
  engine::game_object* confirm = ns_popup::build_button(in_root, "btn_confirm");
  // Half of the leftover width centres the button; its top is 30 + 56 = 86 above the panel's foot,
  // leaving one EDGE below it.
  ns_popup::place_on_panel(*confirm, (ns_popup::PANEL_SIZE.x - CONFIRM.x) / 2.0f,
                           ns_popup::PANEL_SIZE.y - EDGE - CONFIRM.y, CONFIRM);
  ns_popup::build_close_button(in_root);
  // The component is added last, once every child exists, because init searches for the children
  // by name.
  in_root.add_component<service_terms_popup>();
}

}  // namespace ns_network
