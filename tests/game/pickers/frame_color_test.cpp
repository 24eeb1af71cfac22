// The colour frames: a pick reads the palette raster under the marker (nothing for a transparent or pure
// white pixel or off the palette); the makeup frames preview while the finger moves and apply and save
// only on a lift on the palette, and take no touch while they grow; the lens frame's pupil shapes; the
// spray palette's memory slots across a restart, the first showing's slot 0 and a stored colour that
// does not parse; the gradient swatches.
#include "colour_salon.h"
#include "engine/physics/layers.h"
#include "engine/physics/raycast.h"
#include "engine/platform/kv_store.h"
#include "engine/render/sprite.h"
#include "game/characters/character_eyes.h"
#include "game/characters/face_parts.h"
#include "game/instruments/spray_group.h"
#include "game/pickers/frame_color_make_up.h"
#include "game/pickers/frame_color_spray.h"
#include "game/pickers/frame_gradient.h"
#include "game/pickers/pupils_choice_frame.h"
#include "game/shell/player_prefs.h"
#include "support/headless.h"
#include "support/log_capture.h"

using namespace engine;
using namespace colour_test;

namespace {

constexpr int kPaletteLayer = 8;

std::optional<Color> PickAt(C_FrameColor& f, Vec2 at) {
  return f.f_PickAt({at.x, at.y, -0.5f});
}

C_FrameColorSparay& Palette(Game& g) {
  return *dynamic_cast<C_FrameColorSparay*>(
      dynamic_cast<C_SparayGroup*>(g.ctrl().s_gbi.at(3).a_buttonInstrument.at(0))->c_frame[0]);
}

}  // namespace

TEST(FrameColorPick, ReadsThePaletteRasterUnderTheMarker) {
  testing_support::Headless h(200, 100);
  // Four bands across a 0.4 x 0.1 palette: red, pure white, nothing, half-transparent blue.
  const std::string svg =
      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"40\" height=\"10\" viewBox=\"0 0 40 10\">"
      "<rect x=\"0\" y=\"0\" width=\"10\" height=\"10\" fill=\"#ff0000\"/>"
      "<rect x=\"10\" y=\"0\" width=\"10\" height=\"10\" fill=\"#ffffff\"/>"
      "<rect x=\"30\" y=\"0\" width=\"10\" height=\"10\" fill=\"#0000ff\" fill-opacity=\"0.5\"/></svg>";
  GameObject& pal = h.scene().CreateObject("Palette");
  pal.SetLayer(kPaletteLayer);
  auto& sr = pal.AddComponent<SpriteRenderer>(Sprite::FromSvg(svg, "test palette"));
  pal.AddComponent<MeshCollider3D>().SetMesh(Mesh3D::Quad({0.4f, 0.1f}));
  ASSERT_NE(sr.sprite(), nullptr);
  GameObject& frameObj = h.scene().CreateObject("Frame");
  auto& frame = frameObj.AddComponent<C_FrameColor>();
  frame.m_mask = LayerBit(kPaletteLayer);

  struct Case {
    float x;
    std::optional<Rgba8> colour;
  };
  const Case cases[] = {
      {-0.15f, Rgba8{255, 0, 0, 255}},  // red
      {-0.05f, std::nullopt},           // pure white
      {0.05f, std::nullopt},            // transparent
      {0.15f, Rgba8{0, 0, 255, 128}},   // half-transparent blue still counts
      {0.3f, std::nullopt},             // off the palette
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.x);
    const std::optional<Color> got = frame.f_PickAt({c.x, 0, -1});
    ASSERT_EQ(got.has_value(), c.colour.has_value());
    if (!got) continue;
    EXPECT_NEAR(got->r, c.colour->r / 255.0f, 0.01f);
    EXPECT_NEAR(got->b, c.colour->b / 255.0f, 0.01f);
    EXPECT_NEAR(got->a, c.colour->a / 255.0f, 0.01f);
  }
  // A palette outside the frame's layers is not seen.
  frame.m_mask = LayerBit(kPaletteLayer + 1);
  EXPECT_FALSE(frame.f_PickAt({-0.15f, 0, -1}));
}

