/*
 * Serves three purposes from one timeline: a tip for the player, a choice between closed kans and
 * a choice between chis. Each chooser has its own label, whose frame action fills in the options
 * from the root, spreads the possible ones and arms the cancel button. Every answer passes through
 * `closing`, and goes on to `kanablejudge` or `ponkannfunc`.
 */
#include "battleview/call_advice_window.hpp"

#include "content/text/tips.hpp"
#include "content/timelines/battleview/advice_window.hpp"

namespace rumika {

using namespace timelines;
namespace {

/// Lays the choices on offer side by side about the middle of the chooser.
void spread(const std::vector<Clip*>& choices) {
  // The first place lies half the total width left of the middle. Three choices stand at minus one
  // pitch, 0 and plus one pitch, two at half a pitch either side, and a single one at 0.
  float x = (1 - static_cast<float>(choices.size())) * timelines::choicePitch / 2;
  for (Clip* choice : choices) {
    choice->setX(x);
    x += timelines::choicePitch;
  }
}

}  // namespace

CallAdviceWindow::CallAdviceWindow(Clip& parent) : GameClip(parent, "textpannel") {
  stopOn({1, adviceTipShown, "none", "kannattention", "chieattention"});
  on(adviceTipHeldBack, [this] {
    if (root().inTutorial()) stop();
  });
  on(adviceTipWritten, [this] { drawTip(); });
  on(adviceTipClosed, [this] { stopAt(1); });
  on("kannattention", [this] { offerKans(); });
  on("chieattention", [this] { offerChis(); });
}

void CallAdviceWindow::drawTip() {
  // Opponents are numbered from 1 and the table from 0, hence the subtraction.
  const auto tips = texts::advicearray[numberOf(root().taisenTEKI) - 1];
  adtext.naiyou.setText(tips[root().random.index(static_cast<int>(tips.size()))]);
}

void CallAdviceWindow::offerKans() {
  // Goes by the same index as `pai` and `kannablepai`, so the three must keep the same order. The
  // handlers below copy their answer, since this array is gone by the time of a touch.
  constexpr std::array answers{CallCheck::firstKanChosen, CallCheck::secondKanChosen,
                               CallCheck::thirdKanChosen};
  std::vector<Clip*> offered;
  for (int choice = 0; choice < pai.size(); ++choice) {
    const TileCode kind = root().kannablepai[choice];
    TileView& view = pai[choice];
    view.stopAt(kind == tile::none ? "kongout" : "omote");
    if (kind == tile::none) continue;
    view.showTile(kind);
    view.onPress(closing([this, answer = answers[choice]] { root().kanablejudge(answer); }));
    offered.push_back(&view);
  }
  spread(offered);
  cancelbtn.onPress(closing([this] { root().kanablejudge(CallCheck::kanCancelled); }));
}

void CallAdviceWindow::offerChis() {
  struct Form {
    Run& run;
    int place;
    Call call;
  };
  std::vector<Clip*> offered;
  for (const Form& form :
       {Form{paia, 2, Call::chiHighest}, Form{paib, 1, Call::chiMiddle}, Form{paic, 0, Call::chiLowest}}) {
    const bool possible = root().chieahouhocase[form.place] == 1;
    form.run.stopAt(possible ? Frame(form.place + 1) : Frame("none"));
    if (!possible) continue;
    // Counts back from the newest discard to the lowest tile of the run. For a discard of code 14,
    // places 2, 1 and 0 give 12-13-14, 13-14-15 and 14-15-16.
    TileCode code = root().tekisutepaipai[0] - form.place;
    for (TileView& view : form.run.pai) view.showTile(code++);
    form.run.onPress(closing([this, call = form.call] { root().ponkannfunc(call); }));
    offered.push_back(&form.run);
  }
  spread(offered);
  cancelbtn2.onPress(closing([this] { root().kanablejudge(CallCheck::chiCancelled); }));
}

Clip::Action CallAdviceWindow::closing(Action answer) {
  return clicking([this, answer = std::move(answer)] {
    // Closing comes first, so that it cannot undo a change that the answer makes to this window.
    stopAt(1);
    answer();
  });
}

}  // namespace rumika
