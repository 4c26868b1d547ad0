# The addresses and advert identifiers that are built into the game. Set them with -D when configuring.
set(RUMIKA_MAKER_SITE "https://maker.example" CACHE STRING "The maker's site")
set(RUMIKA_SOCIAL_PAGE "https://social.example/maker" CACHE STRING "The maker's social page")
set(RUMIKA_STORE_PAGE "https://store.example/rumika2" CACHE STRING "This game's store page")
set(RUMIKA_VIDEO_ACCOUNT_KEY "example-account" CACHE STRING "The video advertising service's account key")
set(RUMIKA_BANNER_AD_UNIT "example-banner" CACHE STRING "The banner service's unit for the banner")
set(RUMIKA_INTERSTITIAL_AD_UNIT "example-interstitial" CACHE STRING "Its unit for interstitials")
set(RUMIKA_REWARDED_AD_UNIT "example-rewarded" CACHE STRING "Its unit for rewarded videos")

# Each of the maker's other games, named after its button, has a page in two stores.
set(RUMIKA_OTHER_APPS "")
foreach(app QV2 QV3 QV4 QV5 QV6 QV7 QV8 QV9 QV10 QV11 QV12 QV13 QV14
            QVd1 QVd2 QVd3 QVp1 QVp2 QVmj1 QVmj2 QVc1 QVc2)
  set(RUMIKA_${app}_IOS_PAGE "https://store.example/ios/${app}" CACHE STRING "The iOS store page of ${app}")
  set(RUMIKA_${app}_ANDROID_PAGE "https://store.example/android/${app}" CACHE STRING "Its Android store page")
  string(APPEND RUMIKA_OTHER_APPS
         "\n    {\"${app}\", \"${RUMIKA_${app}_IOS_PAGE}\", \"${RUMIKA_${app}_ANDROID_PAGE}\"},")
endforeach()

configure_file(core/settings.hpp.in generated/core/settings.hpp @ONLY)
