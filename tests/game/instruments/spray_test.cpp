// The colour station played through touches: arriving raises the plain can and its spray; the group
// switches to the gradient; each spray colours every strand it passes (plain colour or gradient) and
// rinses the foam there; the lift saves the hair; the hair on the head takes the colouring too and keeps
// it after a restart; a finger on the palette picks a colour without spraying.
#include "game/instruments/spray.h"

#include "../pickers/colour_salon.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "game/characters/hair_top.h"
#include "game/instruments/bubbles.h"
#include "game/instruments/spray_detect.h"
#include "game/instruments/spray_group.h"

using namespace engine;
using namespace colour_test;

namespace {

C_SparayGroup& Group(Game& g) {
  return *dynamic_cast<C_SparayGroup*>(g.ctrl().s_gbi.at(3).a_buttonInstrument.at(0));
}
bool Active(Game& g, int entry) {
  return g.ctrl().a_instrument.at(entry)->gameObject().activeSelf();
}
SpriteRenderer& HairBack(Game& g) {
  return *g.client().transform().Find("Pose/Head/hair_back")->gameObject().GetComponent<SpriteRenderer>();
}

const Color kBlue{0.2f, 0.4f, 1.0f, 1.0f};

}  // namespace

TEST_F(ColourSalon, EachSprayColoursTheStrandsItPassesRinsesTheFoamAndSavesOnLift) {
  struct Case {
    const char* name;
    bool gradient;
  };
  for (const Case& c : {Case{"plain", false}, Case{"gradient", true}}) {
    SCOPED_TRACE(c.name);
    auto game = Run();
    Game& g = *game;
    g.EnterSalon();
    // Foam on the hair first.
    g.Tap(Game::Button(0, 0));
    g.Seconds(0.5);
    g.Stroke(g.OverTheHair());
    ASSERT_GT(C_BubleController::mc_this->f_PlacedCount(), 0);

    g.GoTo(3);
    g.Seconds(0.5);
    C_SparayGroup& group = Group(g);
    EXPECT_EQ(g.ctrl().a_usedInstrumentButton, &group);
    EXPECT_TRUE(group.c_spray[0]->m_used);
    EXPECT_TRUE(Active(g, 11));
    EXPECT_FALSE(Active(g, 12));
    if (c.gradient) {
      g.Tap(Game::Button(3, 0));
      g.Seconds(0.5);
      EXPECT_TRUE(group.m_gradient);
      EXPECT_TRUE(group.c_spray[1]->m_used);
      EXPECT_FALSE(group.c_spray[0]->m_used);
      EXPECT_TRUE(Active(g, 12));
      EXPECT_FALSE(Active(g, 11));
      g.ctrl().mc_usedidGradient = 3;
    } else {
      g.ctrl().mc_usedColorSpray = kBlue;
    }
    g.Stroke(g.OverTheHair());
    g.Seconds(1.0);

    size_t coloured = 0;
    for (size_t i = 0; i < g.hair().f_StrandCount(); ++i) {
      const C_Hair& s = *g.hair().c_hair[i];
      coloured +=
          c.gradient ? s.m_idGardient == 3 : (s.m_idGardient == 0 && SameColor(s.mc_usedColor, kBlue));
    }
    EXPECT_EQ(coloured, g.hair().f_StrandCount());
    EXPECT_EQ(C_BubleController::mc_this->f_PlacedCount(), 0);
    EXPECT_EQ(File()->l_allHair, g.hair().f_GetRecords());
    // The spray stays chosen after the stroke.
    EXPECT_TRUE(Active(g, c.gradient ? 12 : 11));
  }
}

TEST_F(ColourSalon, TheHairOnTheHeadTakesTheSprayAndKeepsItAfterARestart) {
  {
    auto game = Run();
    Game& g = *game;
    g.EnterSalon();
    const Color natural = HairBack(g).color();
    g.GoTo(3);
    g.Seconds(0.5);
    g.ctrl().mc_usedColorSpray = kBlue;
    g.Stroke(g.OverTheHair());
    g.h.Step(2);
    EXPECT_TRUE(SameColor(HairBack(g).color(), kBlue));
    EXPECT_FALSE(SameColor(natural, kBlue));
  }
  {
    auto game = Run();
    Game& g = *game;
    g.EnterSalon();
    g.h.Step(2);
    EXPECT_TRUE(SameColor(HairBack(g).color(), kBlue));
    // Now a gradient all over: the top shows the gradient's own picture.
    g.GoTo(3);
    g.Seconds(0.5);
    g.Tap(Game::Button(3, 0));
    g.Seconds(0.5);
    g.ctrl().mc_usedidGradient = 2;
    g.Stroke(g.OverTheHair());
    g.h.Step(2);
    EXPECT_NE(HairBack(g).sprite()->name().find("#gradient2"), std::string::npos);
  }
  auto game = Run();
  Game& g = *game;
  g.EnterSalon();
  g.h.Step(2);
  EXPECT_NE(HairBack(g).sprite()->name().find("#gradient2"), std::string::npos);
}

