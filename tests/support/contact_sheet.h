#pragma once
// A contact sheet: every frame a test looked at, shrunk, in rows of a few,
// written as one PNG when the sheet goes (a test's frames at a glance).
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <string>
#include <vector>

namespace test_support {

class contact_sheet {
 public:
  explicit contact_sheet(std::string in_path) : path_(std::move(in_path)) {}
  ~contact_sheet() {
    if (!frames_.empty()) write();
    for (SDL_Surface* s : frames_) SDL_FreeSurface(s);
  }
  contact_sheet(const contact_sheet&) = delete;
  contact_sheet& operator=(const contact_sheet&) = delete;

  // A copy of the frame at a quarter of its size.
  void add(const SDL_Surface& in_frame) {
    SDL_Surface* small = SDL_CreateRGBSurfaceWithFormat(0, in_frame.w / SHRINK, in_frame.h / SHRINK, 32, SDL_PIXELFORMAT_RGBA32);
    if (small == nullptr) return;
    SDL_BlitScaled(const_cast<SDL_Surface*>(&in_frame), nullptr, small, nullptr);
    frames_.push_back(small);
  }

 private:
  static constexpr int SHRINK = 4;
  static constexpr int COLUMNS = 4;
  static constexpr int GAP = 4;

  void write() const {
    int cell_w = 0, cell_h = 0;
    for (const SDL_Surface* s : frames_) cell_w = std::max(cell_w, s->w), cell_h = std::max(cell_h, s->h);
    const int count = static_cast<int>(frames_.size());
    const int columns = std::min(count, COLUMNS), rows = (count + COLUMNS - 1) / COLUMNS;
    SDL_Surface* sheet = SDL_CreateRGBSurfaceWithFormat(0, columns * (cell_w + GAP) + GAP, rows * (cell_h + GAP) + GAP, 32,
                                                        SDL_PIXELFORMAT_RGBA32);
    if (sheet == nullptr) return;
    SDL_FillRect(sheet, nullptr, SDL_MapRGBA(sheet->format, 40, 40, 40, 255));
    for (int i = 0; i < count; ++i) {
      SDL_Rect at{GAP + (i % COLUMNS) * (cell_w + GAP), GAP + (i / COLUMNS) * (cell_h + GAP), 0, 0};
      SDL_BlitSurface(frames_[static_cast<size_t>(i)], nullptr, sheet, &at);
    }
    IMG_SavePNG(sheet, path_.c_str());
    SDL_FreeSurface(sheet);
  }

  std::string path_;
  std::vector<SDL_Surface*> frames_;
};

}  // namespace test_support
