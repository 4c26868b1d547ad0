import {onTurn} from './upright.js';

/** The one finger that counts: the first down. */
export class Finger {
  #pointer = null;
  #heldBack = [];
  #game = null;

  /** Passes its touches to `game`, in pixels of the canvas. */
  listen(canvas, game) {
    this.#game = game;
    const place = ({clientX, clientY}) => {
      const density = canvas.width / canvas.clientWidth;
      return [clientX * density, clientY * density];
    };
    const whenOurs = handler => event => event.pointerId === this.#pointer && handler(event);
    const cancel = () => this.cancel();

    canvas.addEventListener('pointerdown', event => {
      if (!event.isPrimary || event.button !== 0 || this.#pointer !== null) return;
      this.#pointer = event.pointerId;
      canvas.setPointerCapture(event.pointerId);
      game._touchDown(...place(event));
    });
    canvas.addEventListener('pointermove', whenOurs(event => {
      // On a slow frame, these are all that tell a turn round a corner from a diagonal.
      for (const step of event.getCoalescedEvents?.() ?? []) game._touchMove(...place(step));
      game._touchMove(...place(event));
    }));
    canvas.addEventListener('pointerup', whenOurs(event => {
      this.#pointer = null;
      game._touchUp(...place(event));
      for (const action of this.#heldBack.splice(0)) action();
    }));
    canvas.addEventListener('pointercancel', whenOurs(cancel));
    document.addEventListener('visibilitychange', cancel);
    // The notice that asks to turn the phone lies over the canvas, and takes the touches that begin on it.
    onTurn(cancel);

    // Some browsers magnify or open a menu whatever the style says.
    for (const type of ['touchstart', 'touchmove', 'contextmenu', 'gesturestart']) {
      canvas.addEventListener(type, event => event.preventDefault(), {passive: false});
    }
  }

  /** The touch is lost without a release. */
  cancel() {
    this.#pointer = null;
    this.#heldBack = [];
    this.#game?._touchCancel();
  }

  /** Phones allow a new tab or a share only once the finger has lifted. A cancelled touch drops the action. */
  afterLift(action) {
    if (this.#pointer === null) action();
    else this.#heldBack.push(action);
  }
}