TEST_F(ColourSalon, PickingOnThePaletteDoesNotSprayAndOnlyTheLastQuickChangeSoundsOff) {
  auto game = Run();
  Game& g = *game;
  g.EnterSalon();
  g.GoTo(3);
  g.Seconds(0.5);
  auto* detect = dynamic_cast<C_SprayDetect*>(g.ctrl().a_instrument.at(11));
  const Vec2 palette = g.World(Game::Station(3) + "/Frame_spray/Palette");
  Input::InjectTouch(0, TouchAction::Down, g.Screen(palette));
  g.h.Step(2);
  EXPECT_FALSE(detect->f_Following());
  for (int i = 1; i <= 6; ++i) {
    Input::InjectTouch(0, TouchAction::Move, g.Screen(palette + Vec2(0.04f * i, 0)));
    g.h.Step(1);
  }
  // Every change restarts the can's animation: it is still running after the drag, just once.
  C_Spray& can = *Group(g).c_spray[0];
  EXPECT_TRUE(can.IsRoutineRunning("IEAnimationWork"));
  Input::InjectTouch(0, TouchAction::Up, g.Screen(palette + Vec2(0.24f, 0)));
  g.Seconds(0.6);
  EXPECT_FALSE(can.IsRoutineRunning("IEAnimationWork"));
  EXPECT_TRUE(SameColor(can.ms_spriteRenderer->color(), g.ctrl().mc_usedColorSpray));
  EXPECT_FALSE(detect->f_Following());
}

// A can that rises holding what it held when the salon opened has nothing to show: no shake, no puff
// (the puff comes with the click). A changed gradient still does.
TEST_F(ColourSalon, EachCanRisesQuietlyWhenNothingChangedAndShowsOffAChange) {
  auto game = Run();
  Game& g = *game;
  g.EnterSalon();
  C_SparayGroup& group = Group(g);
  bool shook[2] = {false, false}, puffed[2] = {false, false};
  const auto watch = [&](double seconds) {
    for (int f = 0; f < static_cast<int>(seconds * 60); ++f) {
      g.h.Step();
      for (int i = 0; i < 2; ++i) {
        C_Spray& can = *group.c_spray[static_cast<size_t>(i)];
        shook[i] = shook[i] || (can.ma_anim && can.ma_anim->IsInState("Work"));
        puffed[i] = puffed[i] || can.mp_particle->gameObject().activeSelf();
      }
    }
  };
  g.Tap(Game::SalonTab(3));
  watch(1.2);  // the plain can rises on arrival
  g.Tap(Game::Button(3, 0));
  watch(1.0);  // the gradient can rises
  ASSERT_TRUE(group.c_spray[1]->m_used);
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(i == 0 ? "plain can" : "gradient can");
    EXPECT_FALSE(shook[i]);
    EXPECT_FALSE(puffed[i]);
  }

  g.ctrl().mc_usedidGradient = 2;
  group.c_spray[1]->f_SetNewColor();
  watch(0.6);
  EXPECT_TRUE(shook[1]);
  EXPECT_TRUE(puffed[1]);
}

// The two cans stand side by side on the group: the raised one, swelling and tilting as it hovers,
// never covers the other.
TEST_F(ColourSalon, TheRaisedCanNeverCoversTheOtherOne) {
  auto game = Run();
  Game& g = *game;
  g.EnterSalon();
  g.GoTo(3);
  C_SparayGroup& group = Group(g);
  const auto picture = [&](int i) -> SpriteRenderer& {
    return *group.c_spray[static_cast<size_t>(i)]
                ->transform()
                .Find("Picture")
                ->gameObject()
                .GetComponent<SpriteRenderer>();
  };
  for (int kind = 0; kind < 2; ++kind) {
    SCOPED_TRACE(kind == 0 ? "plain raised" : "gradient raised");
    if (kind == 1) g.Tap(Game::Button(3, 0));
    for (int f = 0; f < 180; ++f) {
      g.h.Step();
      ASSERT_FALSE(picture(0).bounds().Overlaps(picture(1).bounds())) << "frame " << f;
    }
  }
}
