#include "boards/pai_stage_board.hpp"

namespace rumika {

PaiStageBoard::PaiStageBoard(Clip& parent) : GameClip(parent, "paistage") {}

}  // namespace rumika
