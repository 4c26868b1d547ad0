/*
 * Plays a hand one gesture at a time. Each call reads the screen anew, answers an open window
 * first, then a pick, a lesson or the turn's buttons, and makes at most one tap or drag. Plans
 * from planHand weigh the choices, unless the style is greedy, which takes what is on offer.
 */
#include "tools/sim/hand_routine.hpp"

#include "content/timelines/battle_layout.hpp"
#include "tools/sim/planner.hpp"

namespace rumika::sim {
namespace {

constexpr int slotOfTutorialDiscard = 3;

bool isWorthUsing(PlayerSkillKind kind, const GameRoot& root, const Plan& plan) {
  constexpr int worthDoubling = 2000;
  constexpr int lowHitPoints = 700;
  constexpr int lateInHand = 7;
  const bool failing = !plan.ready && root.tlimitcount >= lateInHand;
  // A kind that still has charges is not used again until they are spent.
  if (root.RUAskillset[kind] > 0) return false;
  switch (kind) {
    case PlayerSkillKind::yakumanStage:
      return true;
    case PlayerSkillKind::forcedRon:
    case PlayerSkillKind::doubleAttack:
      return plan.worth >= worthDoubling;
    case PlayerSkillKind::quotaOne:
      return !plan.ready;
    case PlayerSkillKind::tileExchange:
    case PlayerSkillKind::fullGuard:
      return failing;
    case PlayerSkillKind::recovery:
      return root.ruaHP <= lowHitPoints;
    default:
      return false;
  }
}

class Turn {
 public:
  Turn(Handset& phone, Style style) : phone_(phone), style_(style) {}

  void act() {
    if (!view_.OUGIswindow.isAt(1)) {
      if (!view_.OUGIswindow.isPlaying()) chooseSpecialMove();
    } else if (view_.textpannel.isAt("kannattention")) {
      phone_.tap(view_.textpannel.pai[0]);
    } else if (view_.textpannel.isAt("chieattention")) {
      chooseRun();
    } else if (root_.swait && root_.tlimitcount < GameRoot::fullHand) {
      pick();
    } else if (root_.inTutorial()) {
      if (Clip* control = controlOfLesson()) phone_.tap(*control);
    } else if (view_.tumobtn.isOn() && phone_.table().canTouch(view_.tumobtn)) {
      phone_.tap(controlOfTurn());
    }
  }

 private:
  Plan plan(const Position& position) const { return planHand(position, style_.breadth); }

  /// The lesson's discard is made with the turn closed.
  Clip* controlOfLesson() {
    if (root_.RUAskillset[PlayerSkillKind::discardMove] > 0) return &board_.ppush[slotOfTutorialDiscard];
    if (!view_.tumobtn.isOn()) return nullptr;
    if (root_.atTutorialStep(TutorialStep::callPon)) return &view_.ponbtn;
    if (root_.atTutorialStep(TutorialStep::specialMove)) return &view_.OUGIbtn;
    return &view_.tumobtn;
  }

  // Without greed the kan buttons are passed over. A call has to be worth strictly more than the
  // hand without it, and pon is tried first, so it wins even over a better chi.
  Clip& controlOfTurn() {
    if (view_.OUGIbtn.isOn() && slotToUse()) return view_.OUGIbtn;
    if (style_.greedy) {
      for (Button* call : {&view_.kannbtn, &view_.minkannbtn, &view_.ponbtn, &view_.chiebtn}) {
        if (call->isOn()) return *call;
      }
    }
    if (!view_.ponbtn.isOn() && !view_.chiebtn.isOn()) return view_.tumobtn;

    const Position position(root_);
    const int uncalled = plan(position).worth;
    if (view_.ponbtn.isOn() && plan(position.afterCall(MeldKind::pon)).worth > uncalled) return view_.ponbtn;
    return view_.chiebtn.isOn() && bestRun().second > uncalled ? view_.chiebtn : view_.tumobtn;
  }

