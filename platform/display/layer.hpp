#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/display/text.hpp"
#include "platform/display/track.hpp"

namespace rumika {

class Timeline;

/// Where and how something appears on the screen.
struct Placement {
  Transform transform;
  Colour tint;
  float alpha = 1;
  bool additive = false;
  /// In screen coordinates. The root is not confined, so that an element can reach beyond the screen area.
  Rect clip{-1e4F, -1e4F, 2e4F, 2e4F};
};

/// The readings of the three clocks.
struct Moment {
  int frame;
  int sinceEntry;
  unsigned tick;
};

struct PointKeyframe {
  int frame;
  Point value;
  Ease ease = Ease::linear;
};

struct ColourKeyframe {
  int frame;
  Colour value;
  Ease ease = Ease::linear;
};

/// One thing on a timeline: what it is, when it is there, where it rests and how it moves from there.
/// Every setter returns the layer, so that a layer is described in one chain.
class Layer {
 public:
  // The kinds of layer; `Timeline` has a maker for each.
  struct Group {};
  struct Pictures {
    /// One for each frame, the last standing for all later frames; null is blank.
    std::vector<const Sprite*> sprites;
  };
  struct Panel {
    const Sprite* sprite;
    Rect area;
  };
  struct Fill {
    Rect area;
  };
  struct Text {
    /// Without words of its own, it shows the text of its clip.
    std::optional<std::string> words;
    TextStyle style;
  };
  struct TouchArea {
    Rect area;
  };
  struct Child {
    std::string name;
    std::shared_ptr<const Timeline> timeline;
  };
  using Content = std::variant<Group, Pictures, Panel, Fill, Text, TouchArea, Child>;

  static constexpr int noGroup = -1;

  Layer(int index, Content content);

  /// Present on these frames, and absent on all others. Call it again for a further span.
  Layer& during(int first, int last);
  Layer& onFrame(int frame) { return during(frame, frame); }
  Layer& from(int first);
  /// Alive on these frames but neither drawn nor touched.
  Layer& hiddenDuring(int first, int last);

  /// Makes it follow an earlier layer of the same timeline, as a limb follows a body: it is placed in that
  /// layer's coordinates, takes its colour and clipping, and is absent or hidden with it.
  Layer& in(const Layer& group);

  // The place of rest.
  Layer& at(float x, float y);
  Layer& at(Point place) { return at(place.x, place.y); }
  Layer& scaled(float factor) { return scaled(factor, factor); }
  Layer& scaled(float x, float y);
  Layer& mirrored() { return scaled(-1, 1); }
  Layer& turned(float degrees);
  Layer& faded(float alpha);
  Layer& tinted(Colour colour);
  Layer& additive();
  /// Shows only what lies in `area`, which stays still while the layer moves through it.
  Layer& clippedTo(Rect area);
  /// A picture or fill without holes: whenever it covers the game area, what lies beneath is not drawn.
  Layer& opaque();

  // Motion, from the place of rest.
  Layer& animate(Track track);
  Layer& shiftX(Keyframes keys, Clock clock = Clock::frame);
  Layer& shiftY(Keyframes keys, Clock clock = Clock::frame);
  Layer& shift(const std::vector<PointKeyframe>& keys, Clock clock = Clock::frame);
  Layer& turn(Keyframes keys, Clock clock = Clock::frame);
  Layer& zoom(Keyframes keys, Clock clock = Clock::frame);
  Layer& stretchX(Keyframes keys, Clock clock = Clock::frame);
  Layer& stretchY(Keyframes keys, Clock clock = Clock::frame);
  Layer& fade(Keyframes keys, Clock clock = Clock::frame);
  Layer& tint(const std::vector<ColourKeyframe>& keys, Clock clock = Clock::frame);
  /// Swings from one value to the other and back every `period` ticks, for ever.
  Layer& sway(Channel channel, float one, float other, int period, int phase = 0);
  /// Turns once every `period` ticks, for ever; anticlockwise when that is negative.
  Layer& spin(int period);

  /// Applies a shared motion: anything that can be called with a layer.
  template <typename Motion>
  Layer& with(const Motion& motion) {
    motion(*this);
    return *this;
  }

  const Content& content() const { return content_; }
  int group() const { return group_; }
  bool isOpaque() const { return opaque_; }
  bool dependsOnFrame() const { return !spans_.empty() || !hiddenSpans_.empty(); }
  bool presentOn(int frame) const;
  bool hiddenOn(int frame) const;

  /// Where the layer is at `moment`, given where its group or clip is.
  Placement place(const Placement& outer, Moment moment) const;

 private:
  struct Span {
    int first;
    int last;
  };
  using Values = std::array<float, 10>;

  static bool covers(const std::vector<Span>& spans, int frame);
  static void apply(Values& values, Channel channel, float value);
  Layer& rest(Channel channel, float value);

  int index_;
  int group_ = noGroup;
  bool additive_ = false;
  bool opaque_ = false;
  /// By `Channel`.
  Values rest_{0, 0, 0, 1, 1, 1, 1, 1, 1, 1};
  std::optional<Rect> clip_;
  std::vector<Track> tracks_;
  Content content_;
  std::vector<Span> spans_;
  std::vector<Span> hiddenSpans_;
};

}  // namespace rumika
