// Builds a client's figure from her parts and her entry of data/clients.json: the salon figure
// (C_Character, seated body) or a start-stage figure (A_CharacterAnimation, standing body).
//
//   const json clients = *engine::Resources::ReadJson("data/clients.json");
//   S_FigureOptions o;
//   o.placements = {{chair, {0, 0.5f, 0}, 0.8f}, {frameRight, {0, -0.3f, 0}, 0.7f}};
//   o.lashStyles = LashStyleSprites(clients);
//   S_FigureBuild b = BuildCharacterFigure(scene, clients["clients"][2], o);
//   b.character->f_SetActiv(false, true);
//
// The figure's tree, under its root "Character_<id>" (which carries the figure, its Animator and a box
// collider): "Pose" (moved by the animations) holds the body ("body" or "body_stand") and "Head"; the head
// holds every face part at its place around the head pivot (named after the part, "_L"/"_R" for a pair),
// "Eyes/Open" (eye whites, "EyeL"/"EyeR" on the eye centres, each with its moving "Pupil" holding iris and
// pupil, and the lash styles "Lashes/Style_<n>"), "Eyes/Closed" (lids and closed lashes), and "Strands",
// the empty anchor for the hair, whose strands draw at the orders given in S_FigureBuild::m_strandOrder.
//
// A client entry with missing or malformed parts or fields draws with what it has; each gap is logged
// once, naming the client and the field. The build never fails.
#pragma once
#include <array>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/anim/animator_controller.h"
#include "engine/core/ref.h"
#include "engine/core/scene.h"
#include "game/characters/character.h"

enum class E_FigurePose { salon, stand };

struct S_FigurePlacement {
  engine::GameObject* parent = nullptr;  // null: the scene root
  engine::Vec3 pos{0, 0, 0};
  float scale = 1;
};

struct S_FigureOptions {
  E_FigurePose pose = E_FigurePose::salon;
  // Placement ids 0, 1, ...; the figure starts in placement 0 (at the scene root when there is none).
  std::vector<S_FigurePlacement> placements;
  std::string sortingLayer = "Default";
  int sortingOrder = 0;  // the back-most part; the others follow in steps of kFigureOrderStep
  // Resource path of the lash sprite of each eyelash style (see LashStyleSprites); a style without one,
  // and the client's own style, use her own lashes.
  std::vector<std::string> lashStyles;
  // Resource paths of the lens pupils 1, 2, ...; lens 0 is the client's own pupil.
  std::vector<std::string> lensSprites;
  // The animator controllers while shown and while hidden; null: the figure controllers of
  // data/figure_anim.json (FigureControllers).
  std::shared_ptr<const engine::AnimatorController> shown, hidden;
};

constexpr int kFigureOrderStep = 10;

struct S_FigureBuild {
  A_CharacterAnimation* figure = nullptr;  // never null
  C_Character* character = nullptr;        // the salon figure; null for a standing figure
  engine::Ref<engine::Transform> head;     // the head pivot
  engine::Ref<engine::Transform> strands;  // the hair's anchor under the head
  std::array<int, 2> m_strandOrder{0, 0};  // sorting order of strand depth 0 (front) and 1 (back)
};

S_FigureBuild BuildCharacterFigure(engine::Scene& scene, const nlohmann::json& client,
                                   const S_FigureOptions& options = {});

// The lash sprite of each eyelash style found in the roster: style n is drawn by the first client whose
// own style is n ("" for a style nobody has).
std::vector<std::string> LashStyleSprites(const nlohmann::json& clients);

// The figure controllers [0] shown and [1] hidden, read once from data/figure_anim.json. A missing or
// broken file gives a controller with one "Idle" state (logged), so the figure still stands.
const std::array<std::shared_ptr<const engine::AnimatorController>, 2>& FigureControllers();
