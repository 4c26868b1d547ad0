// Plays a route by touches in an emulated phone on the display's own clock, with the CPU slowed, and prints for
// each screen change how long the picture stood still and what the pages cost. Run by scripts/bench-web-pages.
//
//   node tests/web/bench-pages.js [--scale 1,2] [--slowdown 4,6] [--network]
//
// `--slowdown ''` leaves out the runs from a full cache, for `--network` alone.
//
// With BENCH_SHOTS=FOLDER it saves a picture before each finger goes down, and one at the end; those frames
// then run long.

import {execFileSync} from 'node:child_process';
import {once} from 'node:events';
import {readFile} from 'node:fs/promises';
import {createServer} from 'node:http';
import {parseArgs} from 'node:util';
import {gzipSync} from 'node:zlib';
import {chromium} from 'playwright-core';

import {build, site, subPath} from './phone.js';

const {values: options} = parseArgs({options: {
  scale: {type: 'string', default: '1,2'},
  slowdown: {type: 'string', default: '4,6'},
  network: {type: 'boolean', default: false},
}});
const numbers = text => text.split(',').filter(Boolean).map(Number);

/** A phone's network: 9 Mbit/s down, 60 ms of latency. */
const phoneNetwork = {offline: false, latency: 60, downloadThroughput: 9e6 / 8, uploadThroughput: 2e6 / 8};

/** The house advert after a battle can be closed this many ticks after it opens, by a tap anywhere. */
const advertTicks = 40;
const advertClose = [912, 48];

/**
 * The code and the file list, by extension: a host sends them gzipped, as this does. Pictures and sounds are
 * compressed already. Like a host, it lets the browser keep what it has fetched for a while.
 */
const codeTypes = {html: 'text/html', js: 'text/javascript', json: 'application/json', wasm: 'application/wasm'};
const gzipped = new Map();

async function serve(request, response) {
  const name = new URL(request.url, 'http://localhost').pathname.slice(subPath.length) || 'index.html';
  const type = codeTypes[name.split('.').pop()];
  let body = await readFile(site + name).catch(() => null);
  if (body && type) {
    if (!gzipped.has(name)) gzipped.set(name, gzipSync(body, {level: 9}));
    body = gzipped.get(name);
  }
  const headers = {
    'content-type': type ?? 'application/octet-stream',
    'cache-control': 'max-age=600',
    ...(type && {'content-encoding': 'gzip'}),
  };
  response.writeHead(body ? 200 : 404, headers);
  response.end(body || '');
}

