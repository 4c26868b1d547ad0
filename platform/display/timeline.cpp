/*
 * Builds timelines out of layers and answers questions about their labels. The makers look
 * pictures up by name and check glyphs as they go, so a wrong name fails while the timeline is
 * being built. Each layer is appended through `add`, which numbers it. Frames count from 1, while
 * sprites and layers are indexed from 0.
 */
#include "platform/display/timeline.hpp"

#include <algorithm>
#include <charconv>

#include "platform/fail.hpp"

namespace rumika {
namespace {

const Sprite& spriteOf(std::string_view name) {
  const Picture* picture = atlas::findPicture(name);
  if (picture == nullptr) fail("no such picture", name);
  return picture->sprite;
}

/// The numbered pictures of a sheet, picture n at index n - 1.
std::vector<const Sprite*> numberedSprites(std::string_view sheet) {
  const std::string prefix = std::string(sheet) + '/';
  const auto pictures = atlas::pictures();
  // The search relies on the atlas being sorted by name. The slash in the prefix keeps a sheet
  // "star" from taking in "starfish/1".
  auto picture = std::partition_point(pictures.begin(), pictures.end(),
                                      [&](const Picture& other) { return other.name < prefix; });
  std::vector<const Sprite*> sprites;
  for (; picture != pictures.end() && picture->name.starts_with(prefix); ++picture) {
    const std::string_view id = picture->name.substr(prefix.size());
    std::size_t number = 0;
    std::from_chars(id.data(), id.data() + id.size(), number);
    // An id that doesn't start with a number leaves 0 here and is passed over.
    if (number == 0) continue;
    // Names sort as text, so 10 comes before 2 and the list must not shrink again. Numbers that
    // the sheet lacks stay null, which is blank.
    sprites.resize(std::max(sprites.size(), number));
    sprites[number - 1] = &picture->sprite;
  }
  if (sprites.empty()) fail("no such picture set", sheet);
  return sprites;
}

}  // namespace

Timeline Timeline::still(int length) {
  Timeline timeline(length);
  timeline.plays_ = false;
  return timeline;
}

Timeline Timeline::pictureSet(std::string_view sheet, int length) {
  std::vector<const Sprite*> sprites = numberedSprites(sheet);
  // Cuts the list or pads it with blanks.
  if (length > 0) sprites.resize(length);
  Timeline timeline = still(static_cast<int>(sprites.size()));
  timeline.add(Layer::Pictures{std::move(sprites)});
  return timeline;
}

Timeline& Timeline::label(std::string_view name, int frame) {
  if (frame < 1 || frame > length_) fail("label outside its timeline", name);
  labels_.push_back({std::string(name), frame});
  return *this;
}

Timeline& Timeline::stopOn(std::initializer_list<int> frames) {
  stops_.insert(stops_.end(), frames);
  return *this;
}

Timeline& Timeline::startOn(int frame) {
  // A frame out of range is brought to the nearest end, where `label` would fail.
  firstFrame_ = std::clamp(frame, 1, length_);
  return *this;
}

Timeline& Timeline::sinkWhenHeld() {
  sinksWhenHeld_ = true;
  return *this;
}

Layer& Timeline::picture(std::string_view name) {
  return add(Layer::Pictures{{&spriteOf(name)}});
}

Layer& Timeline::panel(std::string_view name, Rect area) {
  return add(Layer::Panel{&spriteOf(name), area});
}

Layer& Timeline::fill(Rect area, Colour colour) {
  return add(Layer::Fill{area}).tinted(colour);
}

Layer& Timeline::text(std::string_view words, const TextStyle& style) {
  textWidth(words);  // Fails now, not when first drawn, if a glyph is missing.
  return add(Layer::Text{std::string(words), style});
}

Layer& Timeline::field(std::string_view name, const TextStyle& style) {
  // The words sit in a one-frame child of their own, so that they can be claimed by name and take
  // the text of that clip.
  Timeline field;
  field.add(Layer::Text{std::nullopt, style});
  return clip(name, std::move(field));
}

Layer& Timeline::touchArea(Rect area) {
  takesTouches_ = true;
  return add(Layer::TouchArea{area});
}

Layer& Timeline::clip(std::string_view name, Timeline timeline) {
  // The flag is read once, before the child is moved away and becomes constant. The child's touch
  // areas must therefore be added before it is handed over.
  takesTouches_ = takesTouches_ || timeline.takesTouches_;
  return add(Layer::Child{std::string(name), std::make_shared<const Timeline>(std::move(timeline))});
}

Layer& Timeline::clip(Timeline timeline) {
  return clip("", std::move(timeline));
}

Layer& Timeline::group() {
  return add(Layer::Group{});
}

int Timeline::frameOf(std::string_view label) const {
  for (const Label& candidate : labels_) {
    if (candidate.name == label) return candidate.frame;
  }
  fail("no such label", label);
}

std::string_view Timeline::labelAt(int frame) const {
  const Label* found = nullptr;
  for (const Label& candidate : labels_) {
    // Labels may be added in any order: with labels on 1, 20 and 10, frame 15 finds the one on 10.
    // Of two on the same frame, the later added wins.
    if (candidate.frame <= frame && (!found || candidate.frame >= found->frame)) found = &candidate;
  }
  // The view points into the stored label, so adding another label may leave it dangling.
  return found ? std::string_view(found->name) : std::string_view();
}

Layer& Timeline::add(Layer::Content content) {
  // The index is the layer's position, which `Layer::in` compares to tell earlier from later.
  return layers_.emplace_back(static_cast<int>(layers_.size()), std::move(content));
}

}  // namespace rumika
