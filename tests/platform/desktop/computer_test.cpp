/*
 * Runs the desktop services against an offscreen window and a temporary home folder. The tests
 * steer them through environment variables and files, then look at the reports, the saved
 * pictures, the clipboard and the language.
 */
#include "platform/desktop/computer.hpp"

#include <gmock/gmock.h>

#include <algorithm>
#include <fstream>

#include "platform/desktop/files.hpp"
#include "platform/desktop/page_files.hpp"
#include "platform/desktop/window.hpp"
#include "tests/support/temporary_folder.hpp"

namespace rumika {
namespace {

using std::filesystem::exists;

// Members are built in this order and destroyed in reverse, so the pages outlive the renderer and
// the renderer outlives the computer that refers to it.
struct ComputerTest : testing::Test {
  Window window{Window::Kind::offscreen};
  PageFiles pages{programFolder() / "art"};
  Renderer renderer{pages};
  Computer computer{renderer};
};

TEST_F(ComputerTest, EachShareIsANewPictureInThePicturesFolderOrElseTheDataFolder) {
  const TemporaryFolder home;
  for (const char* variable : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME"}) {
    setenv(variable, home.path().c_str(), 1);
  }
  std::vector<bool> reports;
  computer.onSavedInstead = [&](bool saved) { reports.push_back(saved); };
  const Bitmap capture = computer.capture({});
  EXPECT_EQ(std::pair(capture.width, capture.height), std::pair(960, 580));
  const std::array<std::uint8_t, 4> opaqueBlack{0, 0, 0, 255};
  for (std::size_t pixel = 0; pixel < capture.pixels.size(); pixel += 4) {
    ASSERT_TRUE(std::equal(opaqueBlack.begin(), opaqueBlack.end(), capture.pixels.begin() + pixel)) << pixel;
  }

  // A file in the folder's place makes the first share fail, which gives the one false report.
  std::ofstream(home / "rumika") << "a file where the data folder should be";
  computer.share("", capture);
  remove(home / "rumika");
  computer.share("", capture);
  create_directory(home / "私の 画像");
  // The path has a variable to expand, a space and letters beyond ASCII. Once it is found,
  // numbering starts at 1 again in that folder.
  std::ofstream(home / "user-dirs.dirs")
      << "XDG_MUSIC_DIR=\"$HOME/m\"\nXDG_PICTURES_DIR=\"$HOME/私の 画像\"\n";
  computer.share("", capture);
  computer.share("遊んだよ", capture);

  EXPECT_THAT(reports, testing::ElementsAre(false, true, true, true));
  for (const char* file : {"rumika/rumika-1.png", "私の 画像/rumika-1.png", "私の 画像/rumika-2.png"}) {
    EXPECT_TRUE(exists(home / file)) << file;
  }
  EXPECT_STREQ((Owned<char, SDL_free>(SDL_GetClipboardText()).get()), "遊んだよ");
}

TEST_F(ComputerTest, LanguageIsThatOfTheStrongestLocaleVariable) {
  setenv("LANG", "ja_JP.UTF-8", 1);
  // An empty variable counts as unset, so LANG decides. LC_ALL then outranks it, and the name is
  // cut at "_" or "@".
  setenv("LC_MESSAGES", "", 1);
  unsetenv("LC_ALL");
  EXPECT_EQ(computer.language(), "ja");
  setenv("LC_ALL", "de@euro", 1);
  EXPECT_EQ(computer.language(), "de");
}

}  // namespace
}  // namespace rumika
