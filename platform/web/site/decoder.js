// Decodes Ogg Vorbis where the browser cannot, as Safari could not before version 18.4.

/** A worker that decodes files one after another with the game's own decoder, and the files it is decoding. */
export class Decoder {
  #worker;
  #jobs = new Map();
  #lastId = 0;

  constructor(files) {
    this.#worker = new Worker('decoder-worker.js');
    this.#worker.onmessage = ({data}) => this.#receive(data);
    files.get('vorbis.wasm').then(blob => blob.arrayBuffer()).then(code => {
      this.#worker.postMessage({address: new URL(files.addressOf('vorbis.js'), location).href, code}, [code]);
    });
  }

  /** An audio buffer, for any audio context, or null for a damaged file. */
  decode(bytes) {
    const id = ++this.#lastId;
    this.#worker.postMessage({id, bytes}, [bytes]);
    return new Promise(resolve => this.#jobs.set(id, {resolve}));
  }

  /** Each slice of samples is copied as it arrives, between the page's other work. */
  #receive({id, rate, length, start, channels}) {
    const job = this.#jobs.get(id);
    if (channels) {
      job.buffer ??= new AudioBuffer({numberOfChannels: channels.length, length, sampleRate: rate});
      channels.forEach((samples, channel) => job.buffer.copyToChannel(samples, channel, start));
      if (start + channels[0].length < length) return;
    }
    this.#jobs.delete(id);
    // What waits for the sound, such as the fetch of the next file, runs in a task of its own.
    setTimeout(() => job.resolve(channels ? job.buffer : null));
  }
}
