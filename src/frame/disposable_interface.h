#pragma once

// Something that releases what it holds when its owner is done with it
// (listeners, state registries, pools, countdowns).
class disposable_interface {
 public:
  virtual ~disposable_interface() = default;
  virtual void dispose() = 0;
};
