// The game is drawn for a screen held on its side. A phone held upright is asked to be turned, and the game's
// time stands meanwhile; a window of any shape on a computer plays as it is, so a touch screen is told from
// one with a mouse by what the browser says of its pointer, not by its shape alone.

const heldUpright = matchMedia('(orientation: portrait) and (pointer: coarse) and (hover: none)');

export const asksToTurn = () => heldUpright.matches;

/** `listener` hears each turn into and out of the notice. */
export function onTurn(listener) {
  heldUpright.addEventListener('change', listener);
}

const show = () => document.body.toggleAttribute('data-turn', asksToTurn());
show();
onTurn(show);
