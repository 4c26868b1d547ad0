#include "content/timelines/common/motions.hpp"
#include "content/timelines/common/palette.hpp"
#include "content/timelines/common/widgets.hpp"
#include "content/timelines/menu/furniture.hpp"
#include "content/timelines/menu/pages.hpp"

namespace rumika::timelines {
namespace {

constexpr Rect episodeArea = Rect::centred(488, 100);
constexpr Colour silhouette = Colour::hex(0x14101c);

/// The chapter's opponent on its home ground, over the chapter's name; `locked` leaves a silhouette.
Timeline chapterPicture(int chapter, Rect area, bool locked) {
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
    t.picture("common/icons/lock").at(0, -30).scaled(1.2F).sway(Channel::turn, -4, 4, 150, 30 * chapter);
  }
  addFrame(t, area);
  return t;
}

/// Locked on frame 1, and open on frame `chapter` + 2.
Timeline chapterButton(int chapter) {
  constexpr Rect area = Rect::centred(200, 344);
  Timeline t = Timeline::still(chapterCount + 2).sinkWhenHeld();
  t.clip(chapterPicture(chapter, area, true)).onFrame(1);
  t.clip(chapterPicture(chapter, area, false)).onFrame(chapter + 2);
  t.touchArea(area);
  return t;
}

Timeline movieButton() {
  constexpr Rect area = Rect::centred(412, 80);
  Timeline t = Timeline::still(2).sinkWhenHeld();
  const Layer& window = addWindow(t, area);
  t.fill(area, palette::night).in(window);
  const Layer& offered = t.group().in(window).onFrame(2);
  t.fill(area, palette::lacquer).in(offered);
  t.picture("common/effects/rays").in(offered).scaled(1.2F).tinted(palette::gold).faded(0.6F).spin(1500);
  t.picture(portraitOf(4, "sprite")).in(offered).at(140, 40).scaled(0.5F).with(bob(3));
  t.picture("common/icons/video").in(offered).at(-140, 0);
  t.picture("menu/words/movie").in(offered);
  const Layer& locked = t.group().onFrame(1);
  t.picture("common/icons/lock").in(locked).at(-160, 0).scaled(0.8F);
  t.picture("menu/words/movie").in(locked).at(-50, 0).faded(0.6F);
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
  t.text("ここから\nPLAY", {22, palette::paper, Align::centre, 1.15F, true}).onFrame(1).at(100, -13);
  t.picture("common/effects/arrow").onFrame(1).at(190, 0).sway(Channel::x, -6, 6, 44);
  const Layer& seal = t.group().onFrame(2).at(150, 0).turned(-6).with(stampIn(16, 6, Clock::entry));
  addSlip(t, Rect::centred(132, 52), palette::gold).in(seal);
  t.picture("common/icons/crown").in(seal).at(-58, -20).turned(-20).scaled(0.66F);
  t.text("CLEAR", {30, Colour::hex(0x8c2024), Align::centre}).in(seal).at(0, -1);
  return t;
}

Timeline lockNote() {
  constexpr TextStyle style{19, palette::paper, Align::left, 1.25F};
  Timeline t = Timeline::still(4);
  t.picture("common/icons/lock").at(-34, 0).scaled(0.8F);
  t.text("必要レベル\nLEVEL", style).onFrame(1).at(0, -12);
  t.clip("c", digits(2)).onFrame(1).at(140, 0).tinted(palette::gold);
  t.text("決戦に勝つ\nWIN EPISODE 3", style).onFrame(2).at(0, -12);
  t.text("前の話をクリア\nCLEAR PREVIOUS", style).onFrame(3).at(0, -12);
  t.text("最後の決戦に勝つ\nWIN THE FINALE", style).onFrame(4).at(0, -12);
  return t;
}

Timeline episodeButton() {
  Timeline t = Timeline::still(2).sinkWhenHeld();
  const Layer& window = addWindow(t, episodeArea);
  t.fill(episodeArea, Colour::hex(0x3a3c54)).in(window).onFrame(1);
  t.fill(episodeArea, Colour::hex(0xa82824)).in(window).onFrame(2);
  t.picture("common/effects/cloud").in(window).at(20, 34).faded(0.1F);
  t.picture("common/effects/cloud").in(window).at(190, -26).faded(0.1F);
  addFrame(t, episodeArea);
  t.clip("naka", Timeline::pictureSet("menu/episodes")).at(-190, 0).fade({{1, 0.55}, {2, 1}});
  t.clip("LOCKdis", lockNote()).onFrame(1).at(50, 0);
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
  t.clip("s5btn", movieButton()).at(480, 503);
  return t;
}

Timeline chapterPage() {
  Timeline t = scrollPage("episodes");
  t.clip("s1btn", chapterHeader()).at(227, 326);
  for (int index = 0; index < episodesPerChapter; ++index) {
    t.clip("story" + std::to_string(index + 1), episodeButton())
        .at(652, 161 + 110 * index)
        .with(arriving(index));
  }
  return t;
}

}  // namespace rumika::timelines
