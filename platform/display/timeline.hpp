#pragma once

#include <deque>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "platform/display/layer.hpp"

namespace rumika {

/// The looks of a clip: its length, labels and layers, the first layer at the bottom. A reference to a
/// layer stays good while more are added.
class Timeline {
 public:
  /// One that plays from frame 1 when it enters, and goes round until something stops it.
  explicit Timeline(int length = 1) : length_(length) {}

  /// One that never plays, and only shows the frame that it is moved to.
  static Timeline still(int length);

  /// A still timeline whose frame n shows the picture "`sheet`/n", or nothing where the sheet lacks that
  /// number. Its length is the sheet's highest number, unless a `length` is given.
  static Timeline pictureSet(std::string_view sheet, int length = 0);

  Timeline& label(std::string_view name, int frame);
  /// For a clip that is all looks. A clip with a class keeps its stops beside its actions.
  Timeline& stopOn(std::initializer_list<int> frames);
  /// Enters on this frame in place of frame 1.
  Timeline& startOn(int frame);
  /// Gives way a little while the finger is on one of its touch areas.
  Timeline& sinkWhenHeld();

  Layer& picture(std::string_view name);
  /// A picture cut in nine, with its edges and middle stretched to fill `area`.
  Layer& panel(std::string_view name, Rect area);
  Layer& fill(Rect area, Colour colour);
  Layer& text(std::string_view words, const TextStyle& style);
  /// A child for a `TextField`.
  Layer& field(std::string_view name, const TextStyle& style);
  Layer& touchArea(Rect area);
  /// A child that a member of the clip's class claims by its name.
  Layer& clip(std::string_view name, Timeline timeline);
  /// A child that no code speaks to.
  Layer& clip(Timeline timeline);
  /// Shows nothing, and carries the layers that are put `in` it.
  Layer& group();

  int length() const { return length_; }
  int firstFrame() const { return firstFrame_; }
  bool plays() const { return plays_ && length_ > 1; }
  bool sinksWhenHeld() const { return sinksWhenHeld_; }
  /// Whether it or any child has a touch area.
  bool takesTouches() const { return takesTouches_; }
  const std::vector<int>& stops() const { return stops_; }
  const std::deque<Layer>& layers() const { return layers_; }

  /// A label that does not exist is a programming error.
  int frameOf(std::string_view label) const;
  /// The label of the stretch that a frame lies in: the last one at or before it, or none.
  std::string_view labelAt(int frame) const;

 private:
  struct Label {
    std::string name;
    int frame;
  };

  Layer& add(Layer::Content content);

  int length_;
  int firstFrame_ = 1;
  bool plays_ = true;
  bool sinksWhenHeld_ = false;
  bool takesTouches_ = false;
  std::vector<int> stops_;
  std::vector<Label> labels_;
  std::deque<Layer> layers_;
};

}  // namespace rumika
