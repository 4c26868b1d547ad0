#pragma once

#include "core/game_root.hpp"
#include "core/widgets/button.hpp"

namespace rumika {

/// The dialogue box, which types one page of `stext` at a time. What it has typed so far is kept in the
/// root's `TypewriterRecord`, where the puppets' mouths can see it.
class SerifuTextPanel : public GameClip {
 public:
  /// The box shows and hides its scene's two skip controls.
  SerifuTextPanel(Clip& scene, Button& skipAll, Clip& skip);

  /// Starts to type a page of the stage that is being played, abandoning the one before.
  void textsetfunc(int page);
  /// Shows the whole page at once.
  void skipfunc();
  /// Ends the typing of this scene for good, wherever it has got to.
  void stopserifufunc();

  /// A row's fields: one for each colour, and five copies that draw its outline and shadow.
  struct Row {
    Row(Clip& box, const std::string& name);

    void clear();
    void write(std::string_view text, int colour);

    TextField normal;
    TextField red;
    std::array<TextField, 5> copies;
  };

  Row maintext1{*this, "maintext1"};
  Row maintext2{*this, "maintext2"};

 private:
  void keepPace();
  void typeStep();
  /// Shows one more character of a row, and says whether that was its last.
  bool typeInto(Row& row, std::string_view text, int length, int colour);

  Button& skipAll_;
  Clip& skip_;
};

}  // namespace rumika
