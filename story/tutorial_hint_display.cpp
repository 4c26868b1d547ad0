/*
 * Runs the tutorial's pages over a battle that stays playable. The buttons turn the pages, while
 * the hand and the discard hint look at the battle again on each tick and show themselves only
 * when the player could do what they ask. The pages themselves hold no battle state; they read it,
 * and on one page change it, through the root.
 */
#include "story/tutorial_hint_display.hpp"

#include <algorithm>

#include "battleview/battle_control_panel.hpp"
#include "content/timelines/story/tutorial_overlay.hpp"
#include "content/timelines/story/tutorial_page.hpp"

namespace rumika {

using timelines::Gesture;

namespace {

struct Readiness {
  Gesture gesture;
  bool (*ready)(const GameRoot& game);
};

/// When the control that each gesture shows can take it.
constexpr Readiness readiness[]{
    {Gesture::pon, [](const GameRoot& game) { return game.battleview.ponbtn.isOn(); }},
    {Gesture::openMoves, [](const GameRoot& game) { return game.battleview.OUGIbtn.isOn(); }},
    {Gesture::takeMove,
     [](const GameRoot& game) { return game.battleview.OUGIswindow.ruakill[0].isVisible(); }},
    {Gesture::discard,
     [](const GameRoot& game) { return game.RUAskillset[PlayerSkillKind::discardMove] > 0; }},
};

}  // namespace

TutorialGuide::TutorialGuide(Clip& parent) : GameClip(parent, "guide") {
  // Follows once on arrival as well, so the right picture does not have to wait for the next tick.
  on(1, [this] {
    follow();
    onTick([this] { follow(); });
  });
}

void TutorialGuide::follow() {
  const Gesture asked = timelines::askedOn(root().tutorialdis.currentFrame());
  stopAt(canBeDone(asked) ? asked : Gesture::none);
}

bool TutorialGuide::canBeDone(Gesture gesture) const {
  // A gesture without a row counts as one that cannot be done, which leaves the hand at none.
  const auto row = std::find_if(std::begin(readiness), std::end(readiness),
                                [&](const Readiness& readied) { return readied.gesture == gesture; });
  return row != std::end(readiness) && row->ready(root());
}

DiscardHint::DiscardHint(Clip& parent) : GameClip(parent, "discardHint") {
  on(1, [this] { onTick([this] { stopAt(canDiscard() ? 2 : 1); }); });
}

bool DiscardHint::canDiscard() const {
  const BattleControlPanel& view = root().battleview;
  const bool choosingCall = view.textpannel.isAt("chieattention") || view.textpannel.isAt("kannattention");
  // The draw button alone does not tell enough: the special-move window must also rest on frame 1,
  // and no chi or kan choice may be pending.
  return view.tumobtn.isOn() && view.OUGIswindow.isAt(1) && !choosingCall;
}

WaitDiagram::WaitDiagram(Clip& parent, std::string_view name) : GameClip(parent, name) {
  on(1, [this] {
    if (root().ruaLV >= specialMoveLevel) stopAt(2);
  });
}

TutorialHintDisplay::TutorialHintDisplay(Clip& parent) : GameClip(parent, "tutorialdis") {
  for (int run = 0; run < NEXTbtn.size(); ++run) {
    // A run is a stretch of pages that share one button, so wiring its first frame is enough.
    wire(timelines::nextButtonRuns[run].first, NEXTbtn[run], [this] { nextFrame(); });
  }
  for (int run = 0; run < BACKbtn.size(); ++run) {
    wire(timelines::backButtonRuns[run].first, BACKbtn[run], [this] { previousFrame(); });
  }
  wire(timelines::reminderPage, endbtn, [this] { stopAt(1); });

  on(timelines::closingPages.back(), [this] { root().gamechudanfunc(); });
  // A rule of the tutorial: this page fills the heroine's skill gauge.
  on(timelines::giftPage, [this] { fillGauge(); });
  // The last closing page has two handlers: the one above leaves the battle, and this one puts the
  // pages back to frame 1 like the others.
  for (const int frame : timelines::closingPages) on(frame, [this] { stopAt(1); });
}

// All act on release and on nothing else, so one tap turns one page.
void TutorialHintDisplay::wire(int frame, Button& button, Action turn) {
  // The reference to the button holds because the buttons are members of this same clip.
  on(frame, [&button, handler = clicking(std::move(turn))] { button.onRelease(handler); });
}

void TutorialHintDisplay::fillGauge() {
  root().soundplayerfunction(SoundCue::powerUp);
  // The gauge is full before kanablejudge runs, so that call sees the new value.
  root().ruaSKILLP = maxSkillPoints;
  root().kanablejudge(CallCheck::allCalls);
}

}  // namespace rumika
