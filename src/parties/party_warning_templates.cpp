#include "parties/party_warning_templates.h"

#include "engine/game_object.h"
#include "parties/party_warning.h"
#include "parties/party_warning_items.h"
#include "ui/popup_templates.h"

namespace ns_party {

namespace {

template <class Line>
void build_line(engine::game_object& in_root, const char* in_name) {
  engine::game_object* line = engine::create_object(in_name, &in_root);
  ns_popup::build_text(*line, "txt");
  ns_popup::build_button(*line, "btn_auto");
  ns_popup::build_button(*line, "btn_manual");
  line->add_component<Line>();
}

void build_party_warning(engine::game_object& in_root) {
  ns_popup::build_popup_root(in_root);
  build_line<item_party>(in_root, "item_party");
  build_line<item_soldier>(in_root, "item_soldier");
  build_line<item_card>(in_root, "item_card");
  build_line<item_equipment>(in_root, "item_equipment");
  for (const char* name : {"btn_start", "btn_confirm", "btn_auto_all"}) ns_popup::build_button(in_root, name);
  in_root.add_component<party_warning>();
}

constexpr ns_popup::popup_builder_row BUILDERS[] = {{ns_popup::popup_enum::index::PARTY_WARNING, build_party_warning}};

}  // namespace

int register_party_warning_templates() { return ns_popup::register_popup_builders(BUILDERS); }

}  // namespace ns_party
