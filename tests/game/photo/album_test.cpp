// The album stage on the real game scene, with photos laid in its data folder beforehand: the empty
// notice, deleting (closing the gap with the frame styles), cycling frame styles, the full album, the
// strip's scroll limit, sharing, a photo that does not decode, and the album after a restart.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>

#include "engine/render/image.h"
#include "game/photo/album_button.h"
#include "game/photo/album_centre_frame.h"
#include "game/photo/album_frame.h"
#include "game/photo/album_scroll_filter.h"
#include "game/photo/album_store.h"
#include "game/pickers/scroll.h"
#include "game/shell/stage_album.h"
#include "game/shell/ui.h"
#include "support/fake_zelk.h"
#include "support/flush_storage.h"
#include "support/log_capture.h"
#include "support/shell_game.h"
#include "support/temp_dir.h"

using namespace engine;

namespace {

const Rgba8 kColours[] = {{255, 126, 182, 255}, {127, 224, 192, 255}, {124, 200, 255, 255},
                          {255, 214, 92, 255},  {182, 156, 255, 255}, {255, 158, 122, 255},
                          {90, 58, 74, 255},    {255, 250, 245, 255}, {10, 20, 30, 255},
                          {200, 100, 50, 255},  {1, 2, 3, 255}};

class Game : public testing_support::ShellGame {
 public:
  explicit Game(const std::filesystem::path& data) : ShellGame(data) {}

  void OpenAlbum() {
    ASSERT_TRUE(Until([&] { return Settled(0); }, 10));
    Seconds(0.5);  // the start stage's buttons pop in
    Tap("Button_galary");
    ASSERT_TRUE(Until([&] { return Settled(1); }, 10));
  }
  C_MG_Albom& album() { return *C_MG_Albom::mc_this; }
  C_FrameAlbom& Thumb(int slot) { return *album().c_frame.at(slot); }
  C_FrameCentr& Centre() { return *album().c_frameCentr; }
  void Press(const char* button) { Tap(std::string("Stage_Album/Content/") + button); }
  // The style sprite the large view shows, as an index into the styles (-1: none of them).
  int CentreStyle() {
    const auto& styles = album().ms_srFrame;
    for (size_t i = 0; i < styles.size(); ++i)
      if (Centre().ms_srFrame->sprite() == styles[i]) return static_cast<int>(i);
    return -1;
  }
};

class Album : public ::testing::Test {
 protected:
  std::filesystem::path Data() const { return dir / "data"; }
  std::filesystem::path File(int slot) const { return Data() / AlbumStore::f_Name(slot); }
  // Photo `slot` as a small picture of one colour, written before the game starts.
  void Lay(int slot, int colour) {
    std::filesystem::create_directories(Data());
    ASSERT_TRUE(SavePng(Image(6, 8, kColours[colour]), File(slot)));
  }
  void LayMany(int count) {
    for (int i = 0; i < count; ++i) Lay(i, i);
  }
  // The colour of the photo now in `slot`; nullopt when the slot is empty or unreadable.
  std::optional<Rgba8> ColourIn(int slot) {
    testing_support::FlushStorage();
    std::optional<Image> img = LoadPng(File(slot));
    if (!img) return std::nullopt;
    return img->At(0, 0);
  }
  std::unique_ptr<Game> Run() { return std::make_unique<Game>(Data()); }

