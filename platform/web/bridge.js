// Linked into the program: defines the functions of bridge.hpp over the services that site/main.js passes in.
mergeInto(LibraryManager.library, {
  pageRequestPicture: function (file, needed) { Module['pictures'].request(UTF8ToString(file), needed); },
  pageMeasurePicture: function (file, width, height) {
    var size = Module['pictures'].measure(UTF8ToString(file));
    HEAP32[width >> 2] = size[0];
    HEAP32[height >> 2] = size[1];
  },
  pageSendPicture: function (file, row, bytes) { return Module['pictures'].send(UTF8ToString(file), row, bytes, GLctx); },
  pagePictureSharper: function (file) { return Module['pictures'].sharper(UTF8ToString(file)); },

  pageMixAudio: function () { Module['sound'].mixWithOtherApps(); },
  pagePlay: function (channel, cue) { Module['sound'].play(UTF8ToString(channel), cue); },
  pageStopMusic: function () { Module['sound'].stopMusic(); },

  // A null character would end the text early, and hide the damage and all that follows it.
  pageReadSave: function () { return allocateUTF8(Module['save'].read().replace(/\0/g, '\ufffd')); },
  pageWriteSave: function (text) { Module['save'].write(UTF8ToString(text)); },
  pageSetSaveAside: function () { Module['save'].setAside(); },

  pageKeepAwake: function () { Module['device'].keepAwake(); },
  pageLeave: function () { history.back(); },
  pageLanguage: function () { return allocateUTF8(navigator.language.split('-')[0]); },
  pageOpenLink: function (address) { Module['device'].openLink(UTF8ToString(address)); },
  pageShare: function (text, pixels, width, height) {
    var bytes = new Uint8ClampedArray(HEAPU8.subarray(pixels, pixels + width * height * 4));
    Module['device'].share(UTF8ToString(text), new ImageData(bytes, width, height), function (saved) {
      Module['_reportSavedInstead'](saved);
    });
  },
});
