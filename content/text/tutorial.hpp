/*
 * Keeps the tutorial's lines as inline constants that can be included in several files, in blocks
 * that follow the lesson from the first draw to the special move. The words name tiles, counts and
 * places in the hand, so they hold only while the battle they describe deals the same. Asterisks
 * must stay in pairs, and the line breaks are part of the text.
 */
#pragma once

#include <string_view>

/// What the dummy says in the tutorial. Words between asterisks are stressed in red.
namespace rumika::texts::tutorial {

using Words = std::string_view;

inline constexpr Words welcome =
    "やあ、ぼくは木人。けいこの相手だよ。\n*牌*（パイ）をそろえて、打ちこんでごらん！";
inline constexpr Words life =
    "牌がそろえば*アガリ*。点数がダメージになるよ。\n相手の*体力*を０にしたら、きみの勝ち！";
// Four sets of three and a pair make 14 tiles: the 13 of the full hand and the winning one.
inline constexpr Words shape =
    "*３枚の組*を４つと、*同じ牌２枚*でアガリ。\n組は、同じ牌か、同じ種類の連番で作るよ。";
inline constexpr Words quotas =
    "一度に取る枚数が*ノルマ*。この順に取ると、\n*手牌*がちょうど１３枚になるよ。";
inline constexpr Words firstDraw = "最初のノルマは２枚だね。\nさっそく*ツモ*を押してみよう！";

// The lines about tracing, here and at pickPair and pickSingle, are split into three short rows;
// the others take two at most.
inline constexpr Words chain = "上下左右の牌を、指で\n*なぞって*つなごう。\nななめはダメだよ。";
inline constexpr Words holdOn = "*ノルマ*の枚数になるまで\n指を離さないでね。\n離すと、やり直しだよ。";
inline constexpr Words freeStart = "やり直すときは、指を\n離したマスのそばから。\n*解除*を押せばどこでも！";
inline constexpr Words firstPick = "さあ、*白*を２枚\nなぞってみよう！\nどこの２枚でもいいよ。";

inline constexpr Words discards = "きみが牌を取るたび、ぼくは１枚捨てるよ。\nおっと、*白*を捨てちゃった！";
inline constexpr Words pon = "同じ牌を２枚持っていたら、*ポン*！\n捨て牌をもらって、３枚の組にできるよ。";
inline constexpr Words otherCalls =
    "連番ができるなら*チー*、同じ牌４枚なら*カン*。\nこうして捨て牌をもらうことを*鳴く*というよ。";
inline constexpr Words callPon = "ぼくの白は、きみにあげよう。\n*ポン*を押してごらん！";
inline constexpr Words ponFirst = "おっと、ツモはちょっと待って。\nいまは*ポン*で白をもらおう！";
// Two whites and the called one make three, so a quota of 2 brings the hand to five, just as 2 and
// 3 would have without the call.
inline constexpr Words shorterQuota =
    "これで１組できたね！　１枚もらったぶん、\n次の*ノルマ*が３から２に減ったよ。";
inline constexpr Words drawOn =
    "ただし、鳴くと切り札の*リーチ*は使えないんだ。\nでは、*ツモ*を２回押して先へ進もう！";

inline constexpr Words pickPair = "次は*一萬*を２枚。\nたてにも、なぞれるよ。\nやってごらん！";
// This one tile completes the set begun by the two of pickPair.
inline constexpr Words pickSingle = "ノルマが１枚なら\n*タップ*するだけ。\nこれで２組目だ！";

inline constexpr Words ready =
    "あと１枚でアガれる形を*テンパイ*というよ。\n次の３枚を取れば、きみもテンパイだよ！";
inline constexpr Words notReady =
    "１３枚になってもテンパイしていないと、\nきみが*ダメージ*を受けてしまうんだ。";
// The call has ruled out riichi, so the set of whites is what gives this hand its yaku.
inline constexpr Words yaku = "アガるには*役*がひとつは必要だよ。\nさっきポンした*白３枚*も、りっぱな役！";
inline constexpr Words penalty = "役がないままアガると*チョンボ*。\n攻撃できないし、ゲージも空っぽになるよ。";
inline constexpr Words ron = "アガリに必要な最後の１枚が*当たり牌*。\n相手がそれを捨てたら、*ロン*でアガリ！";
inline constexpr Words lastDraw =
    "ロンできなければ、*ラストツモ*で勝負。\n８枚の中から、当たり牌をめくろう！";

inline constexpr Words won = "おみごと、*アガリ*だよ！\n４つの組と、同じ牌２枚がそろったね。";
inline constexpr Words han = "できた*役*はここに並ぶよ。\n役や、おまけの*ドラ*が多いと高得点！";
inline constexpr Words points = "この*点数*がダメージになるんだ。\n大きな手なら、一撃で決まるかも。";
inline constexpr Words farewell = "けいこはここまで。よくできました！\nまたいつでも、打ちこみにおいで。";

inline constexpr Words enemySkill =
    "ふふふ、ぼくの*スキル*が発動したよ！\nしばらく、きみの攻撃は半分しか効かないぞ。";
inline constexpr Words skillSigns =
    "相手の*捨て牌*がそろったり並んだりしたら、\nスキルが飛んでくる合図だよ。";
inline constexpr Words skillKinds = "相手のスキルは３種類。\n*マーク*の数字は、残りのターン数だよ。";
inline constexpr Words gauge = "でも大丈夫。きみには*必殺技*がある！\n使うには、この*ゲージ*をためるんだ。";
inline constexpr Words gains = "ゲージは、牌を取るたびにたまるよ。\n一度に*たくさん取る*ほど、ぐんと増える！";
inline constexpr Words costs = "ゲージが１本たまると、*炎*がひとつ灯る。\n強い技ほど、たくさんの炎がいるよ。";
inline constexpr Words uses =
    "技を使える回数は、*ガチャ*で増やせるよ。\n持っていく技は、メニューで選んでね。";
inline constexpr Words gift = "今日は特別に、ぼくからのおごり。\nそれっ、ゲージ*満タン*！";
inline constexpr Words openMoves = "さあ、使ってみよう。\n*必殺技*を押してごらん！";
inline constexpr Words takeMove = "今回の技は*一枚捨て*。\nタップして発動しよう！";

inline constexpr Words armed = "*一枚捨て*が発動したよ！\n手牌を１枚捨てて、１枚取り直せる技なんだ。";
inline constexpr Words oddTile = "手牌を見てごらん。\n*一筒*だけ、どの組にも入らないね。";
inline constexpr Words betterTile = "かわりに次のツモで*三筒*を取れば、\n当たり牌が２種類に増えるよ。";
// The tile and its place, fourth from the left, are repeated in wrongTile; both must match the
// hand.
inline constexpr Words discardIt = "左から４枚目の*一筒*を、\nタップして捨てよう！";
inline constexpr Words wrongTile = "おっと、その牌は取っておこう。\n捨てるのは、左から４枚目の*一筒*だよ。";

/// Shown in any other battle while the discard move waits for its tile.
inline constexpr Words chooseDiscard = "*捨てる牌*を、手牌からタップ！";

}  // namespace rumika::texts::tutorial
