#pragma once

#include <array>
#include <string_view>

namespace rumika::texts {

struct SkillEffect {
  std::string_view japanese;
  std::string_view english;
};

/// What each special move does, by its kind, in few enough words for a card.
inline constexpr std::array<SkillEffect, 10> skillEffects{{
    {"ダメージ2倍", "Double damage"},
    {"ステージ一新", "Fresh stage"},
    {"ツモで回復", "Heal per draw"},
    {"牌のヒント", "Tile hints"},
    {"相手が振りこむ", "Rival deals in"},
    {"敵スキル無効", "No rival skills"},
    {"ノルマが1枚", "1-tile picks"},
    {"手牌を1枚交換", "Redraw a tile"},
    {"役満チャンス", "Big hand next"},
    {"ノーテン無傷", "Safe if unready"},
}};

}  // namespace rumika::texts
