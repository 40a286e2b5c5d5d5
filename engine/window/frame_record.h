#pragma once
// What the painter drew in its last frame, in drawing order: every run of
// text as it reads on the screen (its markup taken out) in its ink, every
// picture with the sprite it shows (or its stand-in's initials when the
// sprite has no art), every shape (an arrow), every plain patch, every outline and every animated
// figure (the box around its bones), each with its
// window rectangle (pixels, origin top left) and a run its font size. It is what a person sees,
// read back without looking at the tree: a flag can hold while nothing shows.
#include <SDL2/SDL.h>

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class game_object;
class graphic;
}  // namespace engine

namespace engine::window {

struct drawn {
  enum class kind { text, picture, stand_in, patch, outline, figure, shape };
  kind what = kind::patch;
  // A text run's text; a picture's sprite name; a stand-in's initials; a
  // figure's object name; a shape's name ("arrow-left", engine/ui_graphic.h).
  std::string content;
  SDL_FRect box{};
  // A text run's ink, a patch's or outline's colour, a picture's tint.
  SDL_Color color{};
  // The graphic drawn; null for a button's frame and for the world's bodies and figures.
  const graphic* source = nullptr;
  // A text run's font size in pixels as drawn (its em height after every scale); 0 for the rest.
  int size = 0;
  // The object drawn: the graphic's, or the world body's or figure's; null for a button's frame.
  const game_object* object = nullptr;
  friend bool operator==(const drawn& a, const drawn& b);
};

struct frame_record {
  std::vector<drawn> items;

  // The text runs whose text holds in_part, in drawing order.
  std::vector<const drawn*> texts_with(std::string_view in_part) const;
  // Everything drawn after the item at in_after that overlaps in_box by more
  // than in_margin on both axes.
  std::vector<const drawn*> drawn_over(size_t in_after, const SDL_FRect& in_box, float in_margin = 1.0f) const;
  // What the graphic drew, in drawing order.
  std::vector<const drawn*> of(const graphic* in_source) const;
  // The items drawn inside the box (their centres in it), in drawing order.
  std::vector<const drawn*> inside(const SDL_FRect& in_box) const;
  size_t index_of(const drawn* in_item) const { return static_cast<size_t>(in_item - items.data()); }
  friend bool operator==(const frame_record&, const frame_record&) = default;
};

}  // namespace engine::window
