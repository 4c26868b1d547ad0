// Decodes Ogg Vorbis where the browser cannot, as Safari could not before version 18.4.

/**
 * A worker that decodes files one after another with the game's own decoder. It is given one at a time, so
 * that a file that a cue waits for can go before those that are only fetched ahead, and a file no longer
 * wanted by the time its turn comes is not decoded at all.
 */
export class Decoder {
  #files;
  #worker = null;
  /** Whether the worker has been given the decoder's program, so that it can take files. */
  #ready = false;
  #waiting = [];
  #current = null;
  /** Files that a cue has asked for: they go before those only fetched ahead, now and when they come. */
  #hurried = new Set();

  constructor(files) {
    this.#files = files;
    this.#start();
  }

  /**
   * An audio buffer of the file `name`, for any audio context, or null for a damaged file and for one that is no
   * longer `wanted` when its turn comes. It fails for every file that waits while the decoder cannot start.
   */
  decode(name, bytes, wanted = () => true) {
    return new Promise((resolve, reject) => {
      this.#waiting[this.#hurried.has(name) ? 'unshift' : 'push']({name, bytes, wanted, resolve, reject});
      if (!this.#worker) this.#start();
      this.#startNext();
    });
  }

  /** Puts the file first in line, if it is waiting, or as soon as it comes. */
  hurry(name) {
    this.#hurried.add(name);
    const at = this.#waiting.findIndex(job => job.name === name);
    if (at > 0) this.#waiting.unshift(...this.#waiting.splice(at, 1));
  }

  #start() {
    const worker = (this.#worker = new Worker('decoder-worker.js'));
    worker.onmessage = ({data}) => this.#receive(data);
    worker.onerror = () => this.#fail(worker);
    // The worker is handed the decoder rather than its address: its own requests need not go through the site's
    // service worker, and so would fail with no network.
    const parts = ['vorbis.js', 'vorbis.wasm'].map(name => this.#files.get(name, {optional: true}));
    Promise.all(parts).then(async ([script, program]) => {
      const code = await program.arrayBuffer();
      if (this.#worker !== worker) return;
      const address = URL.createObjectURL(new Blob([script], {type: 'text/javascript'}));
      worker.postMessage({address, code}, [code]);
      this.#ready = true;
      this.#startNext();
    }).catch(() => this.#fail(worker));
  }

  /**
   * A worker that cannot start, or whose program cannot be fetched, fails the files that wait, and the next file
   * starts another: the network may be back by then. A fault in decoding one file is the answer for that file
   * alone.
   */
  #fail(worker) {
    if (this.#worker !== worker) return;
    worker.terminate();
    this.#worker = null;
    this.#ready = false;
    const problem = new Error('the sound decoder could not start');
    for (const job of [this.#current, ...this.#waiting.splice(0)]) job?.reject(problem);
    this.#current = null;
  }

  #startNext() {
    while (this.#ready && !this.#current && this.#waiting.length) {
      const job = this.#waiting.shift();
      if (!job.wanted()) {
        job.resolve(null);
        continue;
      }
      this.#current = job;
      this.#worker.postMessage({bytes: job.bytes}, [job.bytes]);
    }
  }

  /**
   * Each slice of samples is copied as it arrives, between the page's other work, and handed back to be filled
   * again. Null samples end a file that could not be decoded.
   */
  #receive({rate, length, start, frames, channels, samples}) {
    const job = this.#current;
    if (samples) {
      job.buffer ??= new AudioBuffer({numberOfChannels: channels, length, sampleRate: rate});
      const framesPerSlice = samples.byteLength / 4 / channels;
      for (let channel = 0; channel < channels; ++channel) {
        job.buffer.copyToChannel(new Float32Array(samples, 4 * channel * framesPerSlice, frames), channel, start);
      }
      this.#worker.postMessage({spare: samples}, [samples]);
      if (start + frames < length) return;
    }
    this.#current = null;
    this.#startNext();
    // What waits for the sound, such as the fetch of the next file, runs in a task of its own.
    setTimeout(() => job.resolve(samples ? job.buffer : null));
  }
}
