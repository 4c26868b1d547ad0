#include "content/timelines/common/grounds.hpp"

#include <array>

namespace rumika::timelines {

Timeline ground(int opponent) {
  constexpr std::array<std::string_view, opponentCount> places{"yard", "street", "pass", "market", "tower"};
  Timeline t;
  const std::string name = std::string(places.at(opponent)) + "/ground";
  if (atlas::findPicture(name) != nullptr) t.picture(name).opaque();
  return t;
}

Timeline grounds() {
  Timeline t = Timeline::still(opponentCount);
  for (int opponent = 0; opponent < opponentCount; ++opponent) t.clip(ground(opponent)).onFrame(opponent + 1);
  return t;
}

}  // namespace rumika::timelines
