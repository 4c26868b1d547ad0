/*
 * Types a story page into two rows, a character at a time. textsetfunc loads the page and clears
 * textwaitflag; from then on each tick goes through keepPace, and when a step is due through
 * typeStep and typeInto, until the last character, skipfunc or stopserifufunc sets the flag again.
 * The progress is kept in the root, not in the panel.
 */
#include "story/serifu_text_panel.hpp"

#include "platform/utf8.hpp"

namespace rumika {

SerifuTextPanel::Row::Row(Clip& box, const std::string& name)
    : normal(box, name),
      red(box, name + "red"),
      copies{
          {{box, name + 'a'}, {box, name + 'b'}, {box, name + 'c'}, {box, name + 'd'}, {box, name + 'e'}}} {}

void SerifuTextPanel::Row::clear() {
  red.setText("");
  write("", numberOf(texts::Speaker::heroine));
}

// Only one colour's field is written, so the other keeps its old text until clear empties both.
void SerifuTextPanel::Row::write(std::string_view text, int colour) {
  (colour == numberOf(texts::Speaker::opponent) ? red : normal).setText(text);
  for (TextField& copy : copies) copy.setText(text);
}

SerifuTextPanel::SerifuTextPanel(Clip& scene, Button& skipAll, Clip& skip)
    : GameClip(scene, "snaka"), skipAll_(skipAll), skip_(skip) {
  on(1, [this] { onTick([this] { keepPace(); }); });
}

void SerifuTextPanel::textsetfunc(int page) {
  GameRoot& game = root();
  const texts::StoryPage& words = game.stext.at(game.storyselected - 1).pages[page];
  maintext1.clear();
  maintext2.clear();
  game.danrakunow = 0;
  game.textnowcount = 0;
  game.texthyoujinow.clear();
  game.texthyouji1 = words.upper;
  game.texthyouji2 = words.lower;
  game.textcolor1 = game.textcolor2 = numberOf(words.speaker);
  game.textcount1 = utf8::length(words.upper);
  game.textcount2 = utf8::length(words.lower);
  game.textwaitflag = false;
  skipAll_.turnOff();
}

void SerifuTextPanel::skipfunc() {
  GameRoot& game = root();
  game.textwaitflag = true;
  maintext1.write(game.texthyouji1, game.textcolor1);
  maintext2.write(game.texthyouji2, game.textcolor2);
  skipAll_.turnOn(ButtonCaption::skipAll);
}

void SerifuTextPanel::stopserifufunc() {
  // With no tick handler left, a later textsetfunc can lower textwaitflag and still nothing is
  // typed.
  onTick(nullptr);
  root().textwaitflag = true;
}

void SerifuTextPanel::keepPace() {
  GameRoot& game = root();
  if (game.textwaitflag) return;
  // With textwaitsettei at 2, three ticks count up and the fourth types: one step every
  // textwaitsettei + 2 ticks.
  if (game.textwait > game.textwaitsettei) {
    game.textwait = 0;
    typeStep();
  } else {
    ++game.textwait;
  }
}

// The step that ends the upper row also begins the lower.
void SerifuTextPanel::typeStep() {
  GameRoot& game = root();
  if (game.danrakunow == 0 && typeInto(maintext1, game.texthyouji1, game.textcount1, game.textcolor1)) {
    game.danrakunow = 1;
    game.texthyoujinow.clear();
    game.textnowcount = 0;
  }
  if (game.danrakunow == 1 && typeInto(maintext2, game.texthyouji2, game.textcount2, game.textcolor2)) {
    skipAll_.turnOn(ButtonCaption::skipAll);
    skip_.stopAt(1);
    game.danrakunow = 2;
    game.textwaitflag = true;
  }
}

bool SerifuTextPanel::typeInto(Row& row, std::string_view text, int length, int colour) {
  GameRoot& game = root();
  game.soundplayerfunction(SoundCue::typing);
  game.texthyoujinow = utf8::prefix(text, game.textnowcount);
  for (int blank = game.textnowcount; blank < length; ++blank) game.texthyoujinow += GameRoot::textspace;
  row.write(game.texthyoujinow, colour);
  // The first step shows blanks only, so a row of 3 characters takes 4 steps and an empty row ends
  // on its first.
  return ++game.textnowcount > length;
}

}  // namespace rumika
