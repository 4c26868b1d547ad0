// Decodes Ogg Vorbis where the browser cannot, as Safari could not before version 18.4.

/**
 * A worker that decodes files one after another with the game's own decoder. It is given one at a time, so
 * that a file that a cue waits for can go before those that are only fetched ahead.
 */
export class Decoder {
  #worker;
  #waiting = [];
  #current = null;

  constructor(files) {
    this.#worker = new Worker('decoder-worker.js');
    this.#worker.onmessage = ({data}) => this.#receive(data);
    files.get('vorbis.wasm').then(blob => blob.arrayBuffer()).then(code => {
      this.#worker.postMessage({address: new URL(files.addressOf('vorbis.js'), location).href, code}, [code]);
    });
  }

  /** An audio buffer, for any audio context, or null for a damaged file. */
  decode(bytes, {urgent = false} = {}) {
    return new Promise(resolve => {
      this.#waiting[urgent ? 'unshift' : 'push']({bytes, resolve});
      this.#startNext();
    });
  }

  #startNext() {
    if (this.#current || !this.#waiting.length) return;
    this.#current = this.#waiting.shift();
    this.#worker.postMessage({bytes: this.#current.bytes}, [this.#current.bytes]);
  }

  /** Each slice of samples is copied as it arrives, between the page's other work. */
  #receive({rate, length, start, channels}) {
    const job = this.#current;
    if (channels) {
      job.buffer ??= new AudioBuffer({numberOfChannels: channels.length, length, sampleRate: rate});
      channels.forEach((samples, channel) => job.buffer.copyToChannel(samples, channel, start));
      if (start + channels[0].length < length) return;
    }
    this.#current = null;
    this.#startNext();
    // What waits for the sound, such as the fetch of the next file, runs in a task of its own.
    setTimeout(() => job.resolve(channels ? job.buffer : null));
  }
}
