#pragma once
// One object made from a template that is loaded asynchronously, under a
// parent: a stage node's boss icon, flag or stage-kind object. A new load and
// `clear` destroy what the slot holds; an arrival replaces whatever was made
// meanwhile, so the slot never holds two. Arrivals after the slot is gone, or
// for a parent that is gone, make nothing.
#include <functional>
#include <memory>
#include <string>

#include "engine/game_object.h"
#include "engine/ref.h"

namespace ns_factory {

class template_slot {
 public:
  using after_made = std::function<void(engine::game_object& in_made)>;

  template_slot() = default;
  template_slot(const template_slot&) = delete;
  template_slot& operator=(const template_slot&) = delete;
  ~template_slot() { clear(); }

  // Destroys the held object and begins loading in_path; false when nothing
  // was asked to load (no loader, no parent, empty path).
  bool load(const std::string& in_path, engine::game_object* in_parent, after_made in_after = {});
  void clear();
  engine::game_object* get() const { return made_.get(); }

 private:
  engine::ref<engine::game_object> made_;
  std::shared_ptr<template_slot*> alive_ = std::make_shared<template_slot*>(this);
};

}  // namespace ns_factory
