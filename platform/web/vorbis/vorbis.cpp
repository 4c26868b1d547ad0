// The Ogg Vorbis decoder for browsers that cannot decode it themselves. It runs in a worker of its own
// (site/decoder-worker.js), so that a long piece of music never holds up the page.

#define STB_VORBIS_NO_STDIO
#define STB_VORBIS_NO_PUSHDATA_API
#include <stb_vorbis.h>

#include <cstdlib>
#include <cstring>

namespace {

/// What `decode` hands back: the samples lie channel after channel, `frames` to each, which may be none.
struct Decoded {
  int channels;
  int rate;
  int frames;
  float* samples;
};

}  // namespace

extern "C" {

/// Null when `bytes` are not a whole Ogg Vorbis file. The caller frees the result with `release`.
Decoded* decode(const unsigned char* bytes, int size) {
  stb_vorbis* file = stb_vorbis_open_memory(bytes, size, nullptr, nullptr);
  if (!file) return nullptr;
  const stb_vorbis_info info = stb_vorbis_get_info(file);
  // The last page's position is the exact length: the encoder's padding of the last block is not sound.
  const int length = static_cast<int>(stb_vorbis_stream_length_in_samples(file));
  auto* decoded = static_cast<Decoded*>(std::malloc(sizeof(Decoded)));
  *decoded = {info.channels, static_cast<int>(info.sample_rate), 0,
              static_cast<float*>(std::malloc(sizeof(float) * info.channels * length))};
  float* channels[STB_VORBIS_MAX_CHANNELS];
  for (int channel = 0; channel < info.channels; ++channel) {
    channels[channel] = decoded->samples + channel * length;
  }
  while (decoded->frames < length) {
    const int read = stb_vorbis_get_samples_float(file, info.channels, channels, length - decoded->frames);
    if (read == 0) break;
    decoded->frames += read;
    for (int channel = 0; channel < info.channels; ++channel) channels[channel] += read;
  }
  stb_vorbis_close(file);
  // A damaged file may end early: close up the channels behind the first.
  for (int channel = 1; channel < info.channels && decoded->frames < length; ++channel) {
    std::memmove(decoded->samples + channel * decoded->frames, decoded->samples + channel * length,
                 sizeof(float) * decoded->frames);
  }
  return decoded;
}

void release(Decoded* decoded) {
  std::free(decoded->samples);
  std::free(decoded);
}
}
