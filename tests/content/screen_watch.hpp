#pragma once

#include <cmath>
#include <cstring>
#include <map>
#include <set>
#include <string>

#include "platform/display/clip.hpp"
#include "platform/display/display.hpp"
#include "platform/display/timeline.hpp"

namespace rumika {

using Paths = std::set<std::string>;

/// Measures the touch areas that have a handler. They grow and shrink as they come and go, so each is judged
/// by the size that it has most of the time.
class ControlWatch {
 public:
  void look(Finger& finger, const std::set<const Clip*>& exempt = {}) {
    for (const auto& [owner, area] : finger.survey()) {
      const std::string path = owner->path();
      met_.insert(kindOf(path));
      const auto handles = [clip = owner](Touch touch) { return clip->handlerOf(touch) != nullptr; };
      if (!handles(Touch::press) && !handles(Touch::release) && !handles(Touch::enter) &&
          !handles(Touch::leave)) {
        continue;
      }
      if (exempt.contains(owner) || finger.ownerAt(area.centre()) != owner) continue;
      const auto [shorter, longer] = std::minmax(area.width, area.height);
      roomyTicksAhead_[path] += longer > 71.9F && shorter > 47.9F ? 1 : -1;
    }
  }

  Paths tooSmall() const {
    Paths paths;
    for (const auto& [path, ticks] : roomyTicksAhead_) {
      if (ticks <= 0) paths.insert(path);
    }
    return paths;
  }

  /// The kinds of touch area in a tree that have never been on the screen.
  Paths neverMet(const Timeline& timeline, const std::string& path = "root") const {
    Paths paths;
    for (const Layer& layer : timeline.layers()) {
      if (const auto* child = std::get_if<Layer::Child>(&layer.content())) {
        paths.merge(neverMet(*child->timeline, path + '.' + child->name));
      } else if (std::holds_alternative<Layer::TouchArea>(layer.content()) && !met_.contains(kindOf(path))) {
        paths.insert(kindOf(path));
      }
    }
    return paths;
  }

 private:
  /// Numbered children are alike.
  static std::string kindOf(std::string path) {
    std::erase_if(path, [](char letter) { return letter >= '0' && letter <= '9'; });
    return path;
  }

  std::map<std::string, int> roomyTicksAhead_;
  Paths met_;
};

/// Finds where a presentation stands still for half a second while it plays. Each is drawn alone, so that no
/// life beneath it can cover for it; nor can anything as small as the hint to skip it.
class StillnessWatch {
 public:
  void look(const Clip& presentation) {
    const std::string path = presentation.path();
    Record& record = records_[path];
    DrawList picture;
    if (presentation.isVisible() && presentation.isPlaying()) drawTree(presentation, picture);
    record.hasPlayed = record.hasPlayed || !picture.empty();
    record.ticksStill = picture.empty() || moves(record.picture, picture) ? 0 : record.ticksStill + 1;
    record.picture = std::move(picture);
    if (record.ticksStill == ticksPerSecond / 2) {
      stills_.insert(path + " up to frame " + std::to_string(presentation.currentFrame()));
    }
  }

  const Paths& stills() const { return stills_; }

  Paths neverPlayed() const {
    Paths paths;
    for (const auto& [path, record] : records_) {
      if (!record.hasPlayed) paths.insert(path);
    }
    return paths;
  }

 private:
  struct Record {
    DrawList picture;
    int ticksStill = 0;
    bool hasPlayed = false;
  };

  static float areaOf(const Quad& quad) {
    const Point one = quad.corners[2].position - quad.corners[0].position;
    const Point other = quad.corners[3].position - quad.corners[1].position;
    return std::abs(one.x * other.y - one.y * other.x) / 2;
  }

  static bool moves(const DrawList& before, const DrawList& after) {
    constexpr float noticeableArea = 120 * 120;
    if (before.size() != after.size()) return true;
    float changed = 0;
    for (std::size_t index = 0; index < after.size(); ++index) {
      // NOLINTNEXTLINE(*-memory-comparison,cert-*): a quad has no padding, and stands still only bit for bit.
      if (std::memcmp(&before[index], &after[index], sizeof(Quad)) != 0) changed += areaOf(after[index]);
    }
    return changed >= noticeableArea;
  }

  std::map<std::string, Record> records_;
  Paths stills_;
};

}  // namespace rumika