TEST_F(ColourSalon, MakeupPreviewsWhileDraggingAndOnlyALiftOnThePaletteAppliesAndSaves) {
  using Part = std::function<Color(C_Character&)>;
  struct Case {
    const char* frame;
    int button;
    Part part;
    std::function<Color(const S_UsedCharacterInfo&)> saved;
  };
  const Case cases[] = {
      {"Frame_lipstick", 0, [](C_Character& c) { return c.c_lips->ms_lips.at(0)->color(); },
       [](const S_UsedCharacterInfo& f) { return f.m_colorLipstick; }},
      {"Frame_bruchCheeks", 1, [](C_Character& c) { return c.c_cheek->ms_cheek->color(); },
       [](const S_UsedCharacterInfo& f) { return f.m_colorBruchCheeks; }},
      {"Frame_brow", 3, [](C_Character& c) { return c.c_brow->ms_brow_0->color(); },
       [](const S_UsedCharacterInfo& f) { return f.m_colorBrow; }},
      {"Frame_brushEylids", 4, [](C_Character& c) { return c.c_eylids->ms_eylids_0->color(); },
       [](const S_UsedCharacterInfo& f) { return f.m_colorBrushEylids; }},
      {"Frame_lenses", 5, [](C_Character& c) { return c.c_headAndPupil->c_pupil[0]->ms_bg->color(); },
       [](const S_UsedCharacterInfo& f) { return f.m_colorPupil; }},
  };
  std::vector<Color> applied;
  {
    auto game = Run();
    Game& g = *game;
    g.EnterSalon();
    g.GoTo(4);
    for (const Case& c : cases) {
      SCOPED_TRACE(c.frame);
      const std::string path = Game::Station(4) + "/" + c.frame;
      g.Tap(Game::Button(4, c.button));
      g.Seconds(0.5);
      ASSERT_TRUE(g.Shown(path));
      auto& frame = *g.h.scene().Find(path)->GetComponent<C_FrameColorMakeUp>();
      const Vec2 palette = g.World(path + "/Palette");
      // The dots of the makeup palettes: first row, first and second dot.
      const Vec2 a = palette + Vec2(-0.256f, 0.133f), b = palette + Vec2(-0.128f, 0.133f);
      const std::optional<Color> colourA = PickAt(frame, a), colourB = PickAt(frame, b);
      ASSERT_TRUE(colourA && colourB);
      const Color before = c.saved(*File());

      // Dragged from a dot off the frame: the preview stays, nothing is saved, the frame stays open.
      g.Stroke({a, a + Vec2(0.02f, 0), palette + Vec2(1.2f, 0.0f)});
      g.Seconds(0.4);
      EXPECT_TRUE(SameColor(c.part(g.client()), *colourA));
      EXPECT_TRUE(SameColor(c.saved(*File()), before));
      EXPECT_TRUE(g.Shown(path));

      // Lifted on a dot: applied, saved, the frame closes with its button.
      g.Stroke({a, b});
      g.Seconds(0.5);
      EXPECT_TRUE(SameColor(c.part(g.client()), *colourB));
      EXPECT_TRUE(SameColor(c.saved(*File()), *colourB));
      EXPECT_FALSE(g.Shown(path));
      EXPECT_FALSE(g.ctrl().s_gbi[4].a_buttonInstrument[c.button]->m_used);
      applied.push_back(*colourB);
    }
    // A pupil shape: in her eyes and her file at once, the lens frame stays open.
    g.Tap(Game::Button(4, 5));
    g.Seconds(0.5);
    const std::string lens = Game::Station(4) + "/Frame_lenses";
    g.Tap(lens + "/Pupil_2");
    g.Seconds(0.3);
    EXPECT_TRUE(g.Shown(lens));
    EXPECT_EQ(File()->m_idPupil, 2);
    EXPECT_EQ(g.client().c_headAndPupil->c_pupil[0]->ms_pupil->sprite(), g.client().ms_pupilSprite.at(2));
  }
  // After a restart her face shows every colour and the pupil shape, and the lens frame marks the shape.
  auto game = Run();
  Game& g = *game;
  g.EnterSalon();
  for (size_t i = 0; i < std::size(cases); ++i)
    EXPECT_TRUE(SameColor(cases[i].part(g.client()), applied[i])) << cases[i].frame;
  EXPECT_EQ(g.client().c_headAndPupil->c_pupil[0]->ms_pupil->sprite(), g.client().ms_pupilSprite.at(2));
  g.GoTo(4);
  g.Tap(Game::Button(4, 5));
  g.Seconds(0.5);
  auto* frame = g.h.scene().Find(Game::Station(4) + "/Frame_lenses")->GetComponent<C_FrameColorPupils>();
  EXPECT_EQ(frame->c_pupils.at(2)->mt_circle->parent(), &frame->c_pupils.at(2)->transform());
  EXPECT_TRUE(SameColor(frame->c_pupils.at(0)->ms_bg->color(), applied[4]));
}

