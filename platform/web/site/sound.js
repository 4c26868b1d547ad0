/** An effect that takes longer than this to arrive has missed its moment. */
const latestStartMs = 300;

/** Plays the files audio/<channel>/NN-name.ogg, NN being the cue. */
export class Sound {
  #files;
  #context = null;
  /** Effects and voices, by file name. Music is too large to keep decoded. */
  #decoded = new Map();
  /** What each track was last asked to play. Music and voice have a track each, as has every effect. */
  #tracks = new Map();

  constructor(files) {
    this.#files = files;
    document.addEventListener('visibilitychange', () => {
      if (document.hidden) this.#context?.suspend();
      else this.#context?.resume();
    });
  }

  mixWithOtherApps() {
    if (navigator.audioSession) navigator.audioSession.type = 'ambient';
  }

  /** Browsers allow sound only from a gesture, and some take it away again after a call: give it every one. */
  wake() {
    if (this.#context) return this.#context.resume();
    if (!window.AudioContext) return;
    this.#context = new AudioContext();
    const music = this.#tracks.get('music');
    if (music) this.play('music', music.cue);
    for (const folder of ['audio/sound/', 'audio/voice/']) this.#files.prefetch(folder, name => this.#effect(name));
  }

  async play(channel, cue) {
    const [name] = this.#files.namesStartingWith(`audio/${channel}/${String(cue).padStart(2, '0')}-`);
    const track = channel === 'sound' ? cue : channel;
    const request = {cue, askedAt: performance.now()};
    this.#stop(track);
    this.#tracks.set(track, request);
    if (!this.#context || !name) return;

    const loop = channel === 'music';
    const buffer = await (loop ? this.#decode(name) : this.#effect(name));
    const late = !loop && performance.now() - request.askedAt > latestStartMs;
    if (!buffer || late || this.#tracks.get(track) !== request) return;
    request.source = new AudioBufferSourceNode(this.#context, {buffer, loop});
    request.source.connect(this.#context.destination);
    request.source.start();
  }

  stopMusic() {
    this.#stop('music');
  }

  #stop(track) {
    this.#tracks.get(track)?.source?.stop();
    this.#tracks.delete(track);
  }

  #effect(name) {
    if (!this.#decoded.has(name)) this.#decoded.set(name, this.#decode(name));
    return this.#decoded.get(name);
  }

  /** Null in a browser that cannot read Ogg Vorbis, where the game runs silent. */
  async #decode(name) {
    const bytes = await (await this.#files.get(name)).arrayBuffer();
    return this.#context.decodeAudioData(bytes).catch(() => null);
  }
}
