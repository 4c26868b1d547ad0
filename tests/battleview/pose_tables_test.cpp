/*
 * Holds each fighter's model against a table of what its parts show in each pose. A test describes
 * a fighter by its parts, the strips behind them and its rows; expectTheTables plays those rows on
 * a single model in one battle, so a row starts from the looks that the row before it left, and
 * their order is part of the data. Apart from "none", the tables' labels are never matched with
 * the strips' own labels, only checked for consistent use. Further tests follow the heroine's
 * attack figure and compare the pieces that crying poses draw.
 */
#include <gmock/gmock.h>

#include <map>
#include <set>
#include <sstream>
#include <tuple>

#include "tools/play/battle_steps.hpp"

namespace rumika {
namespace {

using namespace play;

/// One row of a fighter's pose table: what a pose sets as it arrives, or, with a frame, what its body sets on
/// that frame. Each entry is a part and its label, as "part label", and a part left out must stay as it was.
struct Row {
  std::string_view pose;
  // Zero poses the model afresh. A positive number waits, without posing again, until the figure's
  // body stands on that frame, so such a row has to come after the row that enters its pose and
  // after that pose's rows with lower frames.
  int frame;
  // An empty string is a full claim: no part may change. The monkey's row for "naki2", for
  // example, holds all his parts to the looks that "naki" left.
  std::string sets;
};

/// A part of a fighter, and the figure's strips whose looks together show it.
struct Part {
  std::string_view name;
  // These are names that stripOf knows. Strips that no row speaks of are gathered under a part
  // such as "unnamed", and since the rows leave that part out, its strips are held still from the
  // first row to the last.
  std::vector<std::string_view> strips;
};

struct Fighter {
  // Empty means the heroine, whose model and body are reached by another path through the panel
  // than an opponent's.
  std::optional<OpponentId> opponent;
  std::vector<Part> parts;
  std::vector<Row> rows;
};

// Splits at the commas and then at blanks: "brows s2, eyes toR" maps brows to s2 and eyes to toR.
// An empty text gives an empty map, since the first getline already fails, and where a part is
// named twice the later label wins.
std::map<std::string, std::string> parse(std::string_view sets) {
  std::map<std::string, std::string> labels;
  // The braces matter: with parentheses this line would declare a function instead of a stream.
  std::istringstream entries{std::string(sets)};
  for (std::string entry; std::getline(entries, entry, ',');) {
    std::istringstream words(entry);
    std::string part;
    std::string label;
    // Reading by words skips the blank after each comma, so the part's name comes out bare and can
    // be matched with the names in the fighter's parts.
    words >> part >> label;
    labels[part] = label;
  }
  return labels;
}

// Finds a strip by the name that a part lists it under. An unknown name fails the test but still
// yields a valid clip, the body itself, so that the caller can carry on and the remaining rows are
// still played.
const Clip& stripOf(const PuppetBody& body, std::string_view name) {
  // The pairs hold references, so the strip handed back is the body's own and stays good after
  // this local array is gone.
  const std::pair<std::string_view, const Clip&> strips[] = {
      {"mayu", body.mayu},      {"eye", body.eye},     {"kuchi", body.kuchi}, {"yum", body.yum},
      {"ase", body.ase},        {"atama", body.atama}, {"sippo", body.sippo}, {"frontparts", body.frontparts},
      {"Larm", body.Larm},      {"Rarm", body.Rarm},   {"Lfoot", body.Lfoot}, {"Rfoot", body.Rfoot},
      {"drawing", body.drawing}};
  for (const auto& [candidate, strip] : strips) {
    if (candidate == name) return strip;
  }
  ADD_FAILURE() << "no strip " << name;
  return body;
}

// A look is the label that the timeline gives for the current frame, not the frame number, so a
// strip that moves between frames of the same label has not changed its look.
std::string_view labelOf(const Clip& strip) {
  return strip.timeline().labelAt(strip.currentFrame());
}

/// The looks of a part's strips, as one word.
std::string lookOf(const PuppetBody& body, const Part& part) {
  std::string look;
  for (const std::string_view name : part.strips) {
    const Clip& strip = stripOf(body, name);
    // The plus sign keeps neighbouring labels apart. Strips labelled "a" and "bc" give "a+bc+",
    // while "ab" and "c" give "ab+c+"; simply run together, both would read "abc" and count as one
    // look.
    look += std::string(labelOf(strip)) + '+';
  }
  return look;
}

/// Which looks each part has shown for each label: one label must always show one look, and two labels never
/// share one.
class Sightings {
 public:
  // Stores the sighting in both directions, because each map can reveal only one kind of conflict.
  // Repeating a sighting adds nothing to the sets; a set grows past one entry only when a label
  // and a look are paired differently than before.
  void note(const std::string& part, const std::string& label, const std::string& look) {
    looksOf_[part][label].insert(look);
    labelsOf_[part][look].insert(label);
  }

