#pragma once

#include <functional>
#include <string_view>

#include "platform/display/clip.hpp"

namespace rumika {

/// An advert that covers the screen from when it is opened until the player closes it.
class FullScreenAdvert : public Clip {
 public:
  enum class Event { clicked, watched, closed };
  using Listener = std::function<void(Event)>;

  FullScreenAdvert(Clip& parent, std::string_view name);

  /// `listener` hears of each event of this showing at most once.
  void open(Listener listener);
  bool isOpen() const { return currentFrame() > 1; }

  Clip closeControl{*this, "close"};

 protected:
  void report(Event event) const { listener_(event); }

 private:
  Listener listener_;
};

/// One that counts down until it has been watched, and has a link.
class VideoAdvert : public FullScreenAdvert {
 public:
  explicit VideoAdvert(Clip& parent);

  Action onLinkFollowed;
  Clip link{*this, "link"};

 private:
  void followLink();

  bool clicked_ = false;
};

}  // namespace rumika