/** Runs in the page before its own scripts: watches each real frame, the game's clock and the textures. */
function watch({save, seed}) {
  localStorage.setItem('rumika/save', save);
  crypto.getRandomValues = values => values.fill(seed);

  // The game's clock as the loop and the app keep it. A touch must reach the game between the very ticks that
  // it came between when it was recorded, so the game's time is held at that tick until the touch has come:
  // the loop is given an earlier time than the display's, and the time held is not counted as frozen.
  const mostAtOnce = 5;
  const dueAt = 0.75;
  const ticksFor = due => (due < dueAt ? 0 : Math.max(1, Math.floor(due)));
  let drawn = false;
  let lastFrameAt = null;
  let owed = 1;
  let heldFor = 0;
  window.gameTick = 0;
  let touchesSeen = 0;
  let touchesSent = 0;
  window.sendingTouch = () => ++touchesSent;
  for (const type of ['pointerdown', 'pointermove', 'pointerup']) addEventListener(type, () => ++touchesSeen, true);
  let holdAt = null;
  window.untilTick = tick => new Promise(resolve => (holdAt = {tick, resolve}));

  /** Gives the display's time as the loop should see it, and whether the game was held. */
  const advance = now => {
    let at = now - heldFor;
    let held = touchesSeen < touchesSent;
    const owedBy = time => Math.min(owed + (drawn ? (time - (lastFrameAt ?? time)) / 1000 : 0) * 60, mostAtOnce);
    if (holdAt && gameTick + ticksFor(owedBy(at)) > holdAt.tick || held) {
      // As much time as takes the game exactly to the touch's tick, which may be a little less than none.
      const allowed = held ? 0 : holdAt.tick - gameTick;
      const wanted = allowed === 0 ? dueAt - 0.01 : allowed + 0.01;
      const seconds = drawn ? (wanted - owed) / 60 : 0;
      const clamped = (lastFrameAt ?? at) + seconds * 1000;
      heldFor += at - clamped;
      at = clamped;
      held = true;
    }
    const ticks = ticksFor(owedBy(at));
    owed = owedBy(at) - ticks;
    lastFrameAt = at;
    gameTick += ticks;
    if (holdAt && gameTick >= holdAt.tick) {
      holdAt.resolve();
      holdAt = null;
    }
    return {at, held};
  };

  window.frames = [];
  let uploaded = 0;
  const pixelNames = new WeakMap();
  window.pageUploads = {};
  let startedNow = [];
  const held = new Map();
  let bound = null;
  window.heldBytes = () => [...held.values()].reduce((sum, bytes) => sum + bytes, 0);

  // When the program was compiled, and when the game was built: the loop asks for its first frame then.
  window.startedAt = {};
  const {instantiate} = WebAssembly;
  WebAssembly.instantiate = (...args) => instantiate(...args).then(made => {
    startedAt['program compiled'] ??= performance.now();
    return made;
  });

  const {requestAnimationFrame} = window;
  window.requestAnimationFrame = callback => {
    startedAt['game built'] ??= performance.now();
    return requestAnimationFrame(now => {
      const {at, held: touchHeld} = advance(now);
      const workFrom = performance.now();
      callback(at);
      const work = performance.now() - workFrom;
      drawn = document.body.dataset.state === 'playing';
      frames.push({now, drawn, touchHeld, tick: gameTick, work, tasks: longTasks, uploaded, held: heldBytes(), textures: held.size, started: startedNow});
      uploaded = 0;
      startedNow = [];
      longTasks = [];
    });
  };
  // The main thread's tasks of over 50 ms, each counted in the frame after it.
  let longTasks = [];
  new PerformanceObserver(list => longTasks.push(...list.getEntries().map(({duration}) => duration)))
    .observe({type: 'longtask'});

  // The decoded pixels of a page, by what arrives from the worker that decodes them.
  const {Worker} = window;
  window.Worker = class extends Worker {
    set onmessage(handler) {
      super.onmessage = event => {
        if (event.data?.pixels) pixelNames.set(event.data.pixels, event.data.file);
        handler(event);
      };
    }
  };

  const gl = WebGL2RenderingContext.prototype;
  const wrap = (name, after) => {
    const original = gl[name];
    gl[name] = function (...args) {
      const result = original.apply(this, args);
      after(args, result);
      return result;
    };
  };
  /** A page sent in strips counts as one upload, from its first strip. */
  const count = (source, bytes, firstRow) => {
    uploaded += bytes;
    const name = pixelNames.get(source);
    if (name && firstRow) {
      pageUploads[name] = (pageUploads[name] ?? 0) + 1;
      startedNow.push(name);
    }
  };
  wrap('bindTexture', ([, texture]) => (bound = texture));
  wrap('deleteTexture', ([texture]) => held.delete(texture));
  wrap('texStorage2D', ([, , , width, height]) => held.set(bound, width * height * 4));
  wrap('texImage2D', args => {
    const source = args.at(-1);
    const [width, height] = args.length > 6 ? [args[3], args[4]] : [source.width, source.height];
    held.set(bound, width * height * 4);
    count(source, width * height * 4, true);
  });
  wrap('texSubImage2D', args => {
    const source = args.length > 7 ? args[8] : args[6];
    const [width, height] = args.length > 7 ? [args[4], args[5]] : [source.width, source.height];
    count(source, width * height * 4, args[3] === 0);
  });
}

