// Runs the game's own Ogg Vorbis decoder, vorbis.js, off the page's thread. The page's first message names
// the decoder's address and brings its code; after it come files to decode, one at a time, and the slices that
// the page has copied out, handed back to be filled again. The samples go back in slices as they are decoded,
// so that the page never spends long on one message, and in the same few slices over and over, so that the
// page makes no garbage of them to collect.

/** About a third of a second of sound. */
const framesPerSlice = 1 << 14;
/**
 * Slices on their way to the page or back: about twenty seconds of sound, so that a page busy with its start
 * seldom holds the worker up. Sixteen made a piece of music start twice as late at a 4x slower processor.
 */
const slicesInFlight = 64;

let program;
const spare = [];
let inFlight = 0;
let handedBack = () => {};

onmessage = ({data}) => {
  if (data.address) {
    // A program that cannot be fetched is an error that the page hears, and it starts another worker.
    importScripts(data.address);
    program = vorbisProgram({wasmBinary: data.code});
  } else if (data.spare) {
    spare.push(data.spare);
    inFlight -= 1;
    handedBack();
  } else {
    decodeFile(data.bytes);
  }
};

async function decodeFile(bytes) {
  try {
    await decode(await program, bytes);
  } catch (problem) {
    // What was decoded so far is not the file: the page is given silence for it.
    postMessage({samples: null});
    console.error(problem);
  }
}

/** An empty slice of `bytes`, once the page has few enough in hand: one that it handed back where there is one. */
async function slice(bytes) {
  while (inFlight >= slicesInFlight) await new Promise(resolve => (handedBack = resolve));
  inFlight += 1;
  const found = spare.findIndex(buffer => buffer.byteLength === bytes);
  return found >= 0 ? spare.splice(found, 1)[0] : new ArrayBuffer(bytes);
}

async function decode(decoder, bytes) {
  const input = decoder._malloc(bytes.byteLength);
  decoder.HEAPU8.set(new Uint8Array(bytes), input);
  const file = decoder._vorbisOpen(input, bytes.byteLength);
  const count = file ? decoder._vorbisChannels(file) : 0;
  const [rate, length] = file ? [decoder._vorbisRate(file), decoder._vorbisLength(file)] : [];
  const output = decoder._malloc(4 * count * framesPerSlice);
  let start = 0;
  for (let frames; start < length && (frames = decoder._vorbisRead(file, output, framesPerSlice)) > 0; start += frames) {
    const samples = await slice(4 * count * framesPerSlice);
    // Read from the heap only now: a decode may have grown it, which leaves an older view of it empty.
    new Float32Array(samples).set(decoder.HEAPF32.subarray(output / 4, output / 4 + count * framesPerSlice));
    postMessage({rate, length, start, frames, channels: count, samples}, [samples]);
  }
  // A damaged file may end early, or not begin at all.
  if (start < length || !length) postMessage({samples: null});
  if (file) decoder._vorbisClose(file);
  decoder._free(output);
  decoder._free(input);
}
