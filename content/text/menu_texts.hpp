#pragma once

#include <array>
#include <string_view>

namespace rumika::texts {

struct SkillEffect {
  std::string_view japanese;
  std::string_view english;
};

/// What each special move does, by its kind.
inline constexpr std::array<SkillEffect, 10> skillEffects{{
    {"アガリのダメージ2倍", "A win does double damage"},
    {"ステージを総入れかえ", "Swaps every tile on the stage"},
    {"ツモるたびに体力回復", "Heals you on every draw"},
    {"ラストツモにヒント", "Gives hints in the last draw"},
    {"当たり牌を捨てさせる", "Your rival discards a winner"},
    {"相手のスキルを封じる", "Seals your rival's skills"},
    {"ノルマが1枚になる", "Quotas drop to one tile"},
    {"手牌を1枚取り直せる", "Pick one hand tile again"},
    {"次の局で役満チャンス", "A yakuman chance next hand"},
    {"ノーテンでも無傷", "No damage when not ready"},
}};

}  // namespace rumika::texts
