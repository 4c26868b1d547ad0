// Loads the game, gives it the browser's services and starts it.

import {giveUp, showProgress} from './cover.js';
import {Device} from './device.js';
import {Files} from './files.js';
import {Finger} from './finger.js';
import {Loop} from './loop.js';
import {keepSite} from './offline.js';
import {Pictures} from './pictures.js';
import {Save} from './save.js';
import {tellOfSave} from './save_notices.js';
import {Sound} from './sound.js';

/** About what the first picture needs, so that the bar is not full before its pages have been asked for. */
const expectedStartBytes = 2_500_000;

const canvas = document.querySelector('canvas');

async function start() {
  if (!window.WebAssembly) return giveUp('browser');
  const opening = Save.open();
  const files = await Files.open(window.asked);
  const progress = setInterval(() => showProgress(files.bytesArrived / Math.max(files.bytesWanted, expectedStartBytes)), 50);

  const code = files.get('rumika.wasm');
  // The game asks for its first picture's pages only once it is built, which takes a while on a phone, so
  // they are fetched while it builds; but not beside the program, which the building waits for.
  code.then(() => files.firstPictureNames().forEach(name => files.get(name)));
  const program = await import(files.addressOf('rumika.js')).catch(() => giveUp('file'));
  if (!program) return;

  const finger = new Finger();
  const sound = new Sound(files);
  const pictures = new Pictures(files);
  const save = await opening;
  tellOfSave(save, {finger, sound});
  const game = await program.default({
    wasmBinary: await (await code).arrayBuffer(),
    pictures,
    sound,
    save,
    device: new Device(finger),
  });
  game._start(crypto.getRandomValues(new Uint32Array(1))[0]);
  if (!game._openCanvas()) return giveUp('browser');

  const loop = new Loop(canvas, game, () => {
    clearInterval(progress);
    finger.listen(canvas, game);
    canvas.addEventListener('pointerup', () => sound.wake());
    window.addEventListener('keydown', event => game._keyDown(event.key === 'Escape'));
    files.openLane();
    files.prefetch('art/');
    sound.prefetch();
    keepSite(files);
  }, pixelsPerUnit => pictures.fitTo(pixelsPerUnit));
  requestAnimationFrame(loop.frame);
}

window.onerror = () => giveUp('crash');
start().catch(problem => {
  giveUp('crash');
  throw problem;
});
