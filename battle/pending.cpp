// Empty bodies that let the screens link until the battle flow defines them.
#include "core/game_root.hpp"
namespace rumika {
// A program may hold only one definition of a member that is not inline, so these bodies can't be
// linked together with a file that defines the same members.
void GameRoot::battlesettingfunc() {}
void GameRoot::battleinitfunc(HandSetup) {}
void GameRoot::battleinit2func() {}
void GameRoot::gamestartfunc() {}
void GameRoot::gamechudanfunc() {}
void GameRoot::tumobtnpushfunc() {}
void GameRoot::fallstartfunc() {}
// Needs a return value even without any logic, and gives true whatever the stage holds.
bool GameRoot::fallloopjudgefunc() {
  return true;
}
void GameRoot::doraacthanteifunc() {}
// Gives the caller its own tile code back.
TileCode GameRoot::doradisfunc(TileCode dora) {
  return dora;
}
void GameRoot::haipaihanasifunc(ChainEnd) {}
void GameRoot::yakuhaisyutokufunc(TakeStep) {}
void GameRoot::lastselectcountdisfunc() {}
void GameRoot::ponkannfunc(Call) {}
void GameRoot::kanablejudge(CallCheck) {}
void GameRoot::REACHkakerufunc() {}
void GameRoot::lasttumosuccessfunc(TileCode) {}
void GameRoot::AGARItumoHANTEIfunc(LastDrawEvent) {}
void GameRoot::AGARItumofunc(WinBy) {}
void GameRoot::afterlastTUMOfunc(LastDrawEnd) {}
void GameRoot::adrewardfunc(AdReward) {}
void GameRoot::afterAGARIfunc() {}
// Leaves damagecount and the hit points of both sides as they were.
void GameRoot::damagesetfunc(Attacker) {}
void GameRoot::battleANIMEfunc(AnimStepCode) {}
void GameRoot::BattleAnimeEndfunc(AnimEndCode) {}
void GameRoot::OUGIselect() {}
void GameRoot::OUGIhatudoufunc(int) {}
void GameRoot::SUTEPAIfunc(int) {}
}  // namespace rumika
