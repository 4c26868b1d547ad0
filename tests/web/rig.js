/**
 * Runs in the page before its own scripts, as their source text: it uses nothing from outside itself.
 *
 * It shows frames when the test says; fixes the seed; fails fetches when told; records the windows opened; with
 * `refuseOgg`, makes the browser refuse Ogg as Safari did before 18.4; reports faults; and listens to the output:
 * every node that the page connects to the speakers goes through an analyser of its own, so that a cue counts as
 * heard only when its sound has reached the output.
 */
export function rig({refuseOgg}) {
  let now = 0;
  const waiting = [];
  const {requestAnimationFrame} = window;
  /** Resolves once the browser has put what the page drew on the screen. */
  window.onScreen = () => new Promise(resolve => requestAnimationFrame(() => requestAnimationFrame(resolve)));
  window.requestAnimationFrame = callback => waiting.push(callback);
  const frame = ticks => {
    now += ticks * 1000 / 60;
    for (const callback of waiting.splice(0)) callback(now);
  };
  const settle = async () => {
    const {dataset} = document.body;
    for (frame(0); dataset.state !== 'playing' && !dataset.problem && !('turn' in dataset); frame(0)) {
      await new Promise(resolve => setTimeout(resolve, 5));
    }
  };

  /** With it set, a run of ticks stops where a file's failure is said, for the test to have the player try again. */
  window.stopAtProblems = false;
  let offset = 0.1;  // Keeps rounding from ever losing a tick.
  /** Resolves to the ticks that it did not run. */
  window.runTicks = async ticks => {
    for (await settle(); ticks > 0; ticks -= 4, offset = 0) {
      if (stopAtProblems && document.body.dataset.problem === 'file') return ticks;
      frame(Math.min(ticks, 4) + offset);
      await settle();
    }
    return 0;
  };

  // Fetches fail as with no network while `failingFetches`, a pattern, matches their address.
  window.failingFetches = null;
  const {fetch} = window;
  window.fetch = (address, ...rest) => {
    if (failingFetches?.test(new URL(address, location).href)) return Promise.reject(new TypeError('Failed to fetch'));
    return fetch(address, ...rest);
  };

  crypto.getRandomValues = numbers => numbers.fill(new URLSearchParams(location.search).get('seed'));
  window.opened = [];
  window.open = address => opened.push({address, allowed: navigator.userActivation?.isActive ?? true});

  // Faults, for a browser whose driver does not report them.
  let reported = {faults: [], warnings: []};
  window.takeReports = () => [reported, reported = {faults: [], warnings: []}][0];
  addEventListener('error', event => reported.faults.push(String(event.error?.stack ?? event.message)));
  addEventListener('unhandledrejection', event => reported.faults.push(String(event.reason?.stack ?? event.reason)));
  for (const [level, list] of [['error', 'faults'], ['warn', 'warnings']]) {
    const original = console[level];
    console[level] = (...parts) => {
      reported[list].push(parts.join(' '));
      original.apply(console, parts);
    };
  }
  new PerformanceObserver(entries => {
    for (const {name} of entries.getEntries()) new URL(name).origin === location.origin || reported.faults.push(name);
  }).observe({type: 'resource', buffered: true});

  if (refuseOgg) {
    const isOgg = bytes => bytes?.byteLength >= 4 && String.fromCharCode(...new Uint8Array(bytes, 0, 4)) === 'OggS';
    const {decodeAudioData} = BaseAudioContext.prototype;
    BaseAudioContext.prototype.decodeAudioData = function (bytes, success, failure) {
      if (!isOgg(bytes)) return decodeAudioData.call(this, bytes, success, failure);
      const problem = new DOMException('Decoding failed', 'EncodingError');
      failure?.(problem);
      return Promise.reject(problem);
    };
    const naming = /ogg|vorbis|opus/i;
    const {canPlayType} = HTMLMediaElement.prototype;
    HTMLMediaElement.prototype.canPlayType = function (type) {
      return naming.test(type) ? '' : canPlayType.call(this, type);
    };
    const source = Object.getOwnPropertyDescriptor(HTMLMediaElement.prototype, 'src');
    Object.defineProperty(HTMLMediaElement.prototype, 'src', {...source, set(address) {
      source.set.call(this, /\.(ogg|oga)\b/i.test(address) ? 'data:audio/ogg,' : address);
    }});
    if (window.MediaSource) {
      const {isTypeSupported} = MediaSource;
      MediaSource.isTypeSupported = type => !naming.test(type) && isTypeSupported.call(MediaSource, type);
    }
  }

  // Each cue that the page asks for and starts leaves a performance mark, cleared at once: the marks, by time.
  const marks = [];
  const {mark} = performance;
  performance.mark = function (name, ...rest) {
    marks.push({name, at: performance.now()});
    if (name.endsWith(' starts') && sources.at(-1)) sources.at(-1).cue ??= name.slice(0, -' starts'.length);
    return mark.call(this, name, ...rest);
  };

  window.sources = [];
  const {start} = AudioBufferSourceNode.prototype;
  AudioBufferSourceNode.prototype.start = function (...when) {
    sources.push(this);
    this.startedAt = performance.now();
    this.addEventListener('ended', () => (this.endedAt = performance.now()));
    return start.apply(this, when);
  };

  // A node's sound is heard once any of its samples at the output is louder than -60 dBFS. The analysers hold
  // three quarters of a second, so a sound is caught however late the page's timers run.
  const taps = [];
  const loudest = 1e-3;
  const {connect} = AudioNode.prototype;
  AudioNode.prototype.connect = function (target, ...rest) {
    if (!(target instanceof AudioDestinationNode)) return connect.call(this, target, ...rest);
    const analyser = new AnalyserNode(this.context, {fftSize: 32768});
    connect.call(analyser, target);
    taps.push({node: this, analyser, samples: new Float32Array(analyser.fftSize)});
    return connect.call(this, analyser, ...rest);
  };
  const listen = () => {
    for (const tap of taps.filter(({node}) => !node.heardAt && !(performance.now() - node.endedAt > 1000))) {
      const {analyser, samples, node} = tap;
      analyser.getFloatTimeDomainData(samples);
      const first = samples.findIndex(sample => Math.abs(sample) > loudest);
      if (first < 0) continue;
      // When that sample reaches the speaker, by the page's clock.
      const {contextTime, performanceTime} = node.context.getOutputTimestamp?.() ?? {};
      const renderedAt = node.context.currentTime - (samples.length - first) / node.context.sampleRate;
      node.heardAt = performanceTime ? performanceTime + (renderedAt - contextTime) * 1000 : performance.now();
    }
  };
  setInterval(listen, 20);

  /**
   * Each cue asked for while the page can play, and what became of it: a source started after it, or none.
   * A stop of the music is in the list as the cue 'music stops'.
   */
  window.cues = () => {
    listen();
    const asks = marks.filter(({name}) => !name.endsWith(' starts'))
      .map(({name, at}) => ({cue: name.replace(/ asked$/, ''), askedAt: at}));
    for (const source of sources.filter(({cue}) => cue)) {
      const ask = asks.findLast(({cue, askedAt}) => cue === source.cue && askedAt <= source.startedAt);
      if (ask && !ask.startedAt) Object.assign(ask, {startedAt: source.startedAt, heardAt: source.heardAt, endedAt: source.endedAt, loop: source.loop});
    }
    return asks;
  };
}
