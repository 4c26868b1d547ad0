// The Ogg Vorbis decoder for browsers that cannot decode it themselves. It runs in a worker of its own
// (site/decoder-worker.js), which reads a file a slice at a time, so that a long piece never needs all its
// samples at once here, and never holds up the page.

#define STB_VORBIS_NO_STDIO
#define STB_VORBIS_NO_PUSHDATA_API
#include <stb_vorbis.h>

extern "C" {

/// Null when `bytes` do not begin an Ogg Vorbis file. They must outlive the decoder.
stb_vorbis* vorbisOpen(const unsigned char* bytes, int size) {
  return stb_vorbis_open_memory(bytes, size, nullptr, nullptr);
}

int vorbisChannels(stb_vorbis* file) {
  return stb_vorbis_get_info(file).channels;
}
int vorbisRate(stb_vorbis* file) {
  return static_cast<int>(stb_vorbis_get_info(file).sample_rate);
}

/// The last page's position: exact, since the encoder's padding of the last block is not sound.
int vorbisLength(stb_vorbis* file) {
  return static_cast<int>(stb_vorbis_stream_length_in_samples(file));
}

/// Decodes up to `frames` more into `samples`, channel after channel with `frames` to each; 0 at the end.
int vorbisRead(stb_vorbis* file, float* samples, int frames) {
  float* channels[STB_VORBIS_MAX_CHANNELS];
  const int count = stb_vorbis_get_info(file).channels;
  for (int channel = 0; channel < count; ++channel) channels[channel] = samples + channel * frames;
  int done = 0;
  while (done < frames) {
    const int read = stb_vorbis_get_samples_float(file, count, channels, frames - done);
    if (read == 0) break;
    done += read;
    for (int channel = 0; channel < count; ++channel) channels[channel] += read;
  }
  return done;
}

void vorbisClose(stb_vorbis* file) {
  stb_vorbis_close(file);
}
}
