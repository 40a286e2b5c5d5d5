#pragma once
// The card view's tree, built where a screen wants a card: the back and the
// front faces with their widgets stretched over the object's rectangle, the
// optional click button and turn-over toggle, and the view component. The
// type icons' templates ("prefab/card_type/{kind}") are registered here too,
// and the stage select's card row is given this view as its face.
#include "engine/vec.h"

namespace engine {
class game_object;
}

namespace ns_card_ui::overview {

class contents_abstract;

struct view_options {
  bool is_owned = true;      // contents_have, else contents_normal
  bool use_click = false;    // a "btn_click" over the whole card
  bool use_toggle = false;   // a tap on the card turns it over
  bool use_equip = false;    // the front may show the deck mark
  bool use_info = true;      // the front may show the monster info button
  bool use_type_tap = true;  // a tap on the type image names the card's type
  bool use_level = true;     // the front has its level text (else its title alone reads the level)
};

// Builds the view on io_root (sized in_size) and answers its component.
contents_abstract* build_card_view(engine::game_object& io_root, engine::vec2 in_size, const view_options& in_options);

// The icon templates and the stage select's card face; the number of templates made now.
int register_card_view_templates();

}  // namespace ns_card_ui::overview
