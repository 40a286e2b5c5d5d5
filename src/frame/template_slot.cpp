/*
 * Fills a slot in two stages: load empties it and asks the installed loader, whose callback later
 * instantiates the template under the parent.
 */
#include "frame/template_slot.h"

#include "engine/templates.h"
#include "frame/template_loader.h"

namespace ns_factory {

bool template_slot::load(const std::string& in_path, engine::game_object* in_parent, after_made in_after) {
  clear();
  template_loader* loader = template_loader::current();
  if (!loader || !in_parent || in_path.empty()) return false;
  // Expires with the slot, so a late callback can tell without touching freed memory.
  const std::weak_ptr<template_slot*> alive = alive_;
  return loader->load(
             in_path,
             [alive, parent = engine::ref<engine::game_object>(in_parent), after = std::move(in_after)](
                 const std::string&, const object_template& in_template, const logic::enums::obj_list&) {
               const std::shared_ptr<template_slot*> self = alive.lock();
               if (!self || !parent.get()) return;
               (*self)->clear();
               (*self)->made_ = engine::instantiate(in_template.path, parent.get());
               // Reads the object back through the ref, so the hook is skipped when instantiating
               // gave nothing.
               if (engine::game_object* made = (*self)->made_.get(); made && after) after(*made);
             },
             nullptr, nullptr) == 1;
}

void template_slot::clear() {
  engine::destroy(made_.get());
  made_ = nullptr;
}

}  // namespace ns_factory