TEST_F(ColourSalon, AMakeupFrameTakesNoTouchWhileItGrowsButTheSprayFramesAppearAtOnce) {
  auto game = Run();
  Game& g = *game;
  g.EnterSalon();
  g.GoTo(4);
  auto& frame =
      *dynamic_cast<C_FrameColorMakeUp*>(g.ctrl().s_gbi.at(4).a_buttonInstrument.at(0)->c_frameColor);
  frame.f_Activ(true);
  EXPECT_FALSE(frame.mc_collider->enabled());
  g.Seconds(0.2);
  EXPECT_FALSE(frame.mc_collider->enabled());
  g.Seconds(0.1);
  EXPECT_TRUE(frame.mc_collider->enabled());
  EXPECT_NEAR(frame.transform().localScale().x, 1, 1e-4);
  frame.f_Activ(false);

  g.GoTo(3);
  C_FrameColorSparay& palette = Palette(g);
  palette.f_Activ(false);
  palette.f_Activ(true);
  EXPECT_TRUE(palette.gameObject().activeSelf());
  EXPECT_TRUE(palette.mc_collider->enabled());
}

TEST_F(ColourSalon, MemorySlotsKeepTheirColoursAcrossARestart) {
  Color natural, first, third;
  Vec2 firstAt, thirdAt;
  {
    auto game = Run();
    Game& g = *game;
    g.EnterSalon();
    natural = g.ctrl().f_GetColorStart();
    g.GoTo(3);
    g.Seconds(0.5);
    C_FrameColorSparay& p = Palette(g);
    KeyValueStore& kv = g.storage->prefs();
    // The first showing: slot 0 holds her natural colour and is chosen, saved as such.
    EXPECT_TRUE(p.m_usedColor[0]);
    EXPECT_EQ(p.m_usedColorId, 0);
    EXPECT_TRUE(SameColor(p.mc_buttonColor[0], natural));
    EXPECT_EQ(kv.GetString("Color_0"), C_PlayerPrefs::ColorToHex(natural));
    EXPECT_EQ(kv.GetInt("FirstFrame", -1), 1);
    for (int i = 1; i < C_FrameColorSparay::kSlots; ++i) EXPECT_FALSE(p.m_usedColor[i]) << i;

    const Vec2 palette = g.World(Game::Station(3) + "/Frame_spray/Palette");
    firstAt = palette + Vec2(-0.2f, 0.02f);
    g.Stroke({palette, firstAt});
    first = g.ctrl().mc_usedColorSpray;
    EXPECT_FALSE(SameColor(first, natural));
    EXPECT_TRUE(SameColor(p.mc_buttonColor[0], first));
    EXPECT_EQ(kv.GetInt("FirstFrame", -1), 0);

    // An empty slot: chosen, showing the spray colour, the spray unchanged; the next pick fills it.
    g.Tap(Game::Station(3) + "/Frame_spray/Slot_2");
    EXPECT_EQ(p.m_usedColorId, 2);
    EXPECT_TRUE(SameColor(g.ctrl().mc_usedColorSpray, first));
    thirdAt = palette + Vec2(0.2f, -0.05f);
    g.Stroke({palette, thirdAt});
    third = g.ctrl().mc_usedColorSpray;
    EXPECT_TRUE(SameColor(p.mc_buttonColor[2], third));
    EXPECT_FALSE(SameColor(third, first));
  }
  auto game = Run();
  Game& g = *game;
  g.EnterSalon();
  g.GoTo(3);
  g.Seconds(0.5);
  C_FrameColorSparay& p = Palette(g);
  // Stored as 8-bit text: equal to the byte.
  auto near = [](Color a, Color b) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) < 0.01f;
  };
  EXPECT_TRUE(near(p.mc_buttonColor[0], first));
  EXPECT_TRUE(near(p.mc_buttonColor[2], third));
  EXPECT_FALSE(p.m_usedColor[1]);
  EXPECT_NEAR(p.m_colorPos[2].x, thirdAt.x, 1e-4);
  // Spray back at her natural colour at the salon start; a filled slot loads its colour at once.
  EXPECT_TRUE(SameColor(g.ctrl().mc_usedColorSpray, natural));
  g.Tap(Game::Station(3) + "/Frame_spray/Slot_2");
  EXPECT_TRUE(near(g.ctrl().mc_usedColorSpray, third));
}

