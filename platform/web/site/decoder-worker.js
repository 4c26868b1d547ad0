// Runs the game's own Ogg Vorbis decoder, vorbis.js, off the page's thread. The page's first message names
// the decoder's address and brings its code; each one after it is a file to decode. The samples go back in
// slices, so that the page never spends long on one message.

/** About a third of a second of sound. */
const framesPerSlice = 1 << 14;

let program;

onmessage = async ({data}) => {
  if (data.address) {
    importScripts(data.address);
    program = vorbisProgram({wasmBinary: data.code});
    return;
  }
  const {id, bytes} = data;
  const decoder = await program;
  const input = decoder._malloc(bytes.byteLength);
  decoder.HEAPU8.set(new Uint8Array(bytes), input);
  const output = decoder._decode(input, bytes.byteLength);
  decoder._free(input);
  const [count, rate, length, samples] = output ? decoder.HEAP32.subarray(output / 4, output / 4 + 4) : [];
  if (!length) {
    if (output) decoder._release(output);
    return postMessage({id, channels: null});
  }

  for (let start = 0; start < length; start += framesPerSlice) {
    const channels = Array.from({length: count}, (_, channel) => {
      const first = samples / 4 + channel * length + start;
      return decoder.HEAPF32.slice(first, first + Math.min(framesPerSlice, length - start));
    });
    postMessage({id, rate, length, start, channels}, channels.map(slice => slice.buffer));
  }
  decoder._release(output);
};
