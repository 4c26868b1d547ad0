// Runs the game's own Ogg Vorbis decoder, vorbis.js, off the page's thread. The page's first message names
// the decoder's address and brings its code; each one after it is a file to decode, one at a time. The samples go back in
// slices as they are decoded, so that the page never spends long on one message.

/** About a third of a second of sound. */
const framesPerSlice = 1 << 14;

let program;

onmessage = async ({data}) => {
  if (data.address) {
    importScripts(data.address);
    program = vorbisProgram({wasmBinary: data.code});
    return;
  }
  const {bytes} = data;
  const decoder = await program;
  const input = decoder._malloc(bytes.byteLength);
  decoder.HEAPU8.set(new Uint8Array(bytes), input);
  const file = decoder._vorbisOpen(input, bytes.byteLength);
  const count = file ? decoder._vorbisChannels(file) : 0;
  const [rate, length] = file ? [decoder._vorbisRate(file), decoder._vorbisLength(file)] : [];
  const output = decoder._malloc(4 * count * framesPerSlice);
  const readSlice = () => decoder._vorbisRead(file, output, framesPerSlice);
  let start = 0;
  for (let frames; start < length && (frames = readSlice()) > 0; start += frames) {
    const channels = Array.from({length: count}, (_, channel) => {
      const first = output / 4 + channel * framesPerSlice;
      return decoder.HEAPF32.slice(first, first + frames);
    });
    postMessage({rate, length, start, channels}, channels.map(slice => slice.buffer));
  }
  // A damaged file may end early, or not begin at all.
  if (start < length || !length) postMessage({channels: null});
  if (file) decoder._vorbisClose(file);
  decoder._free(output);
  decoder._free(input);
};