TEST_F(ColourSalon, AStoredSlotColourThatDoesNotParseReadsAsTransparentBlackAndStaysUsed) {
  auto game = Run();
  Game& g = *game;
  KeyValueStore& kv = g.storage->prefs();
  for (int i = 0; i < C_FrameColorSparay::kSlots; ++i) {
    kv.SetInt("UsedColor_" + std::to_string(i), 0);
    kv.SetString("Color_" + std::to_string(i), "FFFFFF");
  }
  kv.SetInt("FirstFrame", 0);
  kv.SetInt("UsedColor_1", 1);
  kv.SetString("Color_1", "12G45Z");
  kv.SetFloat("ColorPosX_1", 0.3f);
  testing_support::LogCapture log;
  g.EnterSalon();
  g.GoTo(3);
  C_FrameColorSparay& p = Palette(g);
  EXPECT_TRUE(p.m_usedColor[1]);
  EXPECT_TRUE(SameColor(p.mc_buttonColor[1], Color{0, 0, 0, 0}));
  EXPECT_EQ(p.m_colorPos[1], Vec2(0, 0));
  EXPECT_GE(log.Count("slot 1"), 1);
  // Nothing else is disturbed: slot 0 stays empty (the palette was used before).
  EXPECT_FALSE(p.m_usedColor[0]);
}

TEST_F(ColourSalon, AGradientSwatchLoadsTheGradientSprayOnce) {
  auto game = Run();
  Game& g = *game;
  g.EnterSalon();
  g.GoTo(3);
  g.Seconds(0.5);
  g.Tap(Game::Button(3, 0));
  g.Seconds(0.5);
  const std::string frame = Game::Station(3) + "/Frame_gradient";
  ASSERT_TRUE(g.Shown(frame));
  EXPECT_FALSE(g.Shown(Game::Station(3) + "/Frame_spray"));
  auto& swatches = *g.h.scene().Find(frame)->GetComponent<C_FrameGradient>();
  auto& can = *dynamic_cast<C_SprayGradient*>(swatches.c_spray);
  g.Tap(frame + "/Gradient_4");
  EXPECT_EQ(g.ctrl().mc_usedidGradient, 4);
  EXPECT_EQ(swatches.mt_trans->parent(), &swatches.c_button.at(3)->transform());
  EXPECT_EQ(can.ms_spriteRenderer->sprite(), can.ms_sprite.at(3));
  g.Seconds(0.5);
  // The same swatch again: no animation.
  g.Tap(frame + "/Gradient_4");
  EXPECT_FALSE(can.IsRoutineRunning("IEAnimationWork"));
}
