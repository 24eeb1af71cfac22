/*
 * Builds a demonstration scene from SVG texts held in the code: a backdrop, a ring of twelve
 * spinning stars and hearts, a large star behind a mask and a line of text. Add sets up each drawn
 * sprite. All of them lie at z 0, so the sorting order sets the layers: -100 for the backdrop, 0
 * to 11 for the ring, 20 for the large star and 50 for the text.
 */
#include "app/showcase_scene.h"

#include <cmath>
#include <string>

#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_mask.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/text_mesh.h"

using namespace engine;

namespace {

// Filled with white so that each object can give the shape its own colour through the tint passed
// to Add.
const char* kStar =
    R"svg(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 40 40" width="40" height="40">
  <path d="M20 3 L25 15 L38 15.5 L28 24 L31.5 37 L20 29.5 L8.5 37 L12 24 L2 15.5 L15 15 Z"
        fill="#ffffff" stroke="#5a3a4a" stroke-width="1.5" stroke-linejoin="round"/>
  <circle cx="16" cy="15" r="2.5" fill="#ffffff" opacity="0.8"/></svg>)svg";

const char* kHeart =
    R"svg(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 40 36" width="40" height="36">
  <path d="M20 33 C6 23 2 16 2 10.5 C2 5 6 2 11 2 C15 2 18 4.5 20 8 C22 4.5 25 2 29 2 C34 2 38 5 38 10.5
           C38 16 34 23 20 33 Z" fill="#ffffff" stroke="#5a3a4a" stroke-width="1.5" stroke-linejoin="round"/>
  </svg>)svg";

const char* kBackdrop =
    R"svg(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 400 200" width="400" height="200">
  <defs><linearGradient id="g" x1="0%" y1="0%" x2="0%" y2="100%">
    <stop offset="0%" stop-color="#fff4e6"/><stop offset="100%" stop-color="#ffe0ee"/></linearGradient></defs>
  <rect width="400" height="200" fill="url(#g)"/>
  <rect x="0" y="150" width="400" height="50" fill="#f6d3e3"/></svg>)svg";

const char* kDisc =
    R"svg(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 60 60" width="60" height="60">
  <circle cx="30" cy="30" r="29" fill="#ffffff"/></svg>)svg";

// Spins its object slowly so every frame differs a little.
class Spinner : public Component {
 public:
  explicit Spinner(float degreesPerSecond) : speed_(degreesPerSecond) {}
  // Scaling by the frame time keeps the speed independent of the frame rate: at 20 degrees per
  // second, a frame of 1/60 s turns the object by a third of a degree. A negative speed turns it
  // the other way.
  void Update() override { transform().RotateZ(speed_ * Time::deltaTime()); }

 private:
  float speed_;
};

// Returns the renderer so that the caller can go on to set a mask interaction or reach the object
// to add a Spinner.
SpriteRenderer& Add(Scene& scene, const char* name, const SpritePtr& sprite, Vec2 pos, float scale,
                    float angle, Color tint, int order) {
  GameObject& go = scene.CreateObject(name);
  go.transform().SetLocalPosition({pos.x, pos.y, 0});
  go.transform().SetLocalScale(scale);
  go.transform().SetLocalEulerAngles({0, 0, angle});
  auto& sr = go.AddComponent<SpriteRenderer>(sprite);
  sr.SetColor(tint);
  sr.SetSortingOrder(order);
  return sr;
}

}  // namespace

void BuildShowcaseScene(Scene& scene) {
  GameObject& camObj = scene.CreateObject("Main Camera");
  camObj.SetTag("MainCamera");
  camObj.transform().SetLocalPosition({0, 0, -10});
  camObj.AddComponent<Camera>().SetBackgroundColor(Color::FromHex("#fffaf5"));

  // Each shape is made once and its pointer shared: this star serves six places in the ring and
  // the large one in the middle.
  SpritePtr star = Sprite::FromSvg(kStar, "showcase/star");
  SpritePtr heart = Sprite::FromSvg(kHeart, "showcase/heart");
  Add(scene, "backdrop", Sprite::FromSvg(kBackdrop, "showcase/backdrop"), {0, 0}, 1.0f, 0, Color::White(),
      -100);

  const char* palette[] = {"#ff7eb6", "#ff9e7a", "#ffd65c", "#7fe0c0", "#7cc8ff", "#b69cff"};
  for (int i = 0; i < 12; ++i) {
    // The cast avoids integer division, which would give 0 for every i. Step 3 is a quarter turn,
    // so p is about (0, 0.7); the unequal factors 1.2 and 0.7 make the ring an ellipse.
    float a = static_cast<float>(i) / 12 * 6.2831853f;
    Vec2 p{std::cos(a) * 1.2f, std::sin(a) * 0.7f};
    // Even steps are stars and odd ones hearts, with scales cycling through 1.2, 1.6 and 2.0. Step
    // 4 is a star at scale 1.6, turned by 120 degrees, in the fifth colour, with order 4.
    auto& sr = Add(scene, "star", i % 2 ? heart : star, p, 1.2f + 0.4f * (i % 3), i * 30.0f,
                   Color::FromHex(palette[i % 6]), i);
    sr.gameObject().AddComponent<Spinner>(i % 2 ? 20.0f : -35.0f);
  }

  // A round window: the big star is seen only inside the disc mask, the hearts only outside it.
  GameObject& window = scene.CreateObject("window");
  window.AddComponent<SpriteMask>(Sprite::FromSvg(kDisc, "showcase/disc"));
  window.transform().SetLocalScale(1.3f);
  auto& inside = Add(scene, "inside", star, {0.1f, 0}, 4.0f, 15, Color::FromHex("#ffd65c"), 20);
  // This is the only renderer here that is given a mask interaction; the ring keeps the default.
  inside.SetMaskInteraction(MaskInteraction::VisibleInsideMask);
  inside.gameObject().AddComponent<Spinner>(25.0f);

  GameObject& title = scene.CreateObject("title");
  title.transform().SetLocalPosition({0, -0.86f, 0});
  auto& text = title.AddComponent<TextMesh>("<b>Salon</b> · Салон · サロン · <color=#ff7eb6>صالون</color>");
  // The title carries bold and colour tags, which are meant as formatting and not as text to show.
  text.SetRichText(true);
  text.SetFontSize(0.13f);
  text.SetColor(Color::FromHex("#5a3a4a"));
  text.SetAlignment(HAlign::Center);
  text.SetVerticalAnchor(VAlign::Middle);
  text.SetSortingOrder(50);
}
