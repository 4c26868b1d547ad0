import {hasProblem, showState} from './cover.js';
import {standsAside} from './save_notices.js';
import {asksToTurn} from './upright.js';

/** The game's screen, in its own units. */
const screenArea = {width: 960, height: 640};

/** Runs the game once for each frame of the display, on a canvas that it keeps fitted to the screen. */
export class Loop {
  #canvas;
  #game;
  #onFirstPicture;
  #onFit;
  #lastFrameAt = null;
  /** Seconds of play. They do not pass while the game is hidden, is asking to be turned or cannot be drawn. */
  #played = 0;
  #begun = false;
  #drawn = false;
  /** Where the canvas and its usable part were when the game was last fitted to them. */
  #placement = '';
  #contextLost = false;

  /** `onFit` hears the pixels of the canvas to a unit of the game whenever the canvas is fitted anew. */
  constructor(canvas, game, onFirstPicture, onFit) {
    this.#canvas = canvas;
    this.#game = game;
    this.#onFirstPicture = onFirstPicture;
    this.#onFit = onFit;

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
    if (!this.#contextLost && !document.hidden && !hasProblem() && !asksToTurn() && !standsAside()) this.#play(elapsed);

    if (this.#drawn && !this.#begun) this.#onFirstPicture();
    this.#begun ||= this.#drawn;
    if (this.#begun) showState(this.#drawn ? 'playing' : 'waiting');
    requestAnimationFrame(this.frame);
  };

  #play(elapsed) {
    if (this.#drawn) this.#played += elapsed;
    const usable = document.querySelector('#usable').getBoundingClientRect();
    const placement = this.#placementWith(usable);
    const resized = placement !== this.#placement;
    this.#placement = placement;
    const changed = this.#game._advanceTo(this.#played) || resized;
    if (resized) this.#fit(usable);
    if (changed || !this.#drawn) this.#drawn = this.#game._draw();
  }

  /**
   * Read on every frame, as no event tells of every change: a cutout that moves from one side to the other
   * moves the usable part without changing its size. A layout that has not changed is not laid out again.
   */
  #placementWith({x, y, width, height}) {
    return [this.#canvas.clientWidth, this.#canvas.clientHeight, x, y, width, height, devicePixelRatio].join();
  }

  #fit({x, y, width, height}) {
    const canvas = this.#canvas;
    canvas.width = Math.round(canvas.clientWidth * devicePixelRatio);
    canvas.height = Math.round(canvas.clientHeight * devicePixelRatio);
    this.#onFit(Math.min(width / screenArea.width, height / screenArea.height) * devicePixelRatio);
    this.#game._fit(canvas.width, canvas.height, ...[x, y, width, height].map(side => side * devicePixelRatio));
  }
}
