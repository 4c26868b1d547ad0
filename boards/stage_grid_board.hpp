#pragma once

#include "boards/chain_guide.hpp"
#include "boards/fall_step_anime.hpp"
#include "boards/pai_cell_display.hpp"

namespace rumika {

/// The five-by-five stage. It turns a drag into a chain of cells, and hands a full chain to the root.
class StageGridBoard : public GameClip {
 public:
  /// The frames of `cancelbtn`.
  enum class CancelLook { normal = 1, letGo = 2, blocked = 3 };

  struct CancelControl : Clip {
    using Clip::Clip;
    Clip plaque{*this, "plaque"};      ///< On frame 2 while the stage is forward.
    Clip reminder{*this, "reminder"};  ///< On frame 2 while a dropped chain binds the start of the next.
  };

  explicit StageGridBoard(Clip& parent);

  void stagepairewritefunc(int cell) { p[cell].pai.showTile(root().stagehaiarray[cell]); }
  void normalketteifuncfunc(int cell) { p[cell].stopAt("kettei"); }
  void normalblankfuncfunc(int cell) { p[cell].stopAt("blank"); }
  void normalnothingfuncfunc(int cell) { p[cell].stopAt("nothing"); }
  /// Drops a tile into the cell, out of the cell above.
  void normaldropfuncfunc(int cell);
  void doraactionfunc(int cell);
  /// Lays the blind of row 1 to 4; 0 lifts them all.
  void mekakushifunc(int row);

  /// Empties a chained cell that still shows this tile, and returns it.
  int liftChainedTile(TileCode code);
  /// Whether a chain may begin or go on at this cell.
  bool withinReach(int cell) const;

  Children<PaiCellDisplay, StageRecord::stageCells> p{*this, "p"};
  Children<Clip, StageRecord::stageCells> push{*this, "push"};
  Children<Clip, StageRecord::stageSide> Ecover{*this, "Ecover"};
  CancelControl cancelbtn{*this, "cancelbtn"};
  ChainGuide guide{*this};
  FallStepAnime fallact{*this};

 private:
  void numtouchfunc(int cell);
  void numoutfunc();
  void freeStart();
  void join(int cell);
  void dropChain(CancelLook look);
  /// Brings the guide and the cancel control's reminder up to date with the root's chain.
  void showChain();
};

}  // namespace rumika
