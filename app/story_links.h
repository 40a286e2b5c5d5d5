#pragma once
// Joins the stories (comics and notes) to the subsystems below them: the
// login's first-comic mark, the world map's comic reservation, start and
// numbers, the stage store's notes, the reward take, names and overviews
// of a note reward, and the map's note counter; plugs the stores into the
// basic-info walk and registers the story templates.
namespace client {

void connect_story_links();

}  // namespace client