  testing_support::TempDir dir;
  testing_support::FakeZelk zelk;
};

TEST_F(Album, AnEmptyAlbumShowsOnlyTheNoticeAndTheHomeButton) {
  auto game = Run();
  Game& g = *game;
  g.OpenAlbum();
  EXPECT_TRUE(g.album().mg_obj[1]->activeSelf());
  EXPECT_FALSE(g.album().mg_obj[0]->activeSelf());
  for (C_ButtonAlbom* b : g.album().c_buttonAlbom) EXPECT_FALSE(b->gameObject().activeInHierarchy());
  EXPECT_TRUE(C_UI::mc_this->c_buttons.at(6)->gameObject().activeSelf());
  // Actions on the empty selected slot do nothing (no file appears, no share copy).
  g.album().f_ReactClik(1);
  g.album().f_ReactClik(2);
  g.album().f_ReactClik(0);
  testing_support::FlushStorage();
  EXPECT_FALSE(std::filesystem::exists(dir / "Shared"));
  EXPECT_FALSE(std::filesystem::exists(Data() / "Image_0.jpg"));
}

TEST_F(Album, DeletingClosesTheGapWithTheStylesAndSelectsTheNeighbour) {
  LayMany(3);
  auto game = Run();
  Game& g = *game;
  AlbumStore::f_SetStyle(0, 1);
  AlbumStore::f_SetStyle(1, 2);
  AlbumStore::f_SetStyle(2, 4);
  g.OpenAlbum();
  EXPECT_EQ(g.album().m_indexImage, 0);
  EXPECT_EQ(g.CentreStyle(), 1);

  // The middle one: the third moves into slot 1 with its style and is shown large.
  g.Tap("Stage_Album/Content/Scroll/Content/Row/Thumb_1");
  ASSERT_EQ(g.album().m_indexImage, 1);
  g.Press("AlbumDelete");
  EXPECT_EQ(ColourIn(0), kColours[0]);
  EXPECT_EQ(ColourIn(1), kColours[2]);
  EXPECT_FALSE(ColourIn(2).has_value());
  EXPECT_EQ(AlbumStore::f_Style(1), 4);
  EXPECT_EQ(g.album().m_indexImage, 1);
  EXPECT_EQ(g.Centre().ms_sr->sprite(), g.Thumb(1).f_Picture());
  EXPECT_EQ(g.CentreStyle(), 4);
  EXPECT_FALSE(g.Thumb(2).gameObject().activeSelf());

  // The last one: the new last photo is selected, the deleted one is no longer shown.
  g.Press("AlbumDelete");
  EXPECT_FALSE(ColourIn(1).has_value());
  EXPECT_EQ(g.album().m_indexImage, 0);
  EXPECT_EQ(g.Centre().ms_sr->sprite(), g.Thumb(0).f_Picture());
  EXPECT_EQ(g.CentreStyle(), 1);

  // The only one: the notice takes over; no button is left to act on an empty slot.
  g.Press("AlbumDelete");
  EXPECT_FALSE(ColourIn(0).has_value());
  EXPECT_TRUE(g.album().mg_obj[1]->activeSelf());
  EXPECT_FALSE(g.album().mg_obj[0]->activeSelf());
  EXPECT_FALSE(g.Centre().f_Shown());
  EXPECT_TRUE(g.TouchOn());
}

TEST_F(Album, TheFrameStyleCyclesAndWrapsToTheFirst) {
  LayMany(2);
  auto game = Run();
  Game& g = *game;
  const int last = 5;
  AlbumStore::f_SetStyle(1, last - 1);
  g.OpenAlbum();
  ASSERT_EQ(g.album().ms_srFrame.size(), static_cast<size_t>(last + 1));
  g.Tap("Stage_Album/Content/Scroll/Content/Row/Thumb_1");
  for (int want : {last, 0, 1}) {
    g.Press("AlbumFrame");
    EXPECT_EQ(AlbumStore::f_Style(1), want);
    EXPECT_EQ(g.CentreStyle(), want);
    EXPECT_EQ(g.Thumb(1).ms_farme->sprite(), g.album().ms_srFrame[want]);
  }
  EXPECT_EQ(AlbumStore::f_Style(0), 0) << "the other photo keeps its style";
}

TEST_F(Album, AFullAlbumKeepsTheNextPhotoInSlotZeroWithSlotZerosStyle) {
  LayMany(AlbumStore::kSlots);
  auto game = Run();
  AlbumStore::f_SetStyle(0, 3);
  const std::vector<uint8_t> png = EncodePng(Image(6, 8, kColours[10]));
  EXPECT_EQ(AlbumStore::f_Save(png), 0);
  EXPECT_EQ(ColourIn(0), kColours[10]);
  EXPECT_EQ(AlbumStore::f_Style(0), 3);
  for (int i = 1; i < AlbumStore::kSlots; ++i) EXPECT_EQ(ColourIn(i), kColours[i]) << i;
  // With a gap, the first free slot is taken.
  AlbumStore::f_Delete(4);
  EXPECT_EQ(AlbumStore::f_Save(png), 9);
}

TEST_F(Album, TheStripScrollsOnlyPastFourThumbnails) {
  for (int count : {3, 6}) {
    SCOPED_TRACE(count);
    std::filesystem::remove_all(Data());
    LayMany(count);
    auto game = Run();
    Game& g = *game;
    g.OpenAlbum();
    auto& filter =
        *g.h.scene().Find("Stage_Album/Content/Scroll/Content/Row")->GetComponent<C_ScrollFilterAlbom>();
    const Vec2 borders = filter.f_Init();
    const float own = filter.transform().localPosition().x;
    EXPECT_EQ(borders.y, own);
    if (count == 3) {
      EXPECT_EQ(borders.x, 0);
    } else {
      EXPECT_NEAR(borders.x, -g.Thumb(2).transform().localPosition().x - own, 1e-5f);
      // Each thumbnail one gap past its neighbour, at its drawn width.
      const float drawn = 1.4f * C_FrameAlbom::kScale;
      EXPECT_NEAR(g.Thumb(1).transform().localPosition().x - g.Thumb(0).transform().localPosition().x,
                  drawn + filter.m_offset, 1e-5f);
    }
  }
}

TEST_F(Album, ShareCopiesThePhotoBesideTheDataFolderAndLeavesTheCopy) {
  LayMany(2);
  auto game = Run();
  Game& g = *game;
  g.OpenAlbum();
  g.Tap("Stage_Album/Content/Scroll/Content/Row/Thumb_1");
  g.Press("AlbumShare");
  g.Press("AlbumShare");
  testing_support::FlushStorage();
  std::optional<Image> copy = LoadPng(Data() / "Image_1.jpg");
  ASSERT_TRUE(copy.has_value()) << "the share copy holds PNG bytes";
  EXPECT_EQ(copy->At(0, 0), kColours[1]);
  EXPECT_TRUE(std::filesystem::exists(dir / "Shared" / "salon-Image_1.png"));
  EXPECT_TRUE(std::filesystem::exists(dir / "Shared" / "salon-Image_1-2.png")) << "an earlier share is kept";
  EXPECT_TRUE(g.TouchOn());
}

TEST_F(Album, APhotoThatCannotBeShownIsSkippedAndLeftInPlace) {
  struct Case {
    const char* what;
    std::function<void(const std::filesystem::path&)> lay;
  };
  const Case cases[] = {
      {"not a picture",
       [](const std::filesystem::path& f) { std::ofstream(f, std::ios::trunc) << "not a picture"; }},
      {"64 GB of nothing",
       [](const std::filesystem::path& f) { std::filesystem::resize_file(f, std::uintmax_t{64} << 30); }},
      {"wider than any photo",
       [](const std::filesystem::path& f) { ASSERT_TRUE(SavePng(Image(2100, 4), f)); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove_all(Data());
    LayMany(3);
    c.lay(File(1));
    const std::uintmax_t size = std::filesystem::file_size(File(1));
    testing_support::LogCapture log;
    auto game = Run();
    Game& g = *game;
    g.OpenAlbum();
    EXPECT_GE(log.Count("Image_1"), 1);
    EXPECT_TRUE(g.Thumb(0).gameObject().activeSelf());
    EXPECT_FALSE(g.Thumb(1).gameObject().activeSelf());
    EXPECT_TRUE(g.Thumb(2).gameObject().activeSelf());
    // Neither shared nor deleted while it cannot be shown.
    g.album().m_indexImage = 1;
    g.album().f_ReactClik(2);
    g.album().f_ReactClik(1);
    testing_support::FlushStorage();
    EXPECT_EQ(std::filesystem::file_size(File(1)), size);
    EXPECT_FALSE(std::filesystem::exists(Data() / "Image_1.jpg"));
    EXPECT_TRUE(C_UI::mc_this->c_buttons.at(6)->gameObject().activeSelf()) << "the way home is there";
  }
}

TEST_F(Album, ASlotTakenByAFolderPassesThePhotoToTheNextFreeSlot) {
  LayMany(3);
  std::filesystem::create_directory(File(3));
  auto game = Run();
  const std::vector<uint8_t> png = EncodePng(Image(6, 8, kColours[10]));
  testing_support::LogCapture log;
  EXPECT_EQ(AlbumStore::f_Save(png), 4);
  EXPECT_EQ(ColourIn(4), kColours[10]);
  EXPECT_GE(log.Count("Image_3"), 1);
  // When no slot can hold it, the photo is said not to be kept.
  for (int slot = 0; slot < AlbumStore::kSlots; ++slot) {
    std::filesystem::remove(File(slot));
    std::filesystem::create_directory(File(slot));
  }
  EXPECT_EQ(AlbumStore::f_Save(png), -1);
  EXPECT_GE(log.Count("not kept"), 1);
}

TEST_F(Album, KeptPhotosAndTheirStylesAreThereAfterARestart) {
  {
    auto game = Run();
    Game& g = *game;
    ASSERT_TRUE(g.Until([&] { return g.Settled(0); }, 10));
    g.album().f_Save(EncodePng(Image(6, 8, kColours[0])));
    g.album().f_Save(EncodePng(Image(6, 8, kColours[1])));
    AlbumStore::f_SetStyle(1, 2);
  }
  auto game = Run();
  Game& g = *game;
  g.OpenAlbum();
  EXPECT_TRUE(g.Thumb(0).gameObject().activeSelf());
  EXPECT_TRUE(g.Thumb(1).gameObject().activeSelf());
  EXPECT_FALSE(g.Thumb(2).gameObject().activeSelf());
  EXPECT_EQ(g.Thumb(1).ms_farme->sprite(), g.album().ms_srFrame[2]);
  EXPECT_EQ(ColourIn(1), kColours[1]);
}

}  // namespace
