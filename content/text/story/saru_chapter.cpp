/*
 * Holds the words and poses of four scenes as constant tables, which saruChapter joins in playing
 * order. A page gives its speaker, two rows of text and the poses for both puppets, the heroine's
 * first. Poses carry over from the scene's title and from page to page, so moving or dropping a
 * page can change how its neighbours look and whether a mouth starts to talk.
 */
#include "content/text/story/script.hpp"

// Chapter 2. An acrobat whom nobody watches has seated the bamboos as his audience.
namespace rumika::texts {
namespace {

constexpr Speaker rumika = Speaker::heroine;
// The speaker does not limit the poses: a page of rumika's may still move the opponent, and the
// other way round.
constexpr Speaker saru = Speaker::opponent;

// clang-format off
constexpr StoryPage bewareOfMonkey[]{
  {rumika, "「猿注意」の看板……。", "横に手形とサインがある。", {{"jito2"}, {}}},
  {saru, "とうっ！竹をしならせ宙を舞う！", "峠の大スター、ただいま参上！", {{"odoroki"}, {"fadein"}}},
  {rumika, "出た。注意する間もなかった。", "どちらさまですか。", {{"kaiwa1"}, {"normal4"}}},
  {saru, "聞いて驚け！空中三回転の", "天才軽業師、その名も……サル！", {{"normal"}, {"normal3"}}},
  {rumika, "種族名ですね。", "　", {{"jito1"}, {"normal4"}}},
  {saru, "げ、芸名は考え中なんだよ。", "かれこれ八年ほど……。", {{}, {"mojimoji"}}},
  {rumika, "このへんに、竹の絵の牌が", "落ちてきませんでしたか。", {{"kaiwa1"}, {"normal4"}}},
  {saru, "おう、オレ様のお客さんだな！", "ゆうべから満員御礼だぜ！", {{"normal"}, {"normal2"}}},
  {rumika, "索子が切り株に並べてある……。", "座布団まで敷いてある……。", {{"jito2"}, {"normal4"}}},
  {saru, "最前列の鳥のお嬢さんなんか", "まばたきもせずオレ様に夢中だ！", {{"jito1"}, {"normal3"}}},
  {rumika, "それは一索。絵です。", "返してください、配達中なので。", {{"asesashi"}, {"normal4"}}},
  {saru, "配達？ははーん、さては", "オレ様のサインが目当てだな？", {{"jito1"}, {"normal2"}}},
  {rumika, "ほしいのはハンコと牌です。", "この町、話を聞く人がいない。", {{"jito2"}, {"normal4"}}},
};

// While saru speaks, the heroine goes back to "normal", so that her next pose begins afresh. His
// own poses alternate between "normal3" and "normal2" for the same reason. A page with a gag has
// to spell out its poses, since the gag is the last field.
constexpr StoryPage fallingFromTrees[]{
  {saru, "見たか！いまのがオレ様の新技、", "「わざと負け」だ！", {{"normal"}, {"normal3"}}},
  {rumika, "頭から地面に刺さってましたが。", "抜いたの、私ですが。", {{"jito2"}, {}}},
  {saru, "着地まで計算どおりよ！", "タケノコの気持ちがわかったぜ。", {{"normal"}, {"normal2"}}},
  {rumika, "猿も木から落ちる、ですね。", "では、牌をこちらに。", {{"kaiwa1"}, {}}},
  {saru, "残念、竹はイネの仲間だ！", "だから木からは落ちてねえ！", {{"normal"}, {"normal3"}}},
  {rumika, "そこだけ学があるの、", "腹が立ちますね。", {{"jito2"}, {}}},
  {saru, "見ろ、客席も三枚ずつそろって", "アンコー……ルの大合唱だ！", {{"normal"}, {"normal2"}}},
  {rumika, "それは暗刻。……いまので", "お茶が十度は冷めました。", {{"asesashi"}, {}}, Gag::paperFan},
  {saru, "よーし、場があったまったな！", "第二幕の開演だ、ウッキー！", {{"normal"}, {"normal3"}}},
};

// The opening counts two defeats, so this scene must stay third. On the seventh page saru is still
// in "normal3" from the fifth; "normal2" goes first to let "normal3" begin again.
constexpr StoryPage handsOffTheTea[]{
  {saru, "二連敗……と見せかけて", "盛り上げる！これがスターだ！", {{"normal"}, {"normal3"}}},
  {rumika, "ひざ、笑ってますよ。", "客席より先に。", {{"kaiwa1"}, {}}},
  {saru, "そこで最終幕は、とっておき！", "名づけて「大回転・茶びん投げ」！", {{"normal"}, {"normal2"}}},
  {rumika, "へえ。その茶びん、うちのに", "よく似て……岡持ちが軽い。", {{"asesashi"}, {}}},
  {saru, "さっき借りて練習しといたぜ！", "空中で二百回は回したな！", {{}, {"normal3"}}},
  {rumika, "……お客さまのお茶を。", "風通しのいい空中で。二百回。", {{"jito2"}, {}}},
  {saru, "一滴もこぼしてねえぞ！", "ふーふーする手間も省けたろ？", {{"ikari"}, {"normal2", "normal3"}}},
  {saru, "……あれ？おーい。", "なんで鳥がみんな逃げてくの？", {{}, {}}},
  {rumika, "三十八度。ぬるま湯です。", "あなたの人生と同じ温度です。", {{"ikari2"}, {}}},
  {saru, "お、おい、目が笑ってねえぞ！", "……いや、それは最初からか！", {{"ikari"}, {"normal2"}}},
  {saru, "待て、話せばわかる！", "バナナか？バナナでいいのか？", {{}, {}}},
  {rumika, "見ざる、聞かざる、許さざる。", "卓につきなさい。", {{"ikari2"}, {}}},
};

// After "fadeout" the last three pages send "none", which keeps the opponent away while the
// heroine speaks alone. The tea ends at 25 degrees, down from 38 in the scene before.
constexpr StoryPage firstApplause[]{
  {saru, "まいった……。本当は知ってたさ。", "あいつら、拍手しねえんだ。", {{"normal"}, {"mojimoji2"}}},
  {rumika, "手がないですからね。", "このくだり、今日二人目です。", {{"kaiwa1"}, {}}},
  {saru, "八年やって、客はゼロ。", "看板まで自分で立てたのによ。", {{"normal"}, {"normal2", "mojimoji2"}}},
  {rumika, "原因、それです。", "「猿注意」じゃ人は来ません。", {{"asesashi"}, {}}},
  {saru, "えっ。「猿に注目」って", "意味じゃねえの！？", {{"normal"}, {"normal2"}}},
  {rumika, "竹がイネ科なのは知ってたのに。", "　", {{"jito3"}, {}}},
  {rumika, "でも、一滴もこぼさない腕は", "配達員として尊敬します。ぱち。", {{"kaiwa1"}, {}}},
  {saru, "は、拍手だ……！一回だけど！", "よし、あと二百回、回すか！", {{"normal"}, {"normal3"}}},
  {rumika, "茶びんから手を離しなさい。", "芸なら、麻雀卓で見てあげます。", {{"ikari2"}, {"mojimoji2"}}, Gag::paperFan},
  {saru, "客が三人も！？大入りじゃねえか！", "丸い牌なら夜市へ飛んでったぜ！", {{"normal"}, {"normal2"}}},
  {saru, "お礼に伝票へサインしといた！", "あばよ、ファン第一号！", {{}, {"fadeout"}}},
  {rumika, "……今度は金額の上に。", "しかも手形つき。", {{"jito2"}, {"none"}}},
  {rumika, "去る者は追わず。", "……サルだけに。", {{"kaiwa1"}, {"none"}}},
  {rumika, "いまので、また冷めた。", "お茶、ただいま二十五度。", {{"jito3"}, {"none"}}},
};
// clang-format on

}  // namespace

constexpr Chapter saruChapter{{
    {{{}, {"none"}}, bewareOfMonkey},
    {{{}, {"normal"}}, fallingFromTrees},
    {{{}, {"normal"}}, handsOffTheTea},
    {{{}, {"naki"}}, firstApplause},
}};

}  // namespace rumika::texts
