#pragma once

#include <array>
#include <string_view>

namespace rumika::texts {

/// What each special move does, by its kind, in the ten characters that its card has room for.
inline constexpr std::array<std::string_view, 10> skillEffects{
    "アガリのダメージ2倍",  "ステージを総入れかえ", "ツモるたびに体力回復", "ラストツモにヒント",
    "当たり牌を捨てさせる", "相手のスキルを封じる", "ノルマが1枚になる",    "手牌を1枚取り直せる",
    "次の局で役満チャンス", "ノーテンでも無傷"};

}  // namespace rumika::texts
