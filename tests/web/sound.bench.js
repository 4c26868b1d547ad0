// Measures the page's sound in Chromium at a 4x slower processor, as a phone: the longest task that sound
// holds the page's thread for, and the time from a cue's request to its first sound at the output, on its
// first play and on a later one. It plays the page's sound alone, without the game, so that every task of
// the page's thread is the sound's own, and does it once refusing Ogg, as Safari before 18.4 does, and once
// with the browser's own decoder.

import {chromium} from 'playwright-core';

import {serveSite, subPath} from './phone.js';
import {rig} from './rig.js';

const slowdown = 4;
const settleMs = 6000;

/** Only the sound, its files, fetched ahead as the game fetches them, and a finger to wake it. */
const soundPage = `<!DOCTYPE html>
<html><head></head><body style="margin: 0; height: 100vh"><script type="module">
  import {Files} from './files.js';
  import {Sound} from './sound.js';
  const files = await Files.open();
  window.sound = new Sound(files);
  files.openLane();
  sound.prefetch();
  addEventListener('pointerup', () => sound.wake());
  document.body.dataset.ready = '';
</script></body></html>`;

/**
 * The cues played, in turn, each with the wait after it: an effect and a voice while every other is still being
 * decoded, then music; and then all again but a new piece of music first.
 */
const firstPlays = [['sound', 2, 50], ['voice', 5, 50], ['music', 11, 0]];
const laterPlays = [['sound', 2, 50], ['voice', 5, 50], ['music', 13, 3000], ['music', 11, 0]];

const pause = ms => new Promise(resolve => setTimeout(resolve, ms));

async function measure(browser, origin, refuseOgg) {
  const context = await browser.newContext({hasTouch: true, isMobile: true, viewport: {width: 844, height: 390}});
  const page = await context.newPage();
  await page.addInitScript(`(${rig})(${JSON.stringify({refuseOgg})})`);
  await page.goto(`${origin}${subPath}sound.html`);
  await page.waitForSelector('body[data-ready]');
  const devTools = await context.newCDPSession(page);
  await devTools.send('Emulation.setCPUThrottlingRate', {rate: slowdown});
  await browser.startTracing(page, {categories: ['devtools.timeline', 'disabled-by-default-devtools.timeline']});

  await page.touchscreen.tap(400, 200);
  const play = cues => page.evaluate(async list => {
    for (const [channel, cue, wait] of list) {
      sound.play(channel, cue);
      await new Promise(resolve => setTimeout(resolve, wait));
    }
  }, cues);
  await play(firstPlays);
  await pause(settleMs);
  await play(laterPlays);
  await pause(settleMs);

  const trace = JSON.parse(await browser.stopTracing());
  const cues = await page.evaluate(() => cues());
  await context.close();
  return {...longestTasks(trace), cues};
}

/**
 * In milliseconds, of the page's main thread in `trace`: the longest task; and of the tasks that took in our
 * decoder's slices or handed a decoded file on, how many, the longest and the 99th percentile. Garbage
 * collection counts within the task that it interrupted.
 */
function longestTasks({traceEvents}) {
  const main = traceEvents.find(({name, args}) => name === 'thread_name' && args.name === 'CrRendererMain');
  const events = traceEvents.filter(({pid, tid, ph}) => pid === main.pid && tid === main.tid && ph === 'X');
  const tasks = events.filter(({name, dur}) => name === 'RunTask' && dur);
  // The handler of the worker's slices, and the task that hands the whole buffer on to the code that waited.
  const decodes = ({name, args}) => name === 'FunctionCall' && args.data?.url?.endsWith('/decoder.js');
  const decoding = tasks
    .filter(task => events.some(event => event.ts >= task.ts && event.ts < task.ts + task.dur && decodes(event)))
    .map(({dur}) => dur / 1000).sort((a, b) => a - b);
  return {
    longestTask: Math.max(...tasks.map(({dur}) => dur / 1000)),
    decoding: {count: decoding.length, longest: decoding.at(-1) ?? 0, p99: decoding[Math.floor(decoding.length * 0.99)] ?? 0},
  };
}

const cleanups = [];
try {
  const origin = await serveSite({after: cleanup => cleanups.push(cleanup)}, undefined, {'sound.html': soundPage});
  const browser = await chromium.launch({executablePath: '/usr/bin/chromium'});
  cleanups.push(() => browser.close());
  for (const refuseOgg of [true, false]) {
    const {longestTask, decoding, cues} = await measure(browser, origin, refuseOgg);
    console.log(`${refuseOgg ? 'Refusing Ogg (our decoder)' : 'The browser\'s decoder'}, at ${slowdown}x slowdown:`);
    console.log(`  the page's thread: longest task ${longestTask.toFixed(1)} ms; ${decoding.count} tasks took in our decoder's slices or handed them on,` +
      ` the longest ${decoding.longest.toFixed(1)} ms, 99% within ${decoding.p99.toFixed(1)} ms`);
    const seen = new Set();
    for (const {cue, askedAt, startedAt, heardAt} of cues.filter(({cue}) => cue !== 'music stops')) {
      const play = seen.has(cue) ? 'later' : 'first';
      seen.add(cue);
      const after = time => (time ? `${(time - askedAt).toFixed(0)} ms` : 'never');
      console.log(`  ${cue}, ${play} play: started after ${after(startedAt)}, heard after ${after(heardAt)}`);
    }
  }
} finally {
  for (const cleanup of cleanups.reverse()) await cleanup();
}