/** Each picture that stood still for over 100 ms, and the pages that began to arrive while it stood. */
function longStills(frames) {
  const stills = [];
  let shown = null;
  let started = [];
  for (const frame of frames) {
    started.push(...frame.started);
    if (!frame.drawn) continue;
    if (shown && frame.now - shown.now > 100) {
      stills.push(`still for ${Math.round(frame.now - shown.now)} ms before tick ${frame.tick}, ` +
                  `pages begun: ${started.join(' ') || 'none'}`);
    }
    shown = frame;
    started = [];
  }
  return stills;
}

/** Reads the frames of one stretch of the route: from its first tick to the next stretch's. */
function summarise(frames, from, to) {
  const inside = frames.filter(({tick}) => tick >= from && tick < to);
  let longest = 0;
  let over33 = 0;
  let over100 = 0;
  let over33Busy = 0;
  let shownAt = null;
  let busy = false;
  for (const frame of inside) {
    // The page's main thread held the picture up if the game's work in a frame, or a task, took a frame's time.
    busy ||= frame.work > 16 || frame.tasks.length > 0;
    if (!frame.drawn) continue;
    const still = shownAt === null ? 0 : frame.now - shownAt;
    shownAt = frame.now;
    longest = Math.max(longest, still);
    over33 += still > 34;
    over33Busy += still > 34 && busy;
    over100 += still > 101;
    busy = false;
  }
  const most = inside.reduce((top, frame) => (frame.held > top.held ? frame : top), {held: 0, textures: 0});
  return {
    longest: Math.round(longest),
    over33,
    over100,
    over33Busy,
    gameMs: Math.round(Math.max(0, ...inside.map(({work}) => work))),
    longTasks: inside.reduce((sum, {tasks}) => sum + tasks.length, 0),
    uploadedMB: +(inside.reduce((sum, {uploaded}) => sum + uploaded, 0) / 1e6).toFixed(1),
    heldMB: +(most.held / 1e6).toFixed(1),
    textures: most.textures,
  };
}

