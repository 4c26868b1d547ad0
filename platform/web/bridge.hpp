#pragma once

#include <cstdint>

// What the game asks of the page. bridge.js defines these, and hands each on to a module of site/.
// A text that comes back is the caller's to free.
extern "C" {

void pageRequestPicture(const char* file, bool needed);
/// Zeros while it is on its way.
void pageMeasurePicture(const char* file, int* width, int* height);
/// Returns the row after the last that it sent.
int pageSendPicture(const char* file, int row, double bytes);
/// Whether the page, sent for a smaller view, would now come with more pixels.
bool pagePictureSharper(const char* file);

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