  /// The place of the discard in the best chi on offer, and what the hand is then worth.
  std::pair<int, int> bestRun() const {
    // Starting at -1 lets an offered chi win even when its worth is 0.
    std::pair best{0, -1};
    for (int place = 0; place < std::ssize(root_.chieahouhocase); ++place) {
      if (root_.chieahouhocase[place] == 0) continue;
      const int worth = plan(Position(root_).afterCall(MeldKind::chi, static_cast<ChiPlace>(place))).worth;
      if (worth > best.second) best = {place, worth};
    }
    return best;
  }

  void chooseRun() {
    CallAdviceWindow& window = view_.textpannel;
    // Place 0 belongs to paic and place 2 to paia, so the order here must stay reversed.
    phone_.tap(*std::array{&window.paic, &window.paib, &window.paia}[bestRun().first]);
  }

  std::optional<int> slotToUse() const {
    std::optional<Plan> planned;
    for (int slot = 0; slot < std::ssize(skillSlots); ++slot) {
      const PlayerSkillKind kind = root_.chosenSkill(slot).kind;
      if (root_.ruaSKILLP < skillSlots[slot].cost || root_.RUAALLskillcount[kind] == 0) continue;
      if (kind == PlayerSkillKind::tileExchange && root_.ruairekaeablecount == 0) continue;
      if (style_.greedy) return slot;
      // Planned at most once, and not before a slot can be paid for.
      if (!planned) planned = plan(Position(root_));
      if (isWorthUsing(kind, root_, *planned)) return slot;
    }
    return std::nullopt;
  }

  void chooseSpecialMove() {
    // The lesson takes slot 0. As an optional, 0 still counts as a choice below; only an empty one
    // leads to the back button.
    const std::optional<int> slot = root_.inTutorial() ? 0 : slotToUse();
    phone_.tap(slot ? static_cast<Clip&>(view_.OUGIswindow.ruakill[*slot]) : view_.OUGIswindow.backbtn);
  }

  // Clears the way before a drag, with one tap for each call: the stage is brought back if it
  // stands aside, then a pick left half done is cancelled.
  void pick() {
    if (board_.ps.isPlaying() || board_.normadisw.isPlaying()) return;
    NormaReachWindow& window = board_.normadisw;
    const bool stageIsAside = !board_.ps.isAt(1);
    if (stageIsAside) {
      phone_.tap(window.reachbtn);
    } else if (root_.lastpush != GameRoot::noCell) {
      phone_.tap(board_.ps.pais.cancelbtn);
    } else if (board_.reachaction.isAt(1)) {
      declareOrDrag();
    }
  }

  void declareOrDrag() {
    Position position(root_);
    // The greedy plan counts as ready whatever the hand, so riichi is tried whenever it is on
    // offer.
    Plan best = style_.greedy ? Plan{hoardingChain(position), true} : plan(position);
    if (best.chain.empty()) {
      // Only a pick from behind the blind is left.
      position.stage = root_.stagehaiarray;
      best.chain = hoardingChain(position);
    }
    const bool riichiOnOffer = !board_.normadisw.reachattention.isAt(1);
    // A tap that does not reach the button falls through to the drag.
    if (best.ready && riichiOnOffer && phone_.tap(board_.normadisw.reachbtn)) return;
    // With no chain or a covered first cell nothing is touched, and a later call tries again.
    if (best.chain.empty() || !phone_.table().canTouch(board_.ps.pais.push[best.chain.front()])) return;

    phone_.down(layout::stageCell(best.chain.front()));
    for (std::size_t link = 1; link < best.chain.size(); ++link) {
      phone_.moveTo(layout::stageCell(best.chain[link]));
    }
    phone_.up();
  }

  Handset& phone_;
  Style style_;
  // Members are set in the order of their declaration, so phone_ has to stay above these.
  const GameRoot& root_ = phone_.root();
  BattleControlPanel& view_ = phone_.screens().battleview;
  PaiStageBoard& board_ = phone_.screens().paistage;
};

}  // namespace

// A Turn lasts for one call, since a restart replaces the table that its references point into.
void actOnHand(Handset& phone, Style style) {
  Turn(phone, style).act();
}

}  // namespace rumika::sim