async function run({scale, slowdown, network, route}) {
  const server = createServer(serve).listen(0, '127.0.0.1');
  await once(server, 'listening');
  const browser = await chromium.launch({
    executablePath: '/usr/bin/chromium',
    args: ['--use-angle=swiftshader', '--ignore-gpu-blocklist', '--enable-gpu-rasterization', '--enable-unsafe-swiftshader'],
  });
  try {
    const context = await browser.newContext({
      viewport: {width: 844, height: 390}, deviceScaleFactor: scale, isMobile: true, hasTouch: true, locale: 'ja-JP',
    });
    const page = await context.newPage();
    page.setDefaultTimeout(600_000);
    const faults = [];
    page.on('pageerror', problem => faults.push(problem.stack));
    page.on('console', message => message.type() === 'error' && faults.push(message.text()));
    const devTools = await context.newCDPSession(page);
    await devTools.send('Emulation.setCPUThrottlingRate', {rate: slowdown});
    if (network) {
      await devTools.send('Network.enable');
      await devTools.send('Network.clearBrowserCache');
      await devTools.send('Network.emulateNetworkConditions', phoneNetwork);
    }
    await page.addInitScript(watch, {save: route.startSave, seed: route.seed});

    await page.goto(`http://127.0.0.1:${server.address().port}${subPath}`);
    await page.waitForFunction(() => document.body.dataset.state === 'playing', null, {polling: 50});
    // In the page's own time, from the request on: the first byte of the page, and the intro's first frame.
    const [firstByteAt, introAt] = await page.evaluate(() => [
      performance.getEntriesByType('navigation')[0].responseStart,
      frames.find(({drawn}) => drawn).now,
    ]);
    // The larger files that the intro waited for, from the request on, in s: where its time went.
    const beforeIntro = await page.evaluate(() => [
      ...performance.getEntriesByType('resource')
        .filter(({encodedBodySize}) => encodedBodySize > 30_000)
        .map(({name, startTime, responseEnd}) => `${new URL(name).pathname.split('/').pop()} ` +
             `${(startTime / 1000).toFixed(2)}-${(responseEnd / 1000).toFixed(2)}`),
      ...Object.entries(startedAt).map(([step, at]) => `${step} ${(at / 1000).toFixed(2)}`),
    ]);

    const usable = await page.evaluate(() => document.querySelector('#usable').getBoundingClientRect().toJSON());
    const unit = Math.min(usable.width / 960, usable.height / 640);
    const send = async (type, [x, y]) => {
      await page.evaluate(() => sendingTouch());
      const touchPoints = type === 'touchEnd' ? [] : [{
        x: usable.x + usable.width / 2 + (x - 480) * unit,
        y: usable.y + usable.height / 2 + (y - 320) * unit,
      }];
      await devTools.send('Input.dispatchTouchEvent', {type, touchPoints});
    };
    // The app's ticks run on beneath the house advert, while the game's stand.
    const appTick = tick => (tick > route.advertAt ? tick + advertTicks : tick);
    const types = {down: 'touchStart', move: 'touchMove', up: 'touchEnd'};
    let advertClosed = false;
    for (const {tick, move, place} of route.touches) {
      if (tick > route.advertAt && !advertClosed) {
        advertClosed = true;
        await page.evaluate(wanted => untilTick(wanted), route.advertAt + advertTicks);
        for (const type of ['touchStart', 'touchEnd']) await send(type, advertClose);
      }
      await page.evaluate(wanted => untilTick(wanted), appTick(tick));
      if (process.env.BENCH_SHOTS && move === 'down') await page.screenshot({path: `${process.env.BENCH_SHOTS}/${tick}.png`});
      await send(types[move], place);
    }
    await page.evaluate(wanted => untilTick(wanted), appTick(route.end));
    if (process.env.BENCH_SHOTS) await page.screenshot({path: `${process.env.BENCH_SHOTS}/end.png`});

    const strayed = await page.evaluate(() => localStorage.getItem('rumika/save')) !== route.save;
    const frames = await page.evaluate(() => frames);
    const pageUploads = await page.evaluate(() => pageUploads);
    const arrived = await page.evaluate(() => performance.getEntries().reduce((sum, entry) => sum + (entry.encodedBodySize ?? 0), 0));
    const stretches = [
      {name: 'the intro and the title', tick: 0},
      ...route.changes.map(({name, tick}) => ({name, tick: appTick(tick)})),
      {tick: Infinity},
    ];
    const rows = stretches.slice(0, -1).map((stretch, index) => ({
      'screen change': stretch.name,
      ...summarise(frames, stretch.tick, stretches[index + 1].tick),
    }));
    const uploads = Object.values(pageUploads);
    console.log(`\ndevice scale ${scale}, CPU slowed ${slowdown}x${network ? ', 9 Mbit/s and 60 ms from an empty cache' : ''}`);
    if (network) {
      console.log(`the intro's first frame ${((introAt - firstByteAt) / 1000).toFixed(2)} s after the first byte ` +
                  `(${(introAt / 1000).toFixed(2)} s after the request); ${(arrived / 1e6).toFixed(1)} MB fetched`);
      console.log(`before it, from the request on, in s: ${beforeIntro.join(', ')}`);
    }
    console.table(rows);
    console.log(`${uploads.reduce((sum, n) => sum + n, 0)} uploads of ${uploads.length} distinct pages, ` +
                `at most ${Math.max(...uploads)} of one (${Object.entries(pageUploads).filter(([, n]) => n > 2).map(([name]) => name).join(', ') || 'none over two'}); ` +
                `${(frames.reduce((sum, {uploaded}) => sum + uploaded, 0) / 1e6).toFixed(0)} MB uploaded`);
    for (const still of longStills(frames)) console.log(still);
    if (strayed) console.log('The route went astray: the save record is not the one that the recorder left.');
    if (faults.length) console.log('faults:', faults);
  } finally {
    await browser.close();
    server.close();
  }
}

const route = JSON.parse(execFileSync(`${build}release/rumika_recorder`, ['route']));
for (const scale of numbers(options.scale)) {
  for (const slowdown of numbers(options.slowdown)) await run({scale, slowdown, network: false, route});
}
if (options.network) {
  for (const scale of numbers(options.scale)) await run({scale, slowdown: 4, network: true, route});
}
