// Own-ad pictures downloaded from the devserver: a campaign icon becomes a texture and a sprite; a text
// that claims to be a picture, a missing file and a server that is down all give null.
#include <gtest/gtest.h>

#include <optional>

#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "framework/net/net_world.h"

using devserver::Fault;
using devserver::Route;

namespace {

TEST(NetImages, ACampaignIconBecomesATextureAndASprite) {
  net_test::NetWorld w;
  // The optional tells "not called yet" from "called with null". The wait below therefore ends on
  // a failed download too, and the null checks report it instead of a timeout.
  std::optional<std::shared_ptr<engine::Texture>> texture;
  std::optional<std::shared_ptr<engine::Sprite>> sprite;
  const std::string url = w.server().Url() + "/img/puppy_parade_icon.png";
  w.net().LoadTexture(url, [&](std::shared_ptr<engine::Texture> t) { texture = std::move(t); });
  w.net().LoadSprite(url, 128, {0.5f, 0}, [&](std::shared_ptr<engine::Sprite> s) { sprite = std::move(s); });
  ASSERT_TRUE(w.Pump([&] { return texture && sprite; }));
  ASSERT_NE(*texture, nullptr);
  EXPECT_EQ((*texture)->width(), 256);
  EXPECT_EQ((*texture)->height(), 256);
  ASSERT_NE(*sprite, nullptr);
  // The second argument of LoadSprite is pixels per unit: 256 pixels at 128 per unit make 2 units.
  EXPECT_FLOAT_EQ((*sprite)->size().x, 2.0f);
  EXPECT_FLOAT_EQ((*sprite)->pivot().y, 0.0f);
}

// A failure must still reach the callback, exactly once and with null, so that a caller waiting
// for the picture is not left hanging.
TEST(NetImages, AnythingButAPictureGivesNull) {
  struct Case {
    const char* label;
    const char* file;
    Fault fault;
    bool serverUp;
  };
  const Case cases[] = {
      {"text served as a picture", "star_garden_icon.png", Fault::NotAnImage, true},
      {"missing file", "no_such_game.png", Fault::None, true},
      {"server error", "star_garden_icon.png", Fault::Status500, true},
      {"server down", "star_garden_icon.png", Fault::None, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    net_test::NetWorldOptions options;
    options.startServer = c.serverUp;
    net_test::NetWorld w(options);
    w.server().SetFault(Route::Image, c.fault);
    // The texture is null from the start, so checking it proves nothing unless the callback has
    // run. The counter shows that it did.
    int calls = 0;
    std::shared_ptr<engine::Texture> texture = nullptr;
    w.net().LoadTexture(w.server().Url() + "/img/" + c.file, [&](std::shared_ptr<engine::Texture> t) {
      ++calls;
      texture = std::move(t);
    });
    ASSERT_TRUE(w.Pump([&] { return calls > 0; }));
    // Pumps a little longer after the first call so that a second one, for example from a repeated
    // attempt, would be counted.
    w.Settle(std::chrono::milliseconds(50));
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(texture, nullptr);
  }
}

}  // namespace
