/*
 * Builds the small drawings of the tutorial's diagrams, each a timeline centred on its origin
 * together with the width it claims in a row. Makers such as tiles, gauge or picture return a
 * figure by value, and good, bad, tapped and captioned each give back an altered copy, so such
 * calls can be chained in either order. addRow then reads the widths and captions to scale a whole
 * row into its area and lay it out from left to right.
 */
#include "content/timelines/story/tutorial_figures.hpp"

#include <algorithm>
#include <string>

#include "content/timelines/common/motions.hpp"
#include "content/timelines/common/names.hpp"
#include "content/timelines/common/palette.hpp"
#include "content/timelines/common/widgets.hpp"
#include "content/timelines/story/tutorial_hand.hpp"

namespace rumika::timelines::figures {
namespace {

constexpr float pitch = tileArea.width;

Layer& addTile(Timeline& t, int code) {
  return t.picture(code == faceDown ? "common/tiles/back" : tilePicture(code));
}

// Centres the row on 0: three tiles have their middles at -pitch, 0 and pitch, two at half a pitch
// either side. The count must not be 0, as count - 1 is unsigned.
float tileX(std::size_t index, std::size_t count) {
  return pitch * (static_cast<float>(index) - static_cast<float>(count - 1) / 2);
}

// The figure comes by value, so the mark lands on a copy. It becomes part of the looks and is
// scaled with them, but adds nothing to the width.
Figure marked(Figure figure, std::string_view mark) {
  figure.looks.picture(mark).at(figure.width / 2 - 3, 28).with(stampIn(22, 6, Clock::entry));
  return figure;
}

}  // namespace

// The words are held as a view, so they must outlive the figure, as string literals do.
Figure Figure::captioned(std::string_view words) const {
  return {looks, width, words};
}

Figure Figure::good() const {
  return marked(*this, "tutorial/marks/good");
}

Figure Figure::bad() const {
  return marked(*this, "tutorial/marks/bad");
}

Figure Figure::tapped() const {
  Figure figure = *this;
  // The path holds one place, the origin, so the hand taps and does not drag.
  figure.looks.clip(demonstration({{}}, -60)).at(width / 2 - 16, 10).scaled(0.7F);
  return figure;
}

Figure tiles(const std::vector<int>& codes) {
  Timeline t;
  for (std::size_t index = 0; index < codes.size(); ++index) {
    addTile(t, codes[index]).at(tileX(index, codes.size()), 0);
  }
  return {t, pitch * static_cast<float>(codes.size())};
}

Figure backs(int count) {
  // Round brackets make `count` elements; braces would make a list of these two numbers.
  return tiles(std::vector<int>(count, faceDown));
}

Figure awaited(int code) {
  Timeline t;
  t.picture("common/tile-glows/halo").with(pulse());
  addTile(t, code).sway(Channel::alpha, 0.7F, 1, 70);
  return {t, pitch};
}

// Needs at least one tile, since demonstration reads the first place of its path.
Figure chain(const std::vector<int>& codes) {
  constexpr float handScale = 0.7F;
  Figure figure = tiles(codes);
  std::vector<Point> path;
  for (std::size_t index = 0; index < codes.size(); ++index) {
    // The clip is shrunk by handScale, path and all, so each place is enlarged by as much
    // beforehand and comes out on its tile.
    path.push_back({tileX(index, codes.size()) / handScale, 0});
  }
  figure.looks.clip(demonstration(path, -40)).scaled(handScale);
  return figure;
}

Figure diagonal(int code) {
  constexpr float scale = 0.56F;
  Timeline t;
  for (const float side : {-0.5F, 0.5F}) {
    // The first tile lies 0.28 of a tile left and below, the second as far right and above. Their
    // middles are thus one shrunken tile apart both ways, and just the corners meet.
    addTile(t, code).at(Point{pitch, -tileArea.height} * (side * scale)).scaled(scale);
  }
  return {t, 2 * pitch * scale};
}

// `width` is the room claimed in a row once the picture is scaled; `scale` is not applied to it.
Figure picture(std::string_view name, float width, float scale) {
  Timeline t;
  t.picture(name).scaled(scale);
  return {t, width};
}

Figure struck(std::string_view portrait) {
  constexpr int blow = 30;
  Timeline t(90);
  t.picture(portrait).with(shake(blow, 8, 20));
  t.picture("common/effects/burst")
      .at(-34, -8)
      .scaled(0.3F)
      .tinted(palette::gold)
      .zoom({{blow - 4, 0.7}, {blow, 1.3, Ease::out}, {blow + 40, 0.7, Ease::inOut}});
  return {t, 110};
}

Figure control(ButtonCaption caption, ButtonColour colour) {
  Timeline t;
  // The enum values name the picture files, so renumbering either enum changes which art is shown.
  t.picture("common/button/" + std::to_string(static_cast<int>(colour)));
  t.picture("common/captions/" + std::to_string(static_cast<int>(caption)));
  return {t, buttonArea.width};
}

Figure number(int value) {
  Timeline t;
  t.clip(counter(value).startOn(value + 1)).scaled(1.4F).tinted(palette::gold);
  return {t, value < 10 ? 44.0F : 76.0F};
}

Figure gauge(float from, float to) {
  constexpr Rect bar = Rect::centred(170, 22);
  Timeline t(110);
  // Drawn double and halved, the panel comes to 184 by 36, a border of 7 round the bar. The width
  // returned below is the same 184.
  t.panel("common/panels/night", Rect::centred(2 * bar.width + 28, 2 * bar.height + 28)).scaled(0.5F);
  // The group's origin is the bar's left end, so stretching it moves only the right end.
  const Layer& level = t.group().at(bar.x, 0).stretchX({{20, from}, {60, to, Ease::inOut}});
  t.fill({0, bar.y, bar.width, bar.height}, palette::gold).in(level);
  t.fill({0, bar.y + 3, bar.width, 4}, palette::paper).in(level).faded(0.7F);
  return {t, bar.width + 14};
}

Figure arrow() {
  Timeline t;
  t.picture("common/effects/arrow").scaled(0.7F).sway(Channel::x, -3, 3, 50);
  return {t, 46};
}

Figure plus() {
  return picture("tutorial/marks/plus", 32);
}

void addRow(Timeline& t, const std::vector<Figure>& row, Rect area) {
  constexpr float gap = 18;
  constexpr float captionHeight = 24;
  // Starting at -gap cancels the gap counted after the last figure: three figures of 60 give 216,
  // not 234.
  float width = -gap;
  for (const Figure& figure : row) width += figure.width + gap;
  const bool captions =
      std::any_of(row.begin(), row.end(), [](const Figure& f) { return !f.caption.empty(); });
  const float room = area.height - (captions ? captionHeight : 0);
  // The 1 keeps a short row from being enlarged. A row 730 wide in an area of 584 is drawn at 0.8
  // or less.
  const float scale = std::min({1.0F, area.width / width, room / (tileArea.height + 6)});

  Point pen{area.centre().x - width * scale / 2, area.y + room / 2};
  int appears = 1;
  for (const Figure& figure : row) {
    appears += 2;
    const Layer& place =
        t.group().at(pen + Point{figure.width * scale / 2, 0}).with(popIn(appears, 10, Clock::entry));
    // Only the looks are scaled. The caption hangs on the unscaled place, so its text keeps its
    // size in a shrunken row, yet pops in with its figure.
    t.clip(figure.looks).in(place).scaled(scale);
    if (!figure.caption.empty()) {
      t.text(figure.caption, {18, palette::jade, Align::centre})
          .in(place)
          .at(0, tileArea.height * scale / 2 + captionHeight / 2 + 4);
    }
    pen.x += (figure.width + gap) * scale;
  }
}

}  // namespace rumika::timelines::figures
