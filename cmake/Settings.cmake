# The addresses and advert identifiers that are built into the game. Set them with -D when configuring.
set(RUMIKA_MAKER_SITE "https://maker.example" CACHE STRING "The maker's site")
set(RUMIKA_SOCIAL_PAGE "https://social.example/maker" CACHE STRING "The maker's social page")
set(RUMIKA_STORE_PAGE "https://store.example/rumika2" CACHE STRING "This game's store page")
set(RUMIKA_VIDEO_ACCOUNT_KEY "example-account" CACHE STRING "The video advertising service's account key")
set(RUMIKA_BANNER_AD_UNIT "example-banner" CACHE STRING "The banner service's unit for the banner")
set(RUMIKA_INTERSTITIAL_AD_UNIT "example-interstitial" CACHE STRING "Its unit for interstitials")
set(RUMIKA_REWARDED_AD_UNIT "example-rewarded" CACHE STRING "Its unit for rewarded videos")

configure_file(core/settings.hpp.in generated/core/settings.hpp @ONLY)
