#pragma once

#include <string_view>

namespace rumika::texts {

inline constexpr std::string_view share =
    "【格闘パズル麻雀ゲームアプリ】『ルミカ戦姫2 ~烈風編~』で遊んだよ！ #麻雀 #ルミカ戦姫 #VERIVUVADARU";

// What became of a share, on a device with no share sheet.
inline constexpr std::string_view shareSaved =
    "画像を保存して、文をコピーしました\nPicture saved, text copied";
inline constexpr std::string_view shareFailed = "画像を保存できませんでした\nThe picture could not be saved";

// What the video advertising service last reported.
inline constexpr std::string_view advertLoaded = "広告取得成功";
inline constexpr std::string_view advertNoFill = "広告切れ";
inline constexpr std::string_view advertError = "エラー";
inline constexpr std::string_view advertShown = "動画中";
inline constexpr std::string_view advertHidden = "動画終了";
inline constexpr std::string_view advertClicked = "クリック";
inline constexpr std::string_view advertRewarded = "報酬付加";
inline constexpr std::string_view advertOverQuota = "報酬取得済み";

}  // namespace rumika::texts
