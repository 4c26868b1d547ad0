#pragma once

#include "platform/display/timeline.hpp"

/// The captions and effects that stand in the fighters' models, each around its own origin.
namespace rumika::puppet {

/// A shout that is stamped on the screen, and gone by its last frame.
Timeline shoutCaption(std::string_view picture, int length, Colour rays);
/// Bad news, which drops in and sags.
Timeline gloomyCaption(std::string_view picture, int length);
/// The words beside the storm lord as he shrinks; 60 frames. They pop in from `shrinkCaptionIn`, and are
/// heard as they open out.
Timeline shrinkCaption();
inline constexpr int shrinkCaptionIn = 34;
inline constexpr int shrinkCaptionHeard = shrinkCaptionIn + 2;
/// A glint of vanity; 16 frames, at its widest on `chimeWidest`.
Timeline chime();
inline constexpr int chimeWidest = 5;

// These two rest unseen on frame 1.
/// Three blows, `blowGap` frames apart.
Timeline hitEffect();
/// A gust that blows a few leaves between the fighters. Its caption pops in from `stalemateCaptionIn`, and
/// all of it is gone by `stalemateGone`.
Timeline stalemateEffect();
inline constexpr int stalemateCaptionIn = 8;
inline constexpr int stalemateCaptionHeard = stalemateCaptionIn + 3;
inline constexpr int stalemateGone = 50;

}  // namespace rumika::puppet
