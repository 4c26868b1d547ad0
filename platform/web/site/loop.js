import {hasProblem, showState} from './cover.js';
import {standsAside} from './save_notices.js';

/** The game's screen, in its own units. */
const screenArea = {width: 960, height: 640};

/** Runs the game once for each frame of the display, on a canvas that it keeps fitted to the screen. */
export class Loop {
  #canvas;
  #game;
  #onFirstPicture;
  #onFit;
  #lastFrameAt = null;
  /** Seconds of play. They do not pass while the game is hidden or cannot be drawn. */
  #played = 0;
  #begun = false;
  #drawn = false;
  #resized = true;
  #contextLost = false;

  /** `onFit` hears the pixels of the canvas to a unit of the game whenever the canvas is fitted anew. */
  constructor(canvas, game, onFirstPicture, onFit) {
    this.#canvas = canvas;
    this.#game = game;
    this.#onFirstPicture = onFirstPicture;
    this.#onFit = onFit;

    const observer = new ResizeObserver(() => (this.#resized = true));
    for (const element of [canvas, document.querySelector('#usable')]) observer.observe(element);
    window.addEventListener('resize', () => (this.#resized = true));
    document.addEventListener('visibilitychange', () => (this.#lastFrameAt = null));

    canvas.addEventListener('webglcontextlost', event => {
      event.preventDefault();  // Asks for it back.
      this.#contextLost = true;
      this.#drawn = false;
      game._closeCanvas();
    });
    canvas.addEventListener('webglcontextrestored', () => (this.#contextLost = !game._openCanvas()));
  }

  frame = now => {
    const elapsed = (now - (this.#lastFrameAt ?? now)) / 1000;
    this.#lastFrameAt = now;
    if (!this.#contextLost && !document.hidden && !hasProblem() && !standsAside()) this.#play(elapsed);

    if (this.#drawn && !this.#begun) this.#onFirstPicture();
    this.#begun ||= this.#drawn;
    if (this.#begun) showState(this.#drawn ? 'playing' : 'waiting');
    requestAnimationFrame(this.frame);
  };

  #play(elapsed) {
    if (this.#drawn) this.#played += elapsed;
    const changed = this.#game._advanceTo(this.#played) || this.#resized;
    if (this.#resized) this.#fit();
    if (changed || !this.#drawn) this.#drawn = this.#game._draw();
  }

  #fit() {
    const canvas = this.#canvas;
    this.#resized = false;
    canvas.width = Math.round(canvas.clientWidth * devicePixelRatio);
    canvas.height = Math.round(canvas.clientHeight * devicePixelRatio);
    const {x, y, width, height} = document.querySelector('#usable').getBoundingClientRect();
    this.#onFit(Math.min(width / screenArea.width, height / screenArea.height) * devicePixelRatio);
    this.#game._fit(canvas.width, canvas.height, ...[x, y, width, height].map(side => side * devicePixelRatio));
  }
}
