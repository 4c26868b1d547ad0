#pragma once

namespace rumika {

class Audio;
class BannerAds;
class Device;
class Random;
class ShareSheet;
class Storage;
class VideoAds;
class WebView;

/// All that the game asks of the world. A back end supplies it, and it outlives the game.
struct Services {
  Random& random;
  Audio& audio;
  Device& device;
  Storage& storage;
  ShareSheet& shareSheet;
  VideoAds& videoAds;
  BannerAds& bannerAds;
  WebView& webView;
};

}  // namespace rumika
