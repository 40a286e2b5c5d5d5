#pragma once
// The pixels of the art set's pictures: each package file decoded once
// (PNG or JPEG), kept while the window lives, and the row's part of it cut
// out (its crop, or a frame put together from its nine pieces). A file the
// installed package lacks, or one that is damaged or cut short, gives no
// pixels and one diagnostics line naming the file; the caller draws the
// name's stand-in.
#include <SDL2/SDL.h>

#include <map>
#include <string>

#include "engine/art_set.h"

namespace engine::window {

class art_pictures {
 public:
  explicit art_pictures(const art_set& in_set) : set_(in_set) {}
  ~art_pictures();
  art_pictures(const art_pictures&) = delete;
  art_pictures& operator=(const art_pictures&) = delete;

  // A new ARGB8888 surface of the row's picture (the caller frees it), or
  // null after one line naming the file. A frame of pieces is laid out as
  // one picture whose corners are its corner pieces; out_slice then holds
  // their sizes.
  SDL_Surface* make(const picture_row& in_row, art_edges& out_slice);

 private:
  // The decoded file, kept; null (said once) when missing or damaged.
  const SDL_Surface* file(const std::string& in_path, const std::string& in_name);
  SDL_Surface* cut(const SDL_Surface& in_from, const art_rect& in_part, const picture_row& in_row);
  SDL_Surface* frame_of_parts(const picture_row& in_row, art_edges& out_slice);

  const art_set& set_;
  std::map<std::string, SDL_Surface*, std::less<>> files_;
};

}  // namespace engine::window
