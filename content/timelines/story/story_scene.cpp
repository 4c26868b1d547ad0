#include "content/timelines/story/story_scene.hpp"

#include <array>

#include "content/text/story/script.hpp"
#include "content/timelines/common/cast.hpp"
#include "content/timelines/common/effects.hpp"
#include "content/timelines/common/grounds.hpp"
#include "content/timelines/common/motions.hpp"
#include "content/timelines/common/names.hpp"
#include "content/timelines/common/palette.hpp"
#include "content/timelines/common/widgets.hpp"
#include "content/timelines/puppets/models.hpp"
#include "content/timelines/story/dialogue_box.hpp"
#include "content/timelines/story/scene_cards.hpp"

namespace rumika::timelines {
namespace {

constexpr Point heroineFeet{220, 410};
constexpr Point opponentFeet{684, 410};
constexpr float puppetScale = 1.2F;
constexpr Point bubblePlace{398, 502};
constexpr Point nextPlace{872, 538};
constexpr Point skipPlace{872, 466};
/// Far from the other two, so that no hasty tap ends the scene.
constexpr Point skipAllPlace{872, 44};

/// A press anywhere that no other control takes counts as NEXT.
Timeline nextButton() {
  Timeline t = button(ButtonCaption::next);
  t.touchArea({-nextPlace.x, -nextPlace.y, gameArea.width, gameArea.height});
  return t;
}

/// While a line is typed, a press anywhere but on NEXT finishes it.
Timeline skipPanel() {
  const Point corner = nextPlace + Point{buttonArea.x, buttonArea.y};
  Timeline t = Timeline::still(2);
  t.touchArea({0, 0, gameArea.width, corner.y}).onFrame(2);
  t.touchArea({0, corner.y, corner.x, gameArea.height - corner.y}).onFrame(2);
  t.clip("sbtn", button(ButtonCaption::skip, ButtonColour::jade)).at(skipPlace).onFrame(2);
  return t;
}

Timeline episodeCount() {
  Timeline faces = Timeline::still(texts::chapterCount);
  for (int chapter = 1; chapter <= texts::chapterCount; ++chapter) {
    faces.picture(portraitOf(chapter, "icon")).onFrame(chapter);
  }
  // The episode is counted modulo four, so the close of a chapter shows a 0, which is gilded for it.
  Timeline episode = Timeline::still(texts::episodesPerChapter);
  for (int figure = 0; figure < texts::episodesPerChapter; ++figure) {
    Layer& face = episode.picture(numbered("common/digits/", figure)).onFrame(figure + 1);
    if (figure == 0) face.tinted(palette::gold);
  }

  Timeline t;
  t.panel("common/panels/pill", {0, -23, 136, 46});
  t.clip("EPdis", faces).scaled(0.72F);
  t.clip("storycount10", digit()).at(56, 0).scaled(0.8F);
  t.fill({73, -2, 12, 4}, palette::paper);
  t.clip("storycount1", episode).at(102, 0).scaled(0.8F);
  return t;
}

Timeline blink() {
  Timeline hand(60);
  hand.picture("common/effects/pointer")
      .turned(180)
      .shiftY({{1, -18}, {22, 0, Ease::in}, {60, -18, Ease::out}})
      .fade({{1, 0.5}, {22, 1}, {60, 0.5}});
  Timeline t(2);
  t.clip("bb", hand).with(fadeIn(30, 12, Clock::entry));
  return t;
}

/// The origin is the top of the opponent's head. The fan leaves the heroine's pointing hand and turns over
/// once on its way.
Timeline paperFan() {
  constexpr int lands = paperFanLands;
  Timeline t(20);
  const Layer& thrown = t.group().with(fadeIn(1, 3, Clock::entry));
  t.picture("story/props/fan")
      .in(thrown)
      .at(-140, 10)
      .shift({{1, {-194, 122}}, {9, {-40, -50}, Ease::out}, {lands, {}, Ease::in}})
      .turn({{1, 90}, {9, 270}, {lands, 444, Ease::in}, {20, 426, Ease::out}})
      .with(fadeOut(34, 10, Clock::entry));
  t.picture("rumika/marks/impact")
      .from(lands)
      .with(popIn(1, 5, Clock::entry))
      .with(fadeOut(10, 8, Clock::entry));
  t.picture("story/props/smack")
      .from(lands)
      .at(140, -20)
      .turned(9)
      .with(popIn(1, 8, Clock::entry))
      .with(fadeOut(44, 10, Clock::entry));
  return t;
}

/// Whoever listens stands a little in the shade.
Motion litWhenSpeaking(const texts::Episode& episode, texts::Speaker speaker) {
  std::vector<ColourKeyframe> keys{{1, palette::white}};
  for (const texts::StoryPage& page : episode.pages) {
    const Colour light = page.speaker == speaker ? palette::white : Colour{0.9F, 0.88F, 0.92F};
    keys.push_back({keys.back().frame + 1, light});
  }
  keys.push_back({keys.back().frame + 1, palette::white});
  return [keys](Layer& layer) { layer.tint(keys); };
}

/// The tea waits beside the heroine all the way, and only steams in the first chapter.
void addDeliveryBox(Timeline& t, int chapter) {
  constexpr Point handle{84, 322};
  t.picture("common/effects/shadow").at(handle + Point{0, 78}).scaled(0.7F);
  t.picture("rumika/box").at(handle).scaled(0.9F);
  if (chapter > 1) return;
  t.picture("street/props/steam")
      .at(handle + Point{8, 14})
      .faded(0.7F)
      .sway(Channel::turn, -8, 8, 130)
      .sway(Channel::stretchY, 0.7F, 0.9F, 170);
}

/// The two that the lord of the gale has been playing with, on the stools of his roof.
void addSilentPlayers(Timeline& t) {
  t.picture("story/props/weathercock").at(414, 336).scaled(0.85F).sway(Channel::turn, -3, 3, 50);
  t.picture("story/props/flowerpot").at(544, 336).scaled(0.85F);
}

/// Built once, since all the scenes that copy a model share the timelines of its parts.
const Timeline& sharedHeroine() {
  static const Timeline model = heroineModel();
  return model;
}

const Timeline& sharedOpponent(int chapter) {
  static const std::array models{opponentModel(1), opponentModel(2), opponentModel(3), opponentModel(4)};
  return models.at(chapter - 1);
}

void addCast(Timeline& t, const texts::Episode& episode, int chapter) {
  const Layer& air = t.group().with(fadeIn(8, 20, Clock::entry));
  addHaze(t, air, chapter, heroineFeet + Point{0, -16});
  t.clip("SDteki", sharedOpponent(chapter))
      .at(opponentFeet)
      .scaled(puppetScale)
      .with(slideIn(1, {420, 0}, 22, Clock::entry))
      .with(litWhenSpeaking(episode, texts::Speaker::opponent));
  t.clip("SDrua", sharedHeroine())
      .at(heroineFeet)
      .scaled(puppetScale)
      .with(slideIn(1, {-360, 0}, 22, Clock::entry))
      .with(litWhenSpeaking(episode, texts::Speaker::heroine));

  // The empty span keeps the fan out of a scene in which no line calls for it.
  Layer& fan = t.clip("hit", paperFan()).at(opponentFeet + Point{0, -262}).during(1, 0);
  for (int line = 0; line < std::ssize(episode.pages); ++line) {
    if (episode.pages[line].gag == texts::Gag::paperFan) fan.onFrame(frameOfLine(line));
  }
}

void addCloseBackdrop(Timeline& t, int end) {
  const Layer& close = t.group().onFrame(end).with(fadeIn(1, 12, Clock::entry));
  t.fill(gameArea, palette::night).in(close).faded(0.55F);
  addRays(t, palette::gold, 1200).in(close).at(heroineFeet + Point{0, -150}).scaled(2.4F);
}

}  // namespace

std::string sceneLabel(int stage) {
  return 'p' + std::to_string(texts::chapterOf(stage)) + '_' + std::to_string(texts::episodeOf(stage));
}

Timeline storyScene(int stage) {
  const texts::Episode& episode = texts::storyTextTable().at(stage - 1);
  const int chapter = texts::chapterOf(stage);
  const bool closes = texts::closesChapter(stage);
  const int end = frameOfLine(static_cast<int>(episode.pages.size()));

  Timeline t = Timeline::still(closes ? end + 1 : end);
  t.label("endpoint", end);
  t.clip(ground(chapter));
  addDeliveryBox(t, chapter);
  if (chapter == texts::chapterCount) addSilentPlayers(t);
  if (closes) addCloseBackdrop(t, end);
  addCast(t, episode, chapter);

  t.clip(titleCard(stage)).onFrame(1);
  if (closes) t.clip("missionclear", chapterClear(chapter)).onFrame(end);
  t.clip("episodeCount", episodeCount()).at(46, 44);
  t.clip("NEXTbtn", nextButton()).at(nextPlace);
  t.clip("blink", blink()).at(nextPlace + Point{0, -30}).onFrame(1);

  t.clip("fuki", speechBubble(chapter)).at(bubblePlace);
  t.clip("snaka", dialogueBox()).at(bubblePlace);
  t.clip("skipbtn", skipPanel());
  t.clip("ALLSKIPbtn", button(ButtonCaption::skipAll, ButtonColour::back)).at(skipAllPlace);
  return t;
}

}  // namespace rumika::timelines
