#pragma once

#include <cstdint>

// What the game asks of the page. bridge.js defines these, and hands each on to a module of site/.
// A text that comes back is the caller's to free.
extern "C" {

void pageRequestPicture(const char* file);
/// The bytes of the texture that it gave, or zero.
int pageUploadPicture(const char* file);

void pageMixAudio();
void pagePlay(const char* channel, int cue);
void pageStopMusic();

char* pageReadSave();
void pageWriteSave(const char* text);
void pageSetSaveAside();

void pageKeepAwake();
void pageLeave();
char* pageLanguage();
void pageOpenLink(const char* address);
void pageShare(const char* text, const std::uint8_t* pixels, int width, int height);
}
