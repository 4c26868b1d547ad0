/*
 * Builds two scrolling pages: one to choose a chapter or the movie, and one to choose an episode
 * within a chapter. The buttons, header and notes are still timelines whose frames are states,
 * such as locked or open, rather than moments. Whoever shows a page picks the frame of each named
 * clip, and motions within a state must therefore run on a clock other than the frames.
 * `chapterPicture` is shared, so a chapter looks alike on its button and above its episodes.
 */
#include "content/timelines/common/effects.hpp"
#include "content/timelines/common/motions.hpp"
#include "content/timelines/common/names.hpp"
#include "content/timelines/common/palette.hpp"
#include "content/timelines/common/widgets.hpp"
#include "content/timelines/menu/furniture.hpp"
#include "content/timelines/menu/pages.hpp"

namespace rumika::timelines {
namespace {

constexpr Rect episodeArea = Rect::centred(488, 100);
constexpr Point secondLine{-6, 23};
constexpr Colour silhouette = Colour::hex(0x14101c);

/// The chapter's opponent on its home ground, over the chapter's name; `locked` leaves a silhouette.
Timeline chapterPicture(int chapter, Rect area, bool locked) {
  // Offsets and scales are measured for an area 344 high. A chapter button gets a factor of 1, and
  // the header, 430 high, gets 1.25.
  const float size = area.height / 344;
  Timeline t;
  const Layer& window = addWindow(t, area);
  addHomeGround(t, chapter, area.height).in(window).tinted(locked ? Colour::hex(0x70749a) : palette::white);
  t.picture("common/effects/shadow").in(window).at(0, 78 * size).scaled(size);
  Layer& figure = t.picture(figureOf(chapter)).in(window).at(0, 80 * size).scaled(0.59F * size).with(breathe);
  addDusk(t, {area.x, 40 * size, area.width, 132 * size}).in(window);
  Layer& name = t.picture("menu/chapters/" + std::to_string(chapter)).at(0, 118 * size).scaled(size);
  if (locked) {
    figure.tinted(silhouette);
    name.faded(0.6F);
    // The lock ignores `size`, which is 1 for the chapter buttons, the callers that ask for a
    // locked picture. The phase, 30 ticks more for each chapter, keeps the locks from swinging in
    // unison.
    t.picture("common/icons/lock").at(0, -30).scaled(1.2F).sway(Channel::turn, -4, 4, 150, 30 * chapter);
  }
  addFrame(t, area);
  return t;
}

/// Locked on frame 1, and open on frame `chapter` + 2.
Timeline chapterButton(int chapter) {
  constexpr Rect area = Rect::centred(200, 344);
  // The frames are numbered as in `chapterHeader`: chapter 1 opens on frame 3, and the last
  // chapter on the final frame. Frame 2 holds no picture.
  Timeline t = Timeline::still(chapterCount + 2).sinkWhenHeld();
  t.clip(chapterPicture(chapter, area, true)).onFrame(1);
  t.clip(chapterPicture(chapter, area, false)).onFrame(chapter + 2);
  t.touchArea(area);
  return t;
}

// Frame 1 is locked and frame 2 is on offer. The dark fill belongs to both, and the offered group
// covers it with its own; the frame and the touch area are shared as well.
Timeline movieButton() {
  constexpr Rect area = Rect::centred(412, 80);
  Timeline t = Timeline::still(2).sinkWhenHeld();
  const Layer& window = addWindow(t, area);
  t.fill(area, palette::night).in(window);
  const Layer& offered = t.group().in(window).onFrame(2);
  t.fill(area, palette::lacquer).in(offered);
  addPaintedRays(t, palette::gold, 1500).in(offered).scaled(1.2F).faded(0.6F);
  t.picture("ramow/sprite/glad").in(offered).at(140, 32).scaled(0.62F).with(bob(3));
  t.picture("common/icons/video").in(offered).at(-140, 0);
  t.picture("menu/words/movie").in(offered);
  const Layer& locked = t.group().onFrame(1);
  t.picture("common/icons/lock").in(locked).at(-160, 0).scaled(0.8F);
  t.picture("menu/words/movie").in(locked).at(-50, 0).faded(0.6F);
  // The number is spelled out in the text and is not worked out from the chapter and episode
  // counts.
  t.text("全16話をクリア\nCLEAR ALL 16", {18, palette::paper, Align::centre, 1.25F}).in(locked).at(112, -11);
  addFrame(t, area);
  t.touchArea(area);
  return t;
}

Timeline chapterHeader() {
  Timeline t = Timeline::still(chapterCount + 2);
  for (int chapter = 1; chapter <= chapterCount; ++chapter) {
    t.clip(chapterPicture(chapter, Rect::centred(330, 430), false)).onFrame(chapter + 2);
  }
  return t;
}

/// Frame 1 urges the player on, and frame 2 is the seal of a cleared episode.
Timeline clearMark() {
  Timeline t = Timeline::still(2);
  addHalo(t, episodeArea).onFrame(1);
  t.picture("common/effects/arrow").onFrame(1).at(190, 0).sway(Channel::x, -6, 6, 44);
  // The timeline stands still on frame 2, so the stamp runs from the moment the seal appears and
  // not by frames.
  const Layer& seal = t.group().onFrame(2).at(184, 10).turned(-8).with(stampIn(16, 6, Clock::entry));
  t.picture("common/icons/crown").in(seal).at(0, -29).scaled(0.62F);
  addSlip(t, Rect::centred(88, 36), palette::gold).in(seal);
  t.text("CLEAR", {21, Colour::hex(0x8c2024), Align::centre}).in(seal).at(0, -1);
  return t;
}

// Each frame states another condition beside the same lock. Only frame 1 needs a number, which the
// clip `c` supplies; its text sits 24 to the left to leave room for the digits.
Timeline lockNote() {
  constexpr TextStyle style{18, palette::paper, Align::centre};
  Timeline t = Timeline::still(4);
  t.picture("common/icons/lock").at(190, 0);
  const Layer& note = t.group().at(secondLine);
  t.text("必要レベル NEEDS LEVEL", style).in(note).onFrame(1).at(-24, 0);
  t.clip("c", digits(2)).in(note).onFrame(1).at(116, 0).scaled(0.76F).tinted(palette::gold);
  t.text("第3話に勝つ WIN EPISODE 3", style).in(note).onFrame(2);
  t.text("前の話をクリア CLEAR PREVIOUS", style).in(note).onFrame(3);
  t.text("最後の決戦に勝つ WIN THE FINALE", style).in(note).onFrame(4).scaled(0.94F, 1);
  return t;
}

// Frame 1 is locked and frame 2 is open. They share the second line, which holds the lock note on
// the one and `role` on the other. `clearmark` shows only on the open frame, where its own frame
// tells an episode still to be won from a cleared one.
Timeline episodeButton(std::string_view role) {
  Timeline t = Timeline::still(2).sinkWhenHeld();
  const Layer& window = addWindow(t, episodeArea);
  t.fill(episodeArea, Colour::hex(0x3a3c54)).in(window).onFrame(1);
  t.fill(episodeArea, Colour::hex(0xa82824)).in(window).onFrame(2);
  t.picture("common/effects/cloud").in(window).at(-120, 38).faded(0.08F);
  t.picture("common/effects/cloud").in(window).at(170, -26).faded(0.08F);
  addFrame(t, episodeArea);
  const Layer& writing = t.group().fade({{1, 0.55}, {2, 1}});
  t.clip("naka", Timeline::pictureSet("menu/episodes")).in(writing).at(-194, 0);
  // The title's English line would be too small to read here, and is cut off.
  t.clip("title", Timeline::pictureSet("story/titles"))
      .in(writing)
      .at(secondLine.x, -8)
      .scaled(0.55F)
      .clippedTo({episodeArea.x, episodeArea.y, episodeArea.width, 54});
  t.text(role, {19, Colour::hex(0xffe49a), Align::centre, 1, true}).onFrame(2).at(secondLine);
  t.clip("LOCKdis", lockNote()).onFrame(1);
  t.clip("clearmark", clearMark()).onFrame(2);
  t.touchArea(episodeArea);
  return t;
}

}  // namespace

Timeline chapterSelectPage() {
  Timeline t = scrollPage("story");
  for (int chapter = 1; chapter <= chapterCount; ++chapter) {
    t.clip('s' + std::to_string(chapter) + "btn", chapterButton(chapter))
        .at(-50 + 212 * chapter, 280)
        .with(arriving(chapter - 1));
  }
  // The loop names its buttons `s1btn`, `s2btn` and so on, so this name stays unique only while
  // `chapterCount` is below 5.
  t.clip("s5btn", movieButton()).at(480, 503);
  return t;
}

Timeline chapterPage() {
  constexpr std::string_view roles[episodesPerChapter]{"出会い ENCOUNTER", "再戦 REMATCH", "決戦 SHOWDOWN",
                                                       "結末 EPILOGUE"};
  Timeline t = scrollPage("episodes");
  t.clip("s1btn", chapterHeader()).at(227, 326);
  // Buttons 100 high stand 110 apart, which leaves gaps of 10. The four roles listed fill the
  // column from 111 to 541, level with the top and bottom of the header beside it.
  for (int index = 0; index < episodesPerChapter; ++index) {
    t.clip(numbered("story", index), episodeButton(roles[index]))
        .at(652, 161 + 110 * index)
        .with(arriving(index));
  }
  return t;
}

}  // namespace rumika::timelines
