#pragma once

namespace client {

// Joins the equipment and boss ingredients to the client: the boss table's
// load and text steps, the stock's announcement, the two overview popups and
// the materials' reward names and pictures.
void connect_ingredient_links();

}  // namespace client
