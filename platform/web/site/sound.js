import {Decoder} from './decoder.js';
import {asksToTurn, onTurn} from './upright.js';

/** An effect that takes longer than this to arrive has missed its moment. */
const latestStartMs = 300;

/** Safari before 18.4 has no Ogg Vorbis: it answers '' here, and refuses the files. */
const decodesOgg = () => new Audio().canPlayType('audio/ogg; codecs=vorbis') !== '';

const effectFolders = ['audio/sound/', 'audio/voice/'];

/** The page's audio context, or null where the browser has none or will not make one: the game then plays on silent. */
function makeContext() {
  try {
    return window.AudioContext ? new AudioContext() : null;
  } catch {
    return null;
  }
}

/** For a browser's performance tools, which take in each mark as it is made: none is kept. */
function mark(name) {
  performance.mark(name);
  performance.clearMarks(name);
}

/** Plays the files audio/<channel>/NN-name.ogg, NN being the cue. */
export class Sound {
  #files;
  /**
   * Made with the page, while it waits for the program, as making one holds the page up for a while in some
   * browsers; it stays silent until the first touch wakes it.
   */
  #context = makeContext();
  #awake = false;
  /** Silent while the game stands aside for another copy of it. */
  #held = false;
  /** Effects and voices, by file name. Music is too large to keep decoded. */
  #decoded = new Map();
  /** What each track was last asked to play. Music and voice have a track each, as has every effect. */
  #tracks = new Map();
  #decodesOgg = decodesOgg();
  /** Our own decoders, one for music and one for the rest, so that a long piece never holds up an effect. */
  #decoders = {};

  constructor(files) {
    this.#files = files;
    if (this.#context && !this.#decodesOgg) for (const lane of ['music', 'effects']) this.#decoder(lane);
    // The sound stands with the game's time.
    document.addEventListener('visibilitychange', () => this.#fitToPage());
    onTurn(() => this.#fitToPage());
  }

  hold(held) {
    this.#held = held;
    this.#fitToPage();
  }

  #fitToPage() {
    if (document.hidden || asksToTurn() || this.#held) this.#context?.suspend();
    else if (this.#awake) this.#context.resume();
  }

  mixWithOtherApps() {
    if (navigator.audioSession) navigator.audioSession.type = 'ambient';
  }

  /**
   * Fetches the sound ahead of need. Our own decoder needs no audio context, so where the browser has no
   * decoder each effect and voice is also put in line for decoding as it arrives, to be ready when the first
   * touch wakes the sound. A browser without Web Audio plays on silent, and fetches no sound at all.
   */
  prefetch() {
    if (!this.#context) return;
    const decode = name => {
      if (!this.#decodesOgg) this.#effect(name);
    };
    for (const folder of effectFolders) this.#files.prefetch(folder, decode);
    this.#files.prefetch('audio/music/');
  }

  /** Browsers allow sound only from a gesture, and some take it away again after a call: give it every one. */
  wake() {
    if (!this.#context || this.#held) return;
    this.#context.resume();
    if (this.#awake) return;
    this.#awake = true;
    const music = this.#tracks.get('music');
    if (music) this.play('music', music.cue);
    if (this.#decodesOgg) for (const folder of effectFolders) this.#files.prefetch(folder, name => this.#effect(name));
  }

  async play(channel, cue) {
    const [name] = this.#files.namesStartingWith(`audio/${channel}/${String(cue).padStart(2, '0')}-`);
    const track = channel === 'sound' ? cue : channel;
    const request = {cue, askedAt: performance.now()};
    this.#stop(track);
    this.#tracks.set(track, request);
    if (!this.#awake || !name) return;
    mark(`${channel} ${cue} asked`);

    const loop = channel === 'music';
    const wanted = () => this.#tracks.get(track) === request;
    // The game never waits for a sound: one that cannot be fetched now is not played.
    const buffer = await (loop ? this.#decode(name, wanted).catch(() => null) : this.#effect(name, {asked: true}));
    const late = !loop && performance.now() - request.askedAt > latestStartMs;
    if (!buffer || late || !wanted()) return;
    request.source = new AudioBufferSourceNode(this.#context, {buffer, loop});
    request.source.connect(this.#context.destination);
    request.source.start();
    mark(`${channel} ${cue} starts`);
  }

  stopMusic() {
    if (this.#awake) mark('music stops');
    this.#stop('music');
  }

  #stop(track) {
    this.#tracks.get(track)?.source?.stop();
    this.#tracks.delete(track);
  }

  /** Null for a file that could not be fetched or decoded now, which is tried again when it is next played. */
  #effect(name, {asked = false} = {}) {
    if (asked) this.#decoders.effects?.hurry(name);
    if (!this.#decoded.has(name)) {
      this.#decoded.set(name, this.#decode(name).catch(() => {
        this.#decoded.delete(name);
        return null;
      }));
    }
    return this.#decoded.get(name);
  }

  /**
   * The browser's decoder where it has one, and ours where it has none or refuses the file. Null for a damaged
   * file, and for one that our decoder would only reach once it is no longer `wanted`. It fails when the file
   * cannot be fetched, or our decoder cannot start.
   */
  async #decode(name, wanted) {
    const bytes = await (await this.#files.get(name, {optional: true})).arrayBuffer();
    const lane = name.startsWith('audio/music/') ? 'music' : 'effects';
    const own = () => this.#decoder(lane).decode(name, bytes, wanted);
    if (!this.#decodesOgg) return own();
    return this.#context.decodeAudioData(bytes.slice(0)).catch(own);
  }

  #decoder(lane) {
    return (this.#decoders[lane] ??= new Decoder(this.#files));
  }
}
