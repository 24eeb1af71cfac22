// C_IntendedOverlap: marks an overlap the layout check must accept because it is meant, such as a
// control over her face that works on the face. Put it on the control (or on a parent of several) with
// the names of the objects it may lie over (an object matches by its own name or a parent's), and say
// at that place why the overlap is intended.
//
//   C_IntendedOverlap::f_Allow(lipstickFrame, {kFaceName});   // the lipstick frame points at her lips
#pragma once
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"

class C_IntendedOverlap : public engine::Component {
 public:
  std::vector<std::string> ml_names;

  // Adds the names to the object's C_IntendedOverlap (made on first use).
  static void f_Allow(engine::GameObject& _object, std::initializer_list<const char*> _names) {
    auto* exempt = _object.GetComponent<C_IntendedOverlap>();
    if (!exempt) exempt = &_object.AddComponent<C_IntendedOverlap>();
    for (const char* n : _names) exempt->ml_names.emplace_back(n);
  }
};
