/*
 * Builds the widget tree of each session popup and registers the builders by popup index. Six of
 * the rows share one function template that takes its button names from the popup class, so the
 * tree and the click binding work from the same list. The developer and service terms popups have
 * builders of their own.
 */
#include "network/session_popup_templates.h"

#include "engine/game_object.h"
#include "engine/templates.h"
#include "network/service_terms_popup.h"
#include "network/session_popups.h"
#include "ui/popup_templates.h"

namespace ns_network {

namespace {

using index = ns_popup::popup_enum::index;

// The widgets the session popups share, the buttons of the popup's class
// (and no other), then the popup's own component.
template <class P>
void build_session_popup(engine::game_object& in_root) {
  ns_popup::build_popup_root(in_root);
  for (const char* name : {"txt_title", "txt_desc", "txt_version", "txt_debug"}) ns_popup::build_text(in_root, name);
  engine::create_object("obj_uid_viewer", &in_root);
  for (const char* name : P::BUTTONS) ns_popup::build_button(in_root, name);
  // Added after the children, because the component's init looks them up by name and skips what it
  // does not find.
  in_root.add_component<P>();
}

// This class is no session_popup and looks up just its close button, so none of the shared texts
// are built.
void build_developer_popup(engine::game_object& in_root) {
  ns_popup::build_popup_root(in_root);
  ns_popup::build_button(in_root, "btn_close");
  in_root.add_component<developer_popup>();
}

constexpr ns_popup::popup_builder_row BUILDERS[] = {
    {index::DISCONNECT, build_session_popup<disconnect_popup>},
    {index::RELOGIN, build_session_popup<relogin_popup>},
    {index::SERVER_EXCEPTION, build_session_popup<server_exception_popup>},
    {index::UPDATE, build_session_popup<update_popup>},
    {index::UPDATE_MAJOR, build_session_popup<update_major_popup>},
    {index::UPDATE_MINOR, build_session_popup<update_minor_popup>},
    {index::DEVELOPER, build_developer_popup},
    {index::SERVICE_TERMS, build_service_terms_popup},
};

}  // namespace

int register_session_popup_templates() { return ns_popup::register_popup_builders(BUILDERS); }

}  // namespace ns_network
