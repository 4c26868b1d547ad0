/*
 * Renders draw lists through the camera and hands the bitmaps to the album, singly or joined into
 * a contact sheet. strip ticks the game between the cells it keeps and then writes the sheet, so
 * cells kept before it come first on that sheet.
 */
#include "tools/gallery/gallery.hpp"

#include <cmath>

#include "platform/display/quads.hpp"

namespace rumika {
namespace {

constexpr int sheetWidth = 1600;
constexpr int mostColumns = 4;
constexpr int gutter = 4;
constexpr std::size_t bytesPerPixel = 4;

/// Writes in the bottom band, where it covers nothing of the game.
void addNumber(DrawList& picture, int number) {
  constexpr Rect plate{176, 584, 96, 56};
  addFill(picture, plate, {});
  addText(picture, std::to_string(number), {48, {0, 0, 0}, Align::centre}, {{.origin = plate.centre()}});
}

std::size_t offsetOf(const Bitmap& bitmap, int x, int y) {
  return static_cast<std::size_t>(y * bitmap.width + x) * bytesPerPixel;
}

void paste(Bitmap& sheet, const Bitmap& cell, int left, int top) {
  for (int y = 0; y < cell.height; ++y) {
    // Copies one row at a time, as the sheet's rows are longer. Nothing is clipped: the cell must
    // lie inside the sheet.
    std::copy_n(&cell.pixels[offsetOf(cell, 0, y)], offsetOf(cell, 0, 1),
                &sheet.pixels[offsetOf(sheet, left, top + y)]);
  }
}

}  // namespace

void Gallery::shoot(std::string_view name, const DrawList& picture, int zoom) {
  const View view =
      View::fitted(static_cast<int>(screenArea.width) * zoom, static_cast<int>(screenArea.height) * zoom);
  album_(name, camera_(picture, view));
}

void Gallery::strip(std::string_view name, Table& game, int count, int everyTicks) {
  for (int cell = 0; cell < count; ++cell) {
    if (cell > 0) game.tick(everyTicks);
    addCell(game);
  }
  writeSheet(name);
}

void Gallery::writeSheet(std::string_view name) {
  const int count = static_cast<int>(cells_.size());
  const int columns = std::clamp(static_cast<int>(std::ceil(std::sqrt(count))), 2, mostColumns);
  const int rows = (count + columns - 1) / columns;
  // Cells keep the screen's 3:2 shape. Four columns give (400 - 4) / 3 = 132, so a cell is 396 ×
  // 264.
  const int third = (sheetWidth / columns - gutter) / 3;
  const View view = View::fitted(3 * third, 2 * third);

  // No gutter follows the last column or row. Without cells the height would come to -4, hence the
  // least of 1.
  Bitmap sheet{columns * (view.width + gutter) - gutter, std::max(1, rows * (view.height + gutter) - gutter)};
  sheet.pixels.assign(offsetOf(sheet, 0, sheet.height), 255);
  int index = 0;
  for (DrawList& cell : cells_) {
    addNumber(cell, index + 1);
    paste(sheet, camera_(cell, view), index % columns * (view.width + gutter),
          index / columns * (view.height + gutter));
    ++index;
  }
  cells_.clear();
  album_(name, sheet);
}

std::vector<GalleryScene>& galleryScenes() {
  // Made on first use, so scenes can register during static initialisation in any order of files.
  static std::vector<GalleryScene> scenes;
  return scenes;
}

}  // namespace rumika
