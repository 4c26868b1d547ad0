/*
 * Starts a table on headless services and checks what startup leaves behind: the text in storage,
 * the progress read from a save, the advert shown and the phone kept awake. The last test sends
 * keys to the running program.
 */
#include <gmock/gmock.h>

#include "tools/play/table.hpp"

namespace rumika {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(Startup, ANewInstallWritesOnlyTheStartedMark) {
  Table game;
  // The whole text is compared, so a new field written at startup fails here.
  EXPECT_EQ(game.platform.storage.text, "savedflag = 1\n");
  EXPECT_EQ(static_cast<ProgressRecord&>(game.root), ProgressRecord{});
  EXPECT_TRUE(game.platform.phone.awake);
  EXPECT_THAT(game.platform.bannerAds.shown, ElementsAre(AdKind::banner));
  EXPECT_FALSE(game.platform.webView.onScreen);
}

TEST(Startup, GoesOnWithoutTheBannerService) {
  Table game({.save = saveWith("ruaLV = 7"), .language = "en", .bannerService = false});
  EXPECT_THAT(game.platform.bannerAds.loads, IsEmpty());
  EXPECT_EQ(game.root.ruaLV, 7);
  EXPECT_FALSE(game.root.japanmode);

  game.press(game.root.qvpush);
  EXPECT_THAT(game.platform.phone.links, ElementsAre(testing::EndsWith("/app.html")));
}

TEST(Startup, OnlyTheBackKeyQuits) {
  Table game;  // NOLINT(*-const-correctness): the keys change it.
  // The other key goes first, while the program has not yet quit and a wrong reaction would show.
  game.platform.phone.onKeyDown(Key::other);
  EXPECT_FALSE(game.platform.phone.hasQuit);
  game.platform.phone.onKeyDown(Key::back);
  EXPECT_TRUE(game.platform.phone.hasQuit);
}

}  // namespace
}  // namespace rumika
