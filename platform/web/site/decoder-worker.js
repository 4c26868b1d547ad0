// Runs the game's own Ogg Vorbis decoder, vorbis.js, off the page's thread. The page's first message names
// the decoder's address and brings its code; each one after it is a file to decode.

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
  if (!output) return postMessage({id, channels: null});

  const [count, rate, frames, samples] = decoder.HEAP32.subarray(output / 4, output / 4 + 4);
  const channels = Array.from({length: count}, (_, channel) => {
    const start = samples / 4 + channel * frames;
    return decoder.HEAPF32.slice(start, start + frames);
  });
  decoder._release(output);
  postMessage({id, rate, channels: frames ? channels : null}, channels.map(channel => channel.buffer));
};
