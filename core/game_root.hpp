#pragma once

#include <functional>

#include "core/battle_records.hpp"
#include "core/progress_record.hpp"
#include "core/root_elements.hpp"
#include "core/shell_record.hpp"
#include "core/typewriter_record.hpp"
#include "platform/display/clip.hpp"
#include "platform/services/adverts.hpp"
#include "rules/rules_engine.hpp"

namespace rumika {

/// The root of the display tree and the owner of every game value. Screens read and write its fields and
/// call its operations, which are grouped below by the file that defines them.
class GameRoot : public Clip,
                 public RulesEngine,
                 public FixedTables,
                 public ShellRecord,
                 public ProgressRecord,
                 public RewardRecord,
                 public BattleRecord,
                 public StageRecord,
                 public CallRecord,
                 public LastDrawRecord,
                 public SkillRecord,
                 public GaugeRecord,
                 public TypewriterRecord,
                 public RootElements {
 public:
  /// `buildElements` constructs the screens on the root that it is given.
  GameRoot(const Services& services, const std::function<RootElements(Clip&)>& buildElements);

  Clip qvpush{*this, "qvpush"};         ///< The maker-page button.
  TextField testdis{*this, "testdis"};  ///< The newest advert status.

  // core/startup.cpp
  void startupfunc();

  // core/adverts.cpp
  void videoadprefunc();
  void videoadfunc();
  /// Shows an interstitial, from the banner service if it has one ready.
  void calliAd();
  void rewardAdfunc();
  /// Takes the web strip off the screen and loads its page anew.
  void bannerviewfunc();

  // core/sharing.cpp
  void twshare();
  void reviewshare();
  /// Opens a web page in the system browser; any other kind of address is refused.
  void openLink(std::string_view address);

  // battle/cue_players.cpp
  void soundplayerfunction(SoundCue cue);
  void bgmplayerfunction(BgmCue cue);
  void voiceplayerfunction(VoiceCue cue);

  // battle/save_record.cpp
  void loadfunc();
  void savefunc();

  // battle/progress.cpp
  /// Turns experience into levels, and saves.
  void LVhantei();
  /// Stores a capsule in the first empty slot; without one it is lost.
  void getgachafunc(CapsuleGrade grade);
  int gachakazoerufunc() const;
  /// Pays the two capsules of the menu's video.
  void Treaseregetfunc();

  // battle/hand_sequence.cpp
  /// Enters a battle against `taisenTEKI` in the story stage `storyselected`.
  void battlesettingfunc();
  void battleinitfunc(HandSetup setup);
  void battleinit2func();
  void gamestartfunc();
  /// Ends the hand: the result board follows, or the next hand.
  void nextturnset();
  /// Goes to the main page, from a battle, the tutorial or a chapter's close, and stops all that they show.
  void gamechudanfunc();
  void battlewindowhyoujifunc();

  // battle/turn.cpp
  void TUMOgonexttaikifunc(TurnStepCode step);
  void tumobtnpushfunc();
  void nexttumoset(QuotaStep step);
  /// The opponent discards a tile.
  void tekisutepaifunc();

  // battle/stage.cpp
  void jaipaifunc();
  /// Takes a tile other than North from the pool; `tile::none` when it holds no such tile.
  TileCode pannelnewnumberfunc();
  /// One pass of the refill.
  void fallstartfunc();
  /// Whether the refill is complete.
  bool fallloopjudgefunc() const;
  void stagepaiwritefunc(int cell);
  void doraacthanteifunc();
  /// The indicator of a dora tile.
  static TileCode doradisfunc(TileCode dora);

  // battle/quotas.cpp
  void syokinormasetfunc();
  void TUMOLVsetfunc();

  // battle/picks.cpp
  void haipaihanasifunc(ChainEnd end);
  void yakuhaisyutokufunc(TakeStep step);
  void nextturnfunc();
  void mochihaiseirtifunc();
  void mtihaidisplayfunc();
  void lastselectcountdisfunc();

  // battle/calls.cpp
  void kanablejudge(CallCheck check);
  void ponkannfunc(Call call);
  void allbtnnonefunc();
  void REACHkakerufunc();

  // battle/last_draw.cpp
  /// Grants the chances and deals the candidates. It reads the waits, which the ron test clears.
  void lastTUMOsetfunc();
  void lasttumosuccessfunc(TileCode winningTile);
  void AGARItumoHANTEIfunc(LastDrawEvent event);
  void adrewardfunc(AdReward reward);
  /// Tells the last draw that the video it may be waiting for has come onto the screen or left it.
  void noteVideoOnScreen(bool onScreen);
  void AGARItumofunc(WinBy winBy);
  void afterlastTUMOfunc(LastDrawEnd end);

  // battle/damage.cpp
  void afterAGARIfunc();
  void damagesetfunc(Attacker attacker);

  // battle/animation_dispatch.cpp
  void battleANIMEfunc(AnimStepCode step);
  void BattleAnimeEndfunc(AnimEndCode ended);

  // battle/opponent_skills.cpp
  /// Draws for a skill, with the chance in per cent that the newest discards give.
  void skillSKchusenfunc(int chanceScore);
  void skillSKstartfunc();
  /// Counts a turn off the skills and the timed special moves.
  void skillkeikafunc();
  void skillboarddisplayfunc();

  // battle/special_moves.cpp
  void OUGIselect();
  /// Grants the move set in a slot. Only the special-move window tests that the gauge covers it.
  void OUGIhatudoufunc(int slot);
  void SUTEPAIfunc(int handSlot);
  /// Both sides gain their skill points for the turn.
  void OUGIkeikafunc();
  void OUGIboarddisplayfunc();
  void OUGInonefunc();

  // battle/rewards.cpp
  /// Grades and pays the battle that has ended as `syoubukekka`, and saves.
  void BATTLEhousyuufunc();

 private:
  // core/adverts.cpp
  void startVideoAds();
  void startBannerAds();
  void onVideoAdLoad(VideoAds::Load result);
  void onVideoAdDisplay(VideoAds::Showing event);
  void onVideoAdReward(VideoAds::Reward result);
  void onReceiveAd(AdKind kind);
  void onRewardReceived();
  void onComplete();
  void update(WebView::Navigation& navigation);

  // core/sharing.cpp
  void onKeyDown(Key key);
  void qvlinkfunc();
  void sctake();
};

/// A clip that stands somewhere in the tree of a `GameRoot`.
class GameClip : public Clip {
 public:
  GameClip(Clip& parent, std::string_view name) : Clip(parent, name) {}

 protected:
  /// For actions and handlers; while constructors run, the root is not yet whole.
  // NOLINTNEXTLINE(*-static-cast-downcast): the root of this tree is always the game's.
  GameRoot& root() const { return static_cast<GameRoot&>(treeRoot()); }

  /// Sounds an effect whenever the clip reaches a frame.
  void soundOn(Frame frame, SoundCue cue) {
    on(frame, [this, cue] { root().soundplayerfunction(cue); });
  }

  void voiceOn(Frame frame, VoiceCue cue) {
    on(frame, [this, cue] { root().voiceplayerfunction(cue); });
  }

  /// A touch handler that sounds the accepting click before it acts.
  Action clicking(Action handler) const {
    return [this, handler = std::move(handler)] {
      root().soundplayerfunction(SoundCue::accept);
      handler();
    };
  }
};

}  // namespace rumika
