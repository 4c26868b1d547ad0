/*
 * Holds a chapter's dialogue as four scenes, gathered at the end into ramowChapter. Each page has
 * a speaker, two lines of speech and two lists of labels, either of which may be empty. Later
 * scenes answer earlier ones, so a change to a joke or a detail often touches several.
 */
#include "content/text/story/script.hpp"

// Chapter 4. The lord of the gale, a most attentive host, has waited three hundred years for a game.
namespace rumika::texts {
namespace {

constexpr Speaker rumika = Speaker::heroine;
constexpr Speaker ramow = Speaker::opponent;

// clang-format off
constexpr StoryPage lordOfTheGale[]{
  {ramow, "ふはははは！よくぞ来た、人の子！", "我こそは烈風の王、ラモウ！", {{"odoroki"}, {"normal"}}},
  {rumika, "すごい風。前髪が終わりました。", "牌をさらったのは、あなたですね。", {{"kaiwa1"}, {}}},
  {ramow, "いかにも！返してほしくば", "この我と卓を囲むがよい！", {{"normal"}, {"Bstart"}}},
  {rumika, "座布団が温めてある。", "お茶うけと、おしぼりまで。", {{"kaiwa3"}, {"normal"}}},
  {ramow, "遠路はるばる、ご足労であった！", "階段、きつくはなかったか！", {{"normal"}, {"Bstart"}}},
  {ramow, "足もとが滑るゆえ気をつけよ！", "お手洗いは出て右だ！ふははは！", {{}, {"normal", "Bstart"}}},
  {rumika, "魔王みたいな声で", "旅館みたいなことを言う。", {{"kaiwa1"}, {"normal"}}},
  {rumika, "でも、配達がつかえてるんです。", "一局で終わらせます。", {{"Bstart"}, {}}},
  {ramow, "一局！？そ、そう急くな！", "夕飯も用意してあるのだぞ！", {{"normal"}, {"Bstart"}}},
};

// Ramow has just lost. The weathercock and the flowerpot in the side seats return in the last
// scene, where Rumika tells him not to count them.
constexpr StoryPage oneMoreRound[]{
  {ramow, "ふはは、負けた！なんと楽しい！", "……いや、なんと忌々しい！", {{"kaiwa3"}, {"Bstart"}}},
  {rumika, "さっきから気になってたんですが", "その両どなりの席は、何ですか。", {{"kaiwa4"}, {}}},
  {ramow, "我が宿敵、風見鶏と植木鉢だ！", "三百年、一枚も牌を切らぬ！", {{"jito1"}, {"Bstart"}}},
  {rumika, "それは長考じゃないです。", "そういう置物です。", {{"jito2"}, {}}, Gag::paperFan},
  {ramow, "ええい、黙れ！あと半荘だけ！", "このとおり！お願いします！", {{"jito1"}, {"Bstart"}}},
};

// The slipping mask and the tiny hand prepare his unmasking, and the Thursday visits he demands
// here become her way of collecting the bill.
constexpr StoryPage stayTheNight[]{
  {ramow, "見よ、この大嵐！これでは", "危なくて帰れまい！泊まってゆけ！", {{"normal"}, {"Bstart"}}},
  {rumika, "自分で吹かせてますよね。", "あと、仮面がずれてきてます。", {{"jito2"}, {}}},
  {ramow, "こ、これは笑いすぎただけだ！", "三百年ぶりに笑ったのでな！", {{"normal"}, {"Bstart"}}},
  {rumika, "いま、すき間から", "すごく小さい手が見えましたが。", {{"kaiwa4"}, {}}},
  {ramow, "見るな！次こそ我が最終奥義、", "東南西北、四つの風をくらえ！", {{"normal"}, {"Bstart"}}},
  {ramow, "そして我が勝ったあかつきには", "毎週木曜、ここへ来てもらう！", {{"jito2"}, {"Bstart"}}},
  {rumika, "世界征服より予定が具体的。", "……いいですよ。全力でどうぞ。", {{"kaiwa1"}, {}}},
};

// Ramow drops the lordly 我 for ぼく when he confesses, and keeps it from there on. His ポン is both
// the sound of the stamp on the delivery slip and the mahjong call, so the two pages belong
// together.
constexpr StoryPage delivered[]{
  {ramow, "ふ、ふはは！いま見たのは幻だ！", "我は小さくなどなっておらぬ！", {{"jito1"}, {"normal"}}},
  {rumika, "湯のみサイズでしたよ。", "お茶四人前、あなたの注文ですね。", {{"kaiwa3"}, {"odoroki"}}},
  {ramow, "……うん。ぼく、四人目が", "ほしかっただけなんだ。", {{"normal"}, {"gokuu"}}},
  {rumika, "風見鶏と植木鉢を数えないで。", "足りないのは三人です。", {{"jito2"}, {}}},
  {rumika, "なので、呼んでおきました。", "急須と、猿と、グリーンピース。", {{}, {}}},
  {ramow, "ほんと！？わあ、お茶も冷たい！", "ぼく猫舌なんだ。最高のお店だね！", {{"jito1"}, {"gokuu2"}}},
  {rumika, "……当店こだわりの氷出しです。", "では、伝票にハンコを。", {{"kaiwa3"}, {}}},
  {ramow, "はい、ポン！わあ、初めて鳴けた！", "みんなを迎えに行ってくるね！", {{"normal"}, {"normal", "gokuu2"}}},
  {rumika, "牌は町へ帰り、卓には四人。", "配達完了。……金額が読めない。", {{"kaiwa1"}, {"none"}}},
  {rumika, "しかたない。", "お代は毎週木曜、麻雀で取り立てます。", {{"kaiwa3"}, {"none"}}},
};
// clang-format on

}  // namespace

// The order matters: the second scene speaks of a lost game, and the fourth of a secret already
// seen.
constexpr Chapter ramowChapter{{
    {{{"normal"}, {"Fpose"}}, lordOfTheGale},
    {{{"normal"}, {"normal"}}, oneMoreRound},
    {{{"normal"}, {"normal"}}, stayTheNight},
    {{{"normal"}, {"sreturn"}}, delivered},
}};

}  // namespace rumika::texts
