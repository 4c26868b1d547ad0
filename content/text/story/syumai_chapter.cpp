/*
 * Holds the dialogue of the third chapter, stages 9 to 12, as constant pages that syumaiChapter
 * gathers into four episodes. The episodes view the arrays through spans, so a page can be added
 * without changing a count, and the arrays must outlive the chapter, as these do at namespace
 * scope. Some lines quote earlier ones word for word, so a change to one may need a change to the
 * other.
 */
#include "content/text/story/script.hpp"

// Chapter 3. A cook too shy to call a customer is steaming the circles, which look like his dumplings.
namespace rumika::texts {
namespace {

constexpr Speaker rumika = Speaker::heroine;
// In the first scene this side has nine pages in a row. From the third on, "normal" goes before
// "skaiwa" to restart the mouth; the second needs no such step, because it follows "fadein".
constexpr Speaker syumai = Speaker::opponent;

// clang-format off
constexpr StoryPage behindTheSteam[]{
  {syumai, "い、いらっしゃいませ……。", "あっ、ごめんなさい、大きくて。", {{}, {"fadein"}}},
  {syumai, "ぼ、ぼく、シューマイです。", "口べたで、何も話せなくて……。", {{}, {"skaiwa"}}},
  {syumai, "牌なんて、知らないです。", "ゆうべ降ってきた丸い柄のとか。", {{}, {"normal", "skaiwa"}}},
  {syumai, "筒子っていうんですよね。", "三十六枚とも、知らないです。", {{}, {"normal", "skaiwa"}}},
  {syumai, "上から見たシューマイに", "そっくりだなんて思ってないし、", {{}, {"normal", "skaiwa"}}},
  {syumai, "かわいくて、つい、せいろに", "並べたりもしてないし……。", {{}, {"normal", "skaiwa"}}},
  {syumai, "いちばん右の屋台の、", "上から三段目には、ないです。", {{}, {"normal", "skaiwa"}}},
  {syumai, "ああっ、そんなに問いつめないで！", "ぜんぶ白状しちゃう……！", {{}, {"normal", "skaiwa"}}},
  {syumai, "こ、こうなったら麻雀です！", "あと五分で蒸しあがるんです！", {{}, {"normal", "skaiwa"}}},
  {rumika, "私、まだ「こんばんは」も", "言ってないんですが。", {{"jito2"}, {"normal"}}},
  {rumika, "あと、いま", "「蒸しあがる」って言いました？", {{"kaiwa1"}, {}}},
};

// The title already puts the opponent in "tarari", hence the "normal" before it on the first page.
// Later the heroine's pages mostly send him "normal" themselves, so that his next pose can stand
// alone.
constexpr StoryPage underdone[]{
  {syumai, "ま、負けちゃった……。", "でも、ほかほかにできました。", {{}, {"normal", "tarari"}}},
  {rumika, "牌が熱くて持てない麻雀は", "初めてでした。", {{"jito2"}, {"normal"}}},
  {syumai, "おかしいな、まだ固いんです。", "竹串も通らなくて……。", {{"jito1"}, {"tarari"}}},
  {rumika, "一生通りません。", "本物を蒸せばいいでしょう。", {{"kaiwa3"}, {"normal"}}},
  {syumai, "本物は、その、売れ残ると", "かわいそうだから……。", {{"normal"}, {"naki3"}}},
  {rumika, "こんなにいい匂いなのに？", "呼びこみ、やってみてください。", {{"kaiwa1"}, {"normal"}}},
  {syumai, "（……ぃらっしゃぃませ……）", "ど、どうでした？叫びすぎ？", {{"normal"}, {"tarari"}}},
  {rumika, "湯気の音に負けてました。", "　", {{"jito1"}, {"normal"}}},
  {rumika, "そうだ。そのせいろで", "このお茶、温め直せませんか。", {{"kaiwa1"}, {}}},
  {syumai, "だ、だめです、満席です。", "二筒ちゃんが長風呂で……。", {{"jito1"}, {"tarari"}}},
  {rumika, "名前で呼びはじめた。", "手遅れになる前に助け出します。", {{"jito2"}, {"normal"}}},
};

// The heroine's pages leave the opponent as he is, so his own pages must differ from one to the
// next: "naki2", "naki3", "naki2", "naki3", "normal" and so on. Two alike in a row would leave his
// mouth still on the second. His last line here is quoted in the next scene.
constexpr StoryPage thePea[]{
  {syumai, "うっ、うっ……。ぼくなんて", "弁当の隅っこがお似合いなんだ。", {{}, {"naki2"}}},
  {rumika, "シューマイはわりと主役です。", "泣くと皮がふやけますよ。", {{"kaiwa1"}, {}}},
  {syumai, "ぼくは、上のグリーンピースです。", "みんな、よけて食べるんだ……。", {{"kaiwa2"}, {"naki3"}}},
  {rumika, "そっちが本体だったんですか。", "ずっと下と話してました。", {{"kaiwa5"}, {}}},
  {syumai, "牌は、ぼくをよけないんです。", "目が合っても、逃げないし。", {{"normal"}, {"naki2"}}},
  {rumika, "あの丸は目じゃないです。", "九筒だったら怖いでしょう。", {{"kaiwa3"}, {}}},
  {syumai, "九筒さんとは、まだ", "三つしか目を合わせられなくて。", {{"jito3"}, {"naki3"}}},
  {rumika, "牌にも人見知りしてる。", "……一個、味見していいですか。", {{"jito4"}, {}}},
  {syumai, "えっ、ど、どうぞ……。", "あっ、それは一筒です。", {{"kaiwa2"}, {"normal"}}},
  {rumika, "歯が折れるかと思った。", "では、こっちを。……もぐ。", {{"jito4"}, {}}},
  {syumai, "ま、まずいですよね、すみません！", "店をたたんで、皮にこもります！", {{"normal"}, {"naki2"}}},
  {rumika, "おいしい。すごく、おいしい。", "いま私、満面の笑みです。", {{"jito3"}, {}}},
  {syumai, "うそだあ！目が死んでるもの！", "朝市の魚と同じ目だもの！", {{}, {"naki3"}}},
  {rumika, "生まれつきです。", "言うときは言いますね、あなた。", {{"kaiwa5"}, {}}},
  {syumai, "本気かどうか、打てばわかります！", "せいろ全開、強火でいきまあす！", {{"kaiwa2"}, {"normal"}}},
};

// The three blows of the first line are the battles of the first three episodes; this one closes
// the chapter without a battle. Near the end the heroine's page already sends "TEREpose", so his
// reply sends "normal" before the same pose. The last page sends him nothing, and he stays as
// "fadeout2" left him.
constexpr StoryPage soldOut[]{
  {syumai, "三回も、まっすぐ殴られた……。", "うそのない、いい打ち筋でした。", {{}, {"naki4"}}},
  {rumika, "伝わってよかったです。", "方法はどうかと思いますが。", {{"kaiwa1"}, {}}},
  {syumai, "筒子のみんな、元気でね……。", "湯冷めしないでね……。", {{"normal"}, {"naki3"}}},
  {rumika, "牌が、つやつやになってる。", "ほんのり豚肉の香りもする。", {{"jito2"}, {}}},
  {syumai, "これでまた、お客さんのいない", "静かな屋台に戻ります……。", {{"jito4"}, {"naki4"}}},
  {rumika, "それなんですが。", "うしろ、見てください。", {{"kaiwa5"}, {"normal"}}},
  {syumai, "ひいっ！人が一列に並んでる！", "ぼくを順番に殴る気だ！", {{"jito4"}, {"naki3"}}},
  {rumika, "行列といいます。", "お客さんです。", {{"jito2"}, {}}},
  {syumai, "な、なんで？呼びこみなんて", "ぼく、一度もできてないのに。", {{"normal"}, {"naki4"}}},
  {rumika, "さっきの「強火でいきまあす」、", "港まで聞こえてましたよ。", {{"kaiwa1"}, {"normal"}}},
  {syumai, "えええっ、は、恥ずかしい！", "蒸発したい……！", {{"jito4"}, {"naki3"}}},
  {rumika, "「ポン」が言えれば商売できます。", "今度、卓で練習しましょう。", {{"kaiwa1"}, {"normal"}}},
  {syumai, "ぼ、ぼくも入っていいんですか？", "二人ぶん場所をとりますけど。", {{"normal"}, {"naki4"}}},
  {rumika, "どうぞ。あと私、グリーンピースは", "最初に食べる派です。", {{"kaiwa1"}, {"normal"}}},
  {syumai, "それって、きらいなものから", "片づけるタイプ、とかじゃ……。", {{"normal"}, {"naki4"}}},
  {rumika, "好きなものからです。", "……豆の話ですよ。", {{"kaiwa5"}, {"TEREpose"}}},
  {syumai, "お、お礼に、そのお茶……", "傷まないよう氷で冷やしました！", {{"normal"}, {"normal", "TEREpose"}}},
  {syumai, "伝票に、カラシでサインも！", "い、いらっしゃいませえええ！", {{"jito4"}, {"fadeout2"}}},
  {rumika, "伝票が、つんとする。", "お茶、ただいま四度。", {{"jito2"}, {}}},
};
// clang-format on

}  // namespace

// Each title sends the heroine "normal", which is why the first page of each scene can leave her
// without a pose. A fifth episode would not compile, but a missing one would pass silently as a
// scene with no pages.
constexpr Chapter syumaiChapter{{
    {{{"normal"}, {"none"}}, behindTheSteam},
    {{{"normal"}, {"tarari"}}, underdone},
    {{{"normal"}, {"naki"}}, thePea},
    {{{"normal"}, {"naki"}}, soldOut},
}};

}  // namespace rumika::texts
