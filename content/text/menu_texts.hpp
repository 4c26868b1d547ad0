#pragma once

#include <array>
#include <string_view>

namespace rumika::texts {

/// What each special move does, by its kind.
inline constexpr std::array<std::string_view, 10> skillEffects{
    "アガリの威力が2倍",    "場の牌を総入れ替え", "毎ターン体力を回復", "最後のツモにヒント",
    "相手が当たり牌を出す", "相手の技を封じる",   "牌を1枚ずつ取れる",  "手牌を1枚捨てられる",
    "次の局は役満の場に",   "ノーテンでも無傷"};

}  // namespace rumika::texts
