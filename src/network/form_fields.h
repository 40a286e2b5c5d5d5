#pragma once
// The fields of the account and nickname forms as their templates build
// them: the form's title at the panel's top, then each field under a label
// that says what it takes, with the help line the form writes under it.
// The lines are the popup's rows (ui/popup_rows.h).
#include <initializer_list>
#include <string_view>

namespace engine {
class game_object;
}

namespace ns_network {

struct form_field {
  const char* input;
  // The language key of the label above the field.
  std::string_view label_key;
  // The text under the field that the form writes its help in; none when null.
  const char* help = nullptr;
};

// The title of in_title_key, the fields (those named "input_pw..." and
// "input_code" hide what is typed) and then the form's other texts, down
// the panel from its top.
void build_form_fields(engine::game_object& in_root, std::string_view in_title_key,
                        std::initializer_list<form_field> in_fields, std::initializer_list<const char*> in_texts = {});

}  // namespace ns_network
