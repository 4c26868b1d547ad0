#include "story/tutorial_hint_display.hpp"

namespace rumika {

TutorialHintDisplay::TutorialHintDisplay(Clip& parent) : GameClip(parent, "tutorialdis") {}

}  // namespace rumika
