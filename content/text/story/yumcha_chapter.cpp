/*
 * Holds the dialogue of the first chapter, stages 1 to 4, as constant pages grouped by scene and
 * gathered in yumchaChapter. It also starts threads that the later chapters take up: the signed
 * delivery slip, and the tea that cools from 80 degrees in the second scene to 60 in the fourth.
 * Later figures go on from there, so they have to change together.
 */
#include "content/text/story/script.hpp"

// Chapter 1. A lonely heiress has taken the white dragons for sugar lumps, and then for friends.
namespace rumika::texts {
namespace {

constexpr Speaker rumika = Speaker::heroine;
// This side has room for four poses on a page. The first scene's eleventh page uses all four,
// ending in "ira2"; a fifth would not compile.
constexpr Speaker yumcha = Speaker::opponent;

// clang-format off
constexpr StoryPage sugarLumps[]{
  {rumika, "まいど、流美茶房です。", "出前の途中なので通ります。", {{"kaiwa1"}, {"normal2"}}},
  {yumcha, "お待ちなさい、そこの庶民！", "わたくしを見て素通りですの？", {{"kaiwa2"}, {"ira2"}}},
  {rumika, "頭に急須をのせた人とは", "目を合わせるなと、店長が。", {{"kaiwa1"}, {"ira"}}},
  {yumcha, "ティーポットですわ！", "金壺楼の令嬢、ヤムチですわ！", {{"jito1"}, {"ira2"}}},
  {rumika, "ゆうべの大風で、町じゅうの", "麻雀牌が飛ばされたんですが。", {{"kaiwa1"}, {"normal2"}}},
  {yumcha, "あら、存じませんわ。", "（ジャラジャラジャラ）", {{"kaiwa2"}, {"normal3"}}},
  {rumika, "いま、急須が鳴りましたね。", "　", {{"kaiwa4"}, {"normal2"}}},
  {yumcha, "こ、これは天から降ってきた", "最高級の角砂糖ですわ！", {{"jito1"}, {"mojimoji"}}},
  {rumika, "それ「白」です。犯人、確保。", "本日の最短記録。", {{"Vsign"}, {"ira"}}},
  {yumcha, "どうりで溶けないと……。", "三時間もかき混ぜましたのに。", {{"jito1"}, {"mojimoji"}}},
  {yumcha, "いいえ！溶けない砂糖こそ", "永遠の美。つまり、わたくし！", {{}, {"normal2", "normal3", "normal2", "ira2"}}},
  {rumika, "返してください。牌がないと", "うちの店、客が来ないんです。", {{"kaiwa1"}, {"normal2"}}},
  {yumcha, "あら、そのお茶はどちらへ？", "ずいぶん熱々ですこと。", {{"kaiwa2"}, {"normal3"}}},
  {rumika, "丘の上の塔へ、四人前。", "冷める前にハンコをもらいます。", {{"kaiwa1"}, {"normal2"}}},
  {yumcha, "まあ、わたくしのサインを？", "しかたのないファンですこと。", {{"jito1"}, {"mojimoji"}}},
  {rumika, "一文字も合ってません。", "麻雀で決めましょう。巻きで。", {{"kaiwa1"}, {"normal2"}}},
  {yumcha, "よくってよ！わたくし、生まれて", "一度も泣いたことがないんですの！", {{"kaiwa2"}, {"normal3"}}},
};

// The rounds of tea count the battles: the first brew is the one just lost, the second the one to
// come. The heroine is sent "kaiwa2" whenever yumcha speaks, so that her own next pose begins
// anew, even when it is "jito2" again.
constexpr StoryPage notCrying[]{
  {yumcha, "びええええええええええん！", "", {{"kaiwa2"}, {"naki3"}}},
  {rumika, "生まれて初めてにしては", "泣き慣れてますね。", {{"jito2"}, {"naki2"}}},
  {yumcha, "泣いてませんわ！これは", "目から出る一番茶ですわ！", {{"kaiwa2"}, {"naki3"}}},
  {rumika, "産地は聞かないでおきます。", "さ、牌を返してください。", {{"kaiwa3"}, {}}},
  {yumcha, "いまのは「洗茶」ですの。", "一煎目は捨てるのが作法ですわ。", {{"kaiwa2"}, {"normal"}}},
  {rumika, "負けをお作法みたいに", "言わないでください。", {{"jito2"}, {"naki2"}}},
  {yumcha, "お茶は二煎目からが本番！", "花開くわたくしをご覧あそばせ！", {{"kaiwa2"}, {"normal"}}},
  {rumika, "こっちのお茶は、いま八十度。", "飲みごろのうちに終わらせます。", {{"kaiwa1"}, {}}},
  {yumcha, "ま、待って。鼻をかみますから。", "……ちーん。さあ、勝負ですわ！", {{"kaiwa2"}, {"naki2"}}},
};

// On the second page the opponent is sent "naki2" while the heroine speaks. The third page wants
// the same pose for a talking mouth, so it sends "normal" first.
constexpr StoryPage spentLeaves[]{
  {yumcha, "びえええ！二番茶ですわ！", "二番茶が止まりませんわ！", {{}, {"naki3"}}},
  {rumika, "道に水たまりができてます。", "打ち水、助かります。", {{"kaiwa3"}, {"naki2"}}},
  {yumcha, "だってこの子たち、真っ白で", "お顔がないでしょう？", {{}, {"normal", "naki2"}}},
  {rumika, "白ですからね。", "　", {{"kaiwa1"}, {}}},
  {yumcha, "嫌な顔ひとつせず、最後まで", "お話を聞いてくれましたの！", {{}, {"naki3"}}},
  {rumika, "顔がないですからね。", "……ちなみに、何時間ほど？", {{"jito2"}, {}}},
  {yumcha, "九時間ですわ。大切なお友達、", "三煎目で守ってみせますわ！", {{}, {"normal"}}},
  {rumika, "それ、世間では出がらしです。", "牌のためにも、勝ちます。", {{"kaiwa3"}, {}}},
};

// The opponent names the place where the second chapter is set, then leaves with "fadeout". The
// heroine's three closing pages use three different poses, so her mouth starts on each.
constexpr StoryPage teaParty[]{
  {yumcha, "もう一滴も出ませんわ……。", "白は、お返しいたします。", {{"jito1"}, {"naki3"}}},
  {rumika, "出てますよ、滝のように。", "うわ、牌がいい香り。", {{"jito2"}, {}}},
  {yumcha, "これでまた、ひとりのお茶会。", "壁に話しかける日々ですわ。", {{"jito1"}, {"naki2"}}},
  {rumika, "麻雀なら、三人が半荘ずっと", "逃げずに座っていますよ。", {{"kaiwa3"}, {}}},
  {yumcha, "なんですって！？", "合法的に、お話し放題！？", {{"jito1"}, {"normal"}}},
  {rumika, "余計なことを教えた気がする。", "……卓が立ったら呼びますから。", {{"jito2"}, {}}},
  {yumcha, "や、約束ですわよ！残りの牌は", "竹林の峠へ飛んでいきましたわ。", {{}, {"naki2"}}},
  {yumcha, "お礼にサインをしておきましたわ。", "ではごきげんよう、おほほほほ！", {{"jito1"}, {"fadeout"}}},
  {rumika, "……伝票に書かれた。", "しかも、お客さんの名前の上に。", {{"jito2"}, {"none"}}},
  {rumika, "読めない。まあ、塔の上に", "住む人なんて、一人でしょう。", {{"kaiwa3"}, {"none"}}},
  {rumika, "お茶は、ただいま六十度。", "まだ「温かい」で通ります。", {{"kaiwa1"}, {"none"}}},
};
// clang-format on

}  // namespace

// The last three titles send the heroine nothing, so she keeps her earlier pose. They put the
// opponent in "naki", and the first pages send "naki3", a different pose, so that her mouth
// starts.
constexpr Chapter yumchaChapter{{
    {{{"normal"}, {"normal2"}}, sugarLumps},
    {{{}, {"naki"}}, notCrying},
    {{{}, {"naki"}}, spentLeaves},
    {{{}, {"naki"}}, teaParty},
}};

}  // namespace rumika::texts