  // Labels are judged within their part alone: "s2" of the left arm may look quite unlike "s2" of
  // the right arm. With nothing noted, both loops have nothing to do and the check passes.
  void expectOneLookForEachLabel() const {
    for (const auto& [part, looks] : looksOf_) {
      for (const auto& [label, shown] : looks) {
        EXPECT_THAT(shown, testing::SizeIs(1)) << part << " " << label << " shows more than one look";
      }
    }
    for (const auto& [part, labels] : labelsOf_) {
      for (const auto& [look, meant] : labels) {
        EXPECT_THAT(meant, testing::SizeIs(1)) << part << " shows " << look << " for different labels";
      }
    }
  }

 private:
  // Part, then label, then the looks seen under it.
  std::map<std::string, std::map<std::string, std::set<std::string>>> looksOf_;
  // Part, then look, then the labels it was seen under.
  std::map<std::string, std::map<std::string, std::set<std::string>>> labelsOf_;
};

/// Plays every row on the battle screen's model, in order, and holds each part's looks against the table:
/// a part that a row leaves out keeps its look, one label always shows one look, two labels never share one,
/// and "none" shows nothing.
void expectTheTables(const Fighter& fighter) {
  // The heroine's battle needs somebody to face as well, so yumcha stands in when the fighter
  // names no opponent.
  auto game = waitingToDraw({.opponent = fighter.opponent.value_or(OpponentId::yumcha), .level = 50});
  SDEnsyutuPanel& panel = game.view.SDensyutu;
  // The cast gives both branches the common type Clip, so the result refers to the panel's own
  // model. Posing it here changes the very figure that the battle goes on ticking.
  Clip& model = fighter.opponent ? static_cast<Clip&>(panel.SDteki()) : panel.SDrua;
  // The strips are read from this inner figure, and the frames in the rows are its frames rather
  // than those of the model around it.
  const PuppetBody& body =
      fighter.opponent ? static_cast<PuppetBody&>(panel.SDteki().body) : panel.SDrua.SDrua;

  Sightings sightings;
  for (const Row& row : fighter.rows) {
    SCOPED_TRACE(std::string(row.pose) + (row.frame > 0 ? " on " + std::to_string(row.frame) : ""));
    std::map<std::string, std::string> before;
    // Taken for all parts before the row plays, since the old looks are gone once the pose has
    // arrived.
    for (const Part& part : fighter.parts) before[std::string(part.name)] = lookOf(body, part);
    if (row.frame == 0) {
      model.stopAt(row.pose);
    } else {
      // Nothing is posed here, so the looks in "before" are those of the pose's previous row. A
      // part that the new row leaves out must therefore look the same at the end of the wait as at
      // its start.
      game.tickUntil([&] { return body.currentFrame() == row.frame; }, 600);
    }
    // Catches a pose that handed over to another one during the wait, when the body's frame would
    // belong to something else. The assertion leaves the function, so the later rows and the
    // closing check are skipped.
    ASSERT_TRUE(model.isAt(row.pose));

    // Entries are struck off as their parts are met, so that what remains after the loop belongs
    // to no part of this fighter.
    std::map<std::string, std::string> labels = parse(row.sets);
    for (const Part& part : fighter.parts) {
      const std::string name(part.name);
      const auto label = labels.find(name);
      if (label == labels.end()) {
        EXPECT_EQ(lookOf(body, part), before[name]) << name << " is not the pose's to change";
        continue;
      }
      // A "none" is noted like any other label, so it too must have one look and share it with no
      // other label of the part.
      sightings.note(name, label->second, lookOf(body, part));
      if (label->second == "none") {
        // Here the table's word is matched with the strips' own labels, and a part of several
        // strips has to be empty in all of them.
        for (const std::string_view strip : part.strips) {
          EXPECT_EQ(labelOf(stripOf(body, strip)), "none") << name << " shows something";
        }
      }
      // This ends the use of the iterator, so it comes after the last reading of the label.
      labels.erase(label);
    }
    // Without this, a misspelt part such as "leftarm" would be ignored: the real part would merely
    // be checked for standing still.
    EXPECT_THAT(labels, testing::IsEmpty()) << "the table names parts that the fighter lacks";
  }
  // Left until all rows have played, because the rows that disagree may lie far apart: the
  // heroine's "mouth he" appears in "Fpose", on a frame of "Vsign" and again in "jito3".
  sightings.expectOneLookForEachLabel();
}

// Several poses change again while they run. In "Vsign" the mouth starts as "o", turns to "he" on
// frame 261, back to "o" on 276 and to "warai" on 286, and both times "o" must be the same look.
// Rows that leave out "drawing" require it to stay as an earlier pose set it.
TEST(PoseTables, TheHeroineShowsWhatHerTableGivesEachPart) {
  const Fighter heroine{
      std::nullopt,
      {{"brows", {"mayu"}},
       {"eyes", {"eye"}},
       {"mouth", {"kuchi"}},
       {"ribbons", {"atama", "sippo"}},
       {"overlay", {"frontparts"}},
       {"leftArm", {"Larm"}},
       {"rightArm", {"Rarm"}},
       {"leftFoot", {"Lfoot"}},
       {"rightFoot", {"Rfoot"}},
       {"drawing", {"drawing"}},
       {"unnamed", {"yum", "ase"}}},
      {
          {"normal", 0,
           "brows s2, eyes toR, mouth close, ribbons s2, overlay none, leftArm pa, rightArm pa, leftFoot s2, "
           "rightFoot s4"},
          {"Fpose", 0,
           "brows s1, eyes toR, mouth he, ribbons s2, overlay none, leftArm gu, rightArm pa, leftFoot s2, "
           "rightFoot s2, drawing 2"},
          {"Bstart", 0,
           "brows s1, eyes toR, mouth he, ribbons s2, overlay none, leftArm gu, rightArm sashi, leftFoot s1, "
           "rightFoot s1"},
          {"kibari", 0,
           "brows s1, eyes toR, mouth o, ribbons s2, overlay none, leftArm kibari, rightArm kibari, "
           "leftFoot s3, rightFoot s5"},
          {"tempai", 0,
           "brows s1, eyes toR, mouth o, ribbons s2, overlay none, leftArm kibari, rightArm kibari, "
           "leftFoot s3, rightFoot s5"},
          {"kougeki1", 0, ""},
          {"guard", 0,
           "brows s1, eyes toR, mouth o, ribbons s2, overlay guard, leftArm kibari, rightArm kibari, "
           "leftFoot s2, rightFoot s2, drawing 2"},
          {"kurau", 0,
           "brows naki, eyes close, mouth henahena, ribbons s2, overlay none, leftArm pa, rightArm pa, "
           "leftFoot s3, rightFoot s2, drawing 2"},
          {"chombo", 0, ""},
          {"chombo", 492,
           "brows naki, eyes close, mouth koro, ribbons s2, leftArm pa, rightArm pa, rightFoot s3"},
          {"Vsign", 0,
           "brows s1, eyes toR, mouth o, ribbons s2, overlay none, leftArm kibari, rightArm kibari, "
           "leftFoot s3, rightFoot s5"},
          {"Vsign", 261, "eyes close, mouth he"},
          {"Vsign", 276, "mouth o"},
          {"Vsign", 286,
           "eyes toC, mouth warai, brows s2, leftArm Vsign, rightArm pa, leftFoot s3, rightFoot s3"},
          {"make", 0,
           "brows naki, eyes close, mouth koro, ribbons s2, overlay none, leftArm pa, rightArm pa, "
           "leftFoot s1, rightFoot s1"},
          {"make", 360, "overlay none, leftFoot s4, rightFoot s6"},
          {"make", 368,
           "overlay make, brows naki, eyes close, mouth henahena, ribbons s2, leftArm pa, rightArm pa, "
           "leftFoot none, rightFoot none"},
          {"jito1", 0,
           "brows s1, eyes dayoon, mouth jito1, ribbons s2, overlay none, leftArm pa, rightArm pa, "
           "leftFoot s2, rightFoot s3, drawing 2"},
          {"jito2", 0,
           "brows s2, eyes dayoon, mouth jito2, ribbons s2, overlay ase, leftArm pa, rightArm pa, "
           "leftFoot s2, rightFoot s3, drawing 2"},
          {"odoroki", 0,
           "brows s2, eyes toR, mouth wao, ribbons s2, overlay none, leftArm pa, rightArm pa, leftFoot s2, "
           "rightFoot s4"},
          {"asesashi", 0,
           "brows s1, eyes close, mouth jito2, ribbons s2, overlay ase, leftArm pa, rightArm sashi, "
           "leftFoot s2, rightFoot s3, drawing 2"},
          {"ikari", 0,
           "brows s1, eyes dayoon, mouth jito1, ribbons s2, overlay ikari, leftArm pa, rightArm pa, "
           "leftFoot s2, rightFoot s3, drawing 2"},
          {"ikari2", 0,
           "brows s1, eyes dayoon, mouth jito1, ribbons s2, overlay ikari, leftArm gu, rightArm sashi, "
           "leftFoot s2, rightFoot s3, drawing 2"},
          // The seven rows of the table that carry these labels, in the order that the designer chose.
          {"kaiwa1", 0,
           "brows s1, eyes toR, mouth paku1, ribbons s2, overlay none, leftArm gu, rightArm pa, leftFoot s2, "
           "rightFoot s3, drawing 2"},
          {"kaiwa2", 0,
           "brows s1, eyes toR, mouth close, ribbons s2, overlay none, leftArm gu, rightArm pa, leftFoot s2, "
           "rightFoot s3, drawing 2"},
          {"kaiwa4", 0,
           "brows s1, eyes close, mouth jito2, ribbons s2, overlay none, leftArm pa, rightArm sashi, "
           "leftFoot s2, rightFoot s3, drawing 2"},
          {"kaiwa3", 0,
           "brows s1, eyes toR, mouth close, ribbons s2, overlay none, leftArm pa, rightArm pa, leftFoot s2, "
           "rightFoot s3, drawing 2"},
          {"jito3", 0,
           "brows s1, eyes dayoon, mouth he, ribbons s2, overlay none, leftArm pa, rightArm pa, leftFoot s2, "
           "rightFoot s3, drawing 2"},
          {"jito4", 0,
           "brows s2, eyes dayoon, mouth henahena, ribbons s2, overlay ase, leftArm pa, rightArm pa, "
           "leftFoot s2, rightFoot s3, drawing 2"},
          {"kaiwa5", 0,
           "brows s1, eyes close, mouth jito2, ribbons s2, overlay ase, leftArm pa, rightArm sashi, "
           "leftFoot s2, rightFoot s3, drawing 2"},
          // Last, for its effect plays on and ends the hand whatever pose follows.
          {"koutyaku", 0, ""},
      }};
  expectTheTables(heroine);
}

// The attack is played by a separate figure, attackBody, which expectTheTables does not read. Its
// arms are therefore compared with looks taken from the ordinary body in poses whose tables name
// them.
TEST(PoseTables, TheHeroinesAttackSwingsBackAndRecoversInTheLooksOfHerTables) {
  auto game = waitingToDraw();
  SD_rua& heroine = game.view.SDensyutu.SDrua;
  heroine.stopAt("Bstart");
  // In the table "Bstart" gives the left arm "gu" and "normal" gives the right arm "pa". The
  // strips' labels for these are read and copied now, because each further pose moves the strips.
  const std::string fist(labelOf(heroine.SDrua.Larm));
  heroine.stopAt("normal");
  const std::string open(labelOf(heroine.SDrua.Rarm));

  heroine.stopAt("kougeki2");
  const RuaAttackAnime& attack = heroine.attackBody;
  // The battle only runs forward, so the frames must be awaited in rising order: on 17 the swing
  // is drawn back, and by 27 the overlay is gone and the arms have returned to the two looks noted
  // above.
  game.tickUntil([&] { return attack.currentFrame() == 17; });
  EXPECT_EQ(labelOf(attack.frontparts), "back");
  EXPECT_EQ(labelOf(attack.Larm), "back");
  EXPECT_EQ(labelOf(attack.Rarm), "back");
  game.tickUntil([&] { return attack.currentFrame() == 27; });
  EXPECT_EQ(labelOf(attack.frontparts), "none");
  EXPECT_EQ(labelOf(attack.Larm), fist);
  EXPECT_EQ(labelOf(attack.Rarm), open);
}

// Shared by yumcha and syumai, whose rows differ in which of these parts they name. The cook's
// rows never mention the brows, so his must stay put throughout, while the tea mistress's rows
// never mention "ase".
const std::vector<Part> templateParts{{"overlay", {"frontparts"}},
                                      {"head", {"atama", "sippo"}},
                                      {"yum", {"yum"}},
                                      {"mouth", {"kuchi"}},
                                      {"eyes", {"eye"}},
                                      {"brows", {"mayu"}},
                                      {"rightArm", {"Rarm"}},
                                      {"leftArm", {"Larm"}},
                                      {"rightFoot", {"Rfoot"}},
                                      {"leftFoot", {"Lfoot"}},
                                      {"unnamed", {"drawing"}},
                                      {"ase", {"ase"}}};

/// The template's attack, on the frames of its body, after the pose.
std::vector<Row> templateAttack() {
  // The first row enters the pose and the others wait for its frames, so these rows must stay
  // together and in this order. Frame 184 names the left arm's "s3" again after frame 180, which
  // asks for the same look once more.
  return {{"kougeki", 0,
           "head s2, overlay none, yum s1, mouth s1, eyes s1, rightArm s2, leftArm s2, rightFoot s3, "
           "leftFoot s2"},
          {"kougeki", 172, "rightArm s3, leftArm s4"},
          {"kougeki", 180, "yum s2, leftArm s3, rightArm kibari"},
          {"kougeki", 182, "leftFoot s4"},
          {"kougeki", 184, "leftArm s3"},
          {"kougeki", 186, "yum s1"}};
}

// The pose "none" is not the label "none": its row is empty, so the strips must keep the looks
// that "fadeout" gave them. The brows are first named in "fadeout", and until then they must stay
// as the battle opened.
TEST(PoseTables, TheTeaMistressShowsWhatTheTemplateGivesEachPart) {
  const std::string normal =
      "head s2, overlay none, yum s1, mouth s1, eyes s1, rightArm s2, leftArm s2, rightFoot s3, leftFoot s2";
  // Not const, because the attack rows are put in below.
  Fighter yumcha{
      OpponentId::yumcha,
      templateParts,
      {
          {"normal", 0, normal},
          {"Fpose", 0, normal},
          {"Bstart", 0,
           "overlay s1, head s3, yum s1, mouth s1, eyes s1, rightArm none, leftArm none, rightFoot s2, "
           "leftFoot s3"},
          {"kibari", 0,
           "overlay none, head kibari, yum s2, mouth s2, eyes s2, rightArm kibari, leftArm kibari, rightFoot "
           "s4, "
           "leftFoot s5"},
          {"noten", 0,
           "overlay none, head kibari, yum s2, mouth s2, eyes s2, rightArm kibari, leftArm kibari, rightFoot "
           "s3, "
           "leftFoot s2"},
          {"kurau", 0,
           "overlay none, head yarare, yum s3, mouth s1, eyes s1, rightArm s2, leftArm s2, rightFoot s3, "
           "leftFoot s6"},
          {"fadeout", 0,
           "head s2, yum s2, mouth s3, eyes s3, brows s2, overlay none, rightArm s4, leftArm s7, rightFoot "
           "s3, "
           "leftFoot s2"},
          {"none", 0, ""},
          // The five idle rows, in the order that the designer gave them labels.
          {"normal2", 0,
           "head s2, yum s1, mouth s1, eyes s1, brows s1, overlay none, rightArm s4, leftArm s5, rightFoot "
           "s6, "
           "leftFoot s8"},
          {"normal3", 0,
           "head s2, yum s1, mouth s3, eyes s1, brows s1, overlay none, rightArm s4, leftArm s5, rightFoot "
           "s6, "
           "leftFoot s8"},
          {"ira", 0,
           "head s2, yum s1, mouth s3, eyes s2, brows s1, overlay s2, rightArm s5, leftArm s6, rightFoot s5, "
           "leftFoot s7"},
          {"ira2", 0,
           "head s2, yum s1, mouth s3, eyes s1, brows s2, overlay none, rightArm s4, leftArm s5, rightFoot "
           "s6, "
           "leftFoot s8"},
          {"mojimoji", 0,
           "head s2, yum s2, mouth s3, eyes s3, brows s2, overlay none, rightArm s4, leftArm s5, rightFoot "
           "s6, "
           "leftFoot s8"},
      }};
  const std::vector<Row> attack = templateAttack();
  // Index 5 is "kurau", after "normal", "Fpose", "Bstart", "kibari" and "noten", so the six attack
  // rows land between "noten" and "kurau". A row added or removed above them shifts that place,
  // and the number has to follow.
  yumcha.rows.insert(yumcha.rows.begin() + 5, attack.begin(), attack.end());
  expectTheTables(yumcha);
}

TEST(PoseTables, TheCookShowsWhatTheTemplateGivesEachPartWithHisOwnDifferences) {
  // Names neither "yum" nor "ase", so the rows that use it put their own entries in front, each
  // with its comma.
  const std::string idle =
      "overlay s3, head s3, mouth s3, eyes s1, rightArm s4, leftArm none, rightFoot s6, leftFoot s7";
  // The order gives the "normal" row its force. "Fpose" sets `yum` and the eyes to "s1" and
  // "kibari" sets them to "s2", so "normal", coming straight after, must still show the "s2"
  // looks. Were it played after "Fpose", a pose that wrongly reset them to "s1" would pass.
  Fighter syumai{
      OpponentId::syumai,
      templateParts,
      {
          {"Fpose", 0,
           "head s2, overlay none, yum s1, mouth s1, eyes s1, rightArm s2, leftArm s2, rightFoot s3, "
           "leftFoot s2"},
          {"kibari", 0,
           "overlay none, head kibari, yum s2, mouth s2, eyes s2, rightArm kibari, leftArm kibari, rightFoot "
           "s4, "
           "leftFoot s5"},
          // Leaves `yum` and the eyes of the stance.
          {"normal", 0,
           "head s2, overlay none, mouth s1, rightArm s2, leftArm s2, rightFoot s3, leftFoot s2"},
          {"Bstart", 0,
           "overlay s3, head s3, yum s1, mouth s1, eyes s1, rightArm s4, leftArm none, rightFoot s6, "
           "leftFoot s7"},
          {"noten", 0,
           "overlay none, head kibari, yum s2, mouth s2, eyes s2, rightArm kibari, leftArm kibari, rightFoot "
           "s3, "
           "leftFoot s2"},
          {"kurau", 0,
           "overlay none, head yarare, yum s3, mouth s1, eyes s1, rightArm s2, leftArm s2, rightFoot s3, "
           "leftFoot s6"},
          {"fadeout2", 0,
           "overlay none, head s2, yum s4, mouth s3, eyes s1, rightArm s2, leftArm s2, rightFoot s7, "
           "leftFoot s9"},
          {"none", 0, ""},
          {"tarari", 0, "yum s1, ase s1, " + idle},
          {"TEREpose", 0, "yum s4, " + idle},
          {"skaiwa", 0, "yum s1, ase none, " + idle},
          // The fade-in sets nothing itself, but its body's first frame raises the arms.
          {"fadein", 0, "rightArm s3, leftArm s4"},
      }};
  const std::vector<Row> attack = templateAttack();
  // Five rows precede "kurau" here too, though in another order, so the attack again follows
  // "noten".
  syumai.rows.insert(syumai.rows.begin() + 5, attack.begin(), attack.end());
  expectTheTables(syumai);
}

// The tail is a part of its own because it does not follow the head: with the head at "s3" it is
// at "s2" in "Bstart" but at "s1" in "mojimoji2". The two feet, in contrast, share one label, and
// their joined looks are compared as a pair.
TEST(PoseTables, TheMonkeyShowsWhatHisTableGivesEachPartAndSwingsHisTailByItsOwnColumn) {
  const std::string normal =
      "overlay none, head s2, mouth s1, brows s1, tail s1, rightArm s2, leftArm s2, foot s1";
  // "Fpose" comes back between "Bstart" and "kibari", which share head "s3", brows "s2" and tail
  // "s2". Without a different stance between them, a "kibari" that set none of these would go
  // unnoticed.
  const Fighter saru{
      OpponentId::saru,
      {{"overlay", {"frontparts"}},
       {"head", {"atama", "eye"}},
       {"mouth", {"kuchi"}},
       {"brows", {"mayu"}},
       {"tail", {"sippo"}},
       {"tears", {"yum"}},
       {"rightArm", {"Rarm"}},
       {"leftArm", {"Larm"}},
       {"foot", {"Lfoot", "Rfoot"}},
       {"unnamed", {"drawing", "ase"}}},
      {
          {"normal", 0, normal},
          {"Fpose", 0, normal},
          {"Bstart", 0,
           "overlay s1, head s3, mouth s2, brows s2, tail s2, rightArm none, leftArm none, foot s1"},
          {"Fpose", 0, normal},
          {"kibari", 0, "head s3, mouth s4, brows s2, tail s2, rightArm s4, leftArm s4, foot s1"},
          {"noten", 0, "head s3, mouth s2, tail s2, rightArm s4, leftArm s4, foot s1"},
          {"kougeki", 0,
           "overlay none, head s2, mouth s2, brows s2, tail s2, rightArm s5, leftArm s5, foot s2"},
          {"kougeki", 180, "leftArm s6, foot s1"},
          {"kougeki", 188, "leftArm s5, foot s2"},
          {"kurau", 0, "overlay s2, tail s2, rightArm s3, leftArm s5, foot s2"},
          {"normal2", 0,
           "overlay none, head s1, mouth s3, brows s1, tail s1, rightArm s3, leftArm s1, tears s1, "
           "foot s1"},
          {"naki", 0, "overlay s5, head s5, mouth s5, brows s4, tail s2, rightArm s2, leftArm none"},
          {"naki2", 0, ""},
          {"naki3", 0, ""},
          {"fadein", 0,
           "overlay s3, tears s1, head s2, mouth s2, brows s2, tail s2, rightArm s5, leftArm s5, "
           "foot s4"},
          {"fadein", 222,
           "overlay none, head s3, tears s1, mouth s4, brows s2, tail s2, rightArm s4, leftArm s4, "
           "foot s1"},
          {"fadeout", 0,
           "overlay s4, tears s2, head s2, mouth s2, brows s2, tail s2, rightArm none, leftArm none, "
           "foot s4"},
          {"none", 0, ""},
          // The other four idle rows, in the order that the designer gave them labels.
          {"normal3", 0,
           "overlay none, head s3, mouth s4, brows s2, tail s2, rightArm s4, leftArm s4, tears s1, "
           "foot s1"},
          {"normal4", 0,
           "overlay none, head s1, mouth s1, brows s1, tail s1, rightArm s3, leftArm s1, tears s1, "
           "foot s1"},
          {"mojimoji", 0,
           "overlay s1, head s2, mouth s2, brows s2, tail s2, rightArm none, leftArm none, tears s1, "
           "foot s1"},
          {"mojimoji2", 0,
           "overlay s1, head s3, mouth s2, brows s2, tail s1, rightArm none, leftArm none, tears s2, "
           "foot s1"},
      }};
  expectTheTables(saru);
}

// His head is made of five strips that change under one label, so a single strip out of step gives
// a new joined look and fails the test.
TEST(PoseTables, TheStormLordShowsWhatHisTableGivesEachPart) {
  const std::string normal = "overlay none, head s1, rightArm s1, leftArm s1, rightFoot s1, leftFoot s1";
  const std::string shaken = "overlay s4, head s4, rightArm s4, leftArm none, rightFoot s1, leftFoot s1";
  // "kibari" and "noten" set the same four labels. The "Fpose" between them puts the normal looks
  // back, so that "noten" has to set those labels itself instead of inheriting them.
  const Fighter ramow{
      OpponentId::ramow,
      {{"overlay", {"frontparts"}},
       {"head", {"atama", "sippo", "eye", "kuchi", "yum"}},
       {"rightArm", {"Rarm"}},
       {"leftArm", {"Larm"}},
       {"rightFoot", {"Rfoot"}},
       {"leftFoot", {"Lfoot"}},
       {"unnamed", {"mayu", "drawing", "ase"}}},
      {
          {"normal", 0, normal},
          {"Fpose", 0, normal},
          {"Bstart", 0, "overlay s3, head s3, rightArm s3, leftArm none, rightFoot s1, leftFoot s1"},
          {"kibari", 0, "overlay s1, head s2, rightArm none, leftArm none"},
          {"Fpose", 0, normal},
          {"noten", 0, "overlay s1, head s2, rightArm none, leftArm none"},
          // Its body's first frame raises the arms.
          {"kougeki", 0, "overlay none, rightArm s2, leftArm s2"},
          {"kougeki", 180, "overlay s2, leftArm s3, rightArm none"},
          {"kougeki", 186, "rightArm s2, leftArm s2, overlay none"},
          {"kurau", 0, "overlay none, head yarare, rightArm s1, leftArm s1, rightFoot s1, leftFoot s1"},
          {"naki", 0, shaken},
          {"naki3", 0, ""},
          {"fadeout", 0, "overlay s5, head s1, rightArm s5, leftArm none, rightFoot s1, leftFoot s1"},
          // Of his other four story poses: one as "naki", one idle.
          {"odoroki", 0, shaken},
          {"sreturn", 0, "overlay none, head s1, rightArm s5, leftArm s4, rightFoot s1, leftFoot s1"},
      }};
  expectTheTables(ramow);
}

// All strips form one part and no row names it, so each pose must leave the joined look as the
// battle opened with it. No sighting is ever noted, and the comparison with the look before each
// row does all the work.
TEST(PoseTables, NoPoseSetsAPartOfTheTrainingDummy) {
  const Fighter bokujin{OpponentId::bokujin,
                        {{"unnamed",
                          {"mayu", "eye", "kuchi", "yum", "atama", "sippo", "frontparts", "Larm", "Rarm",
                           "Lfoot", "Rfoot", "drawing", "ase"}}},
                        {{"Bstart", 0, ""},
                         {"kibari", 0, ""},
                         {"noten", 0, ""},
                         {"Fpose", 0, ""},
                         {"kougeki", 0, ""},
                         {"kurau", 0, ""},
                         {"naki", 0, ""},
                         {"normal", 0, ""}}};
  expectTheTables(bokujin);
}

/// Which pieces of its pages a model draws, some while after it is posed.
std::multiset<std::tuple<int, float, float>> piecesOf(OpponentId who, std::string_view pose) {
  // Each call opens its own battle, so no earlier pose can leave anything behind in the pieces.
  auto game = waitingToDraw({.opponent = who, .level = 50});
  OpponentModel& model = game.view.SDensyutu.SDteki();
  model.stopAt(pose);
  game.tick(40);
  DrawList quads;
  drawTree(model, quads);
  std::multiset<std::tuple<int, float, float>> pieces;
  for (const Quad& quad : quads) {
    // A piece is known by its page and the source point of its first corner. Where it lies on the
    // screen is left out, so a moved picture counts as the same, and the multiset ignores drawing
    // order but still counts repeated pieces.
    pieces.emplace(quad.page, quad.corners[0].source.x, quad.corners[0].source.y);
  }
  return pieces;
}

// Compares drawn pieces instead of strips. The tables of these two opponents above have no row for
// a crying pose, so this is where those poses are held to one another.
TEST(PoseTables, EveryCryingPoseButTheTantrumShowsTheSameCryingPicture) {
  const std::pair<OpponentId, std::vector<std::string_view>> criers[] = {
      {OpponentId::yumcha, {"naki2"}}, {OpponentId::syumai, {"naki2", "naki4"}}};
  for (const auto& [who, poses] : criers) {
    SCOPED_TRACE(numberOf(who));
    const auto crying = piecesOf(who, "naki");
    for (const std::string_view pose : poses) EXPECT_EQ(piecesOf(who, pose), crying) << pose;
    // The difference also shows that the comparison can tell poses apart: if crying drew nothing
    // in any pose, the equalities above would hold but this would fail.
    EXPECT_NE(piecesOf(who, "naki3"), crying);
  }
}

}  // namespace
}  // namespace rumika
