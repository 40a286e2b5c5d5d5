#include "network/service_terms_popup.h"

#include "engine/app.h"
#include "engine/game_object.h"
#include "engine/ui_button.h"
#include "engine/ui_graphic.h"
#include "frame/game_event_mgr.h"
#include "frame/logic_enums.h"
#include "frame/sound_helper.h"
#include "network/session.h"
#include "ui/notice_mgr.h"
#include "ui/popup_templates.h"
#include "ui/popup_widgets.h"
#include "ui/ui_place.h"

namespace ns_network {

namespace {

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
  for (const button_row& row : BUTTONS)
    if (auto* btn = ns_popup::find_widget<engine::button>(owner(), row.name, TAG))
      btn->add_on_click([this, handler = row.handler] { (this->*handler)(); });
}

bool service_terms_popup::add_event() {
  if (!popup::add_event()) return false;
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
  if (check_box* all = check_all_.get()) all->set_select(is_select_all());
}

void service_terms_popup::onSelectTerms(bool) { refresh_all(); }
void service_terms_popup::onSelectPersonalInfo(bool) { refresh_all(); }

void service_terms_popup::onSelectAll(bool in_is_select) {
  for (check_box* box : {service_terms_.get(), personal_info_.get()})
    if (box) box->set_select(in_is_select);
}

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
  if (!is_select_all()) {
    ns_notice::notice_mgr::instance().show_error_notice("SERVICE_TERMS_FAIL_AGREE");
    return;
  }
  session& net = session::instance();
  net.service_terms_version_set();
  net.dispatch_service_terms_succ();
  hide(true);
}

void service_terms_popup::onCloseClick() {
  if (begin_click()) game_event_mgr::instance().dispatch_touch_back_btn();
}

// --- template -----------------------------------------------------------------

namespace {

// A box the popup lays out with its buttons: its own face takes the tap,
// the check mark sits at its left and the caption over it.
void build_box(engine::game_object& in_root, const char* in_name) {
  constexpr engine::vec2 MARK_SIZE{28.0f, 28.0f};
  engine::game_object* obj = ns_ui::add_part(in_root, in_name);
  obj->add_component<engine::image>()->set_color(engine::color{1.0f, 1.0f, 1.0f, 0.12f});
  engine::game_object* mark = ns_ui::add_pinned(*obj, "img_check", ns_ui::at::LEFT, {6.0f, 0.0f}, MARK_SIZE);
  engine::game_object* caption = ns_ui::add_part(*obj, "txt");
  ns_ui::stretch_over_parent(*caption);
  auto* box = obj->add_component<check_box>();
  box->set_refs(mark->add_component<engine::image>(), caption->add_component<engine::text>());
  box->set_select(false);
  ns_ui::make_decoration(*mark);
  ns_ui::make_decoration(*caption);
  obj->add_component<engine::button>()->add_on_click([box] { box->onClick(); });
}

}  // namespace

void build_service_terms_popup(engine::game_object& in_root) {
  ns_popup::build_popup_root(in_root);
  for (const char* name : {"check_service_terms", "check_personal_info", "check_all"}) build_box(in_root, name);
  for (const char* name : {"btn_service_terms", "btn_personal_info", "btn_confirm", "btn_close"})
    ns_popup::build_button(in_root, name);
  in_root.add_component<service_terms_popup>();
}

}  // namespace ns_network
