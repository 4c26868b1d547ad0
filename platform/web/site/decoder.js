// Decodes Ogg Vorbis where the browser cannot, as Safari could not before version 18.4.

/** Whole seconds' worth of samples are copied into an audio buffer a slice at a time, between other work. */
const framesPerSlice = 1 << 16;

const nextTask = () => new Promise(resolve => setTimeout(resolve));

/** A worker that decodes files one after another, with the game's own decoder. */
export class Decoder {
  #worker;
  #waiting = new Map();
  #lastId = 0;

  constructor(files) {
    this.#worker = new Worker('decoder-worker.js');
    this.#worker.onmessage = ({data}) => {
      this.#waiting.get(data.id)(data);
      this.#waiting.delete(data.id);
    };
    files.get('vorbis.wasm').then(blob => blob.arrayBuffer()).then(code => {
      this.#worker.postMessage({address: new URL(files.addressOf('vorbis.js'), location).href, code}, [code]);
    });
  }

  /** An audio buffer of `context`, or null for a damaged file. */
  async decode(context, bytes) {
    const id = ++this.#lastId;
    const decoded = new Promise(resolve => this.#waiting.set(id, resolve));
    this.#worker.postMessage({id, bytes}, [bytes]);
    const {rate, channels} = await decoded;
    if (!channels) return null;

    const buffer = context.createBuffer(channels.length, channels[0].length, rate);
    for (let start = 0; start < buffer.length; start += framesPerSlice) {
      if (start > 0) await nextTask();
      channels.forEach((samples, channel) => {
        buffer.getChannelData(channel).set(samples.subarray(start, start + framesPerSlice), start);
      });
    }
    return buffer;
  }
}
