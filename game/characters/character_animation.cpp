/*
 * Shows, hides, places and triggers the animator of one figure. f_Init picks one of the two
 * controllers, f_SetAnimation works only while the object is active in the hierarchy, and
 * f_WorkKiss reads back from the animator whether a reaction state is running. Awake fills in just
 * the references the scene left empty.
 */
#include "game/characters/character_animation.h"

#include <string_view>

#include "engine/core/log.h"

void A_CharacterAnimation::Awake() {
  if (!ma_anim) ma_anim = GetComponent<engine::Animator>();
  if (!s_setParent.mt_trans) s_setParent.mt_trans = &gameObject();
}

void A_CharacterAnimation::f_Init(bool _activ) {
  gameObject().SetActive(true);
  if (ma_anim) {
    const auto& controller = ma_controller[_activ ? 0 : 1];
    // Giving the controller it already holds would restart its default state.
    if (ma_anim->controller() != controller) ma_anim->SetController(controller);
  }
  gameObject().SetActive(_activ);
}

void A_CharacterAnimation::f_SetAnimation(E_Animation _enum) {
  if (!gameObject().activeInHierarchy() || !ma_anim) return;
  const std::string_view name = AnimationName(_enum);
  if (name.empty()) {
    engine::LogWarning("A_CharacterAnimation '", gameObject().name(), "': no animation ",
                       static_cast<int>(_enum));
    return;
  }
  ma_anim->SetTrigger(name);
}

void A_CharacterAnimation::f_SetParent(int _id) {
  const S_SetParent& s = s_setParent;
  // Parents, positions and scales are separate lists, so the id must lie inside all of them: with
  // two positions and one scale, id 1 is refused.
  if (_id < 0 || _id >= s.count() || _id >= static_cast<int>(s.m_pos.size()) ||
      _id >= static_cast<int>(s.m_scale.size())) {
    engine::LogWarning("A_CharacterAnimation '", gameObject().name(), "': no placement ", _id, " (",
                       s.count(), " given)");
    return;
  }
  engine::GameObject* moved = s.mt_trans.get();
  if (!moved) return;
  engine::GameObject* parent = s.mt_parent[static_cast<size_t>(_id)].get();
  moved->transform().SetParent(parent ? &parent->transform() : nullptr, false);
  moved->transform().SetLocalPosition(s.m_pos[static_cast<size_t>(_id)]);
  const float k = s.m_scale[static_cast<size_t>(_id)];
  moved->transform().SetLocalScale({k, k, 1});
}

bool A_CharacterAnimation::f_WorkKiss() const {
  // Outside the five named states a visible figure answers true. Inside one the animator's
  // transition decides, so Happy at full play gives false and Happy in a transition gives true.
  if (!ma_anim || ma_anim->controller() == nullptr || ma_anim->controller() == ma_controller[1]) return false;
  for (std::string_view state : {"Kissing", "Waving", "Happy", "Wondering", "Wearing"}) {
    if (ma_anim->IsInState(state)) return ma_anim->IsInTransition();
  }
  return true;
}
