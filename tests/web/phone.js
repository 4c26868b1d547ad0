// An emulated phone with the built site on it, in Chromium or in WebKit, the engine of every iPhone browser.
// The test, not the clock, decides when a frame is shown, so a run is the same however slow the machine.

import assert from 'node:assert/strict';
import {once} from 'node:events';
import {mkdir, readFile, writeFile} from 'node:fs/promises';
import {createServer} from 'node:http';
import {extname} from 'node:path';
import {fileURLToPath} from 'node:url';
import {chromium} from 'playwright-core';

import {rig} from './rig.js';
import {WebDriver} from './webdriver.js';

export const build = fileURLToPath(new URL('../../build/', import.meta.url));
export const site = `${build}web/site/`;
const screenshots = `${build}web/screenshots/`;

export const subPath = '/games/rumika/';
const touchTypes = {down: 'touchStart', move: 'touchMove', up: 'touchEnd'};
const types = {'.html': 'text/html', '.js': 'text/javascript', '.png': 'image/png', '.wasm': 'application/wasm'};

/** The browsers that the tests run in, and the ways each is tried. */
export const browsers = ['chromium', 'webkit'];
export const setups = browsers.flatMap(browser => [{browser}, {browser, refuseOgg: true}]);
export const describe = ({browser, refuseOgg}) => `${browser}${refuseOgg ? ', refusing Ogg' : ''}`;

/**
 * Serves the site under `subPath`, with `files` by name in place of the site's or beside them. The script that
 * `prelude()` gives runs in each page before the page's own.
 */
export async function serveSite(t, prelude = () => '', files = {}) {
  const server = createServer(async (request, response) => {
    const path = new URL(request.url, 'http://localhost').pathname;
    const name = path.slice(subPath.length) || 'index.html';
    let body = path.startsWith(subPath) && (files[name] ?? await readFile(site + name).catch(() => null));
    if (body && name.endsWith('.html')) {
      body = body.toString().replace('<head>', `<head><script>${prelude()}</script>`);
    }
    response.writeHead(body ? 200 : 404, {'content-type': types[extname(name)] ?? 'application/octet-stream'});
    response.end(body || '');
  }).listen(0, '127.0.0.1');
  t.after(() => server.close());
  await once(server, 'listening');
  return `http://127.0.0.1:${server.address().port}`;
}

export class Phone {
  /** Console errors, uncaught exceptions and requests to other hosts. */
  faults = [];
  warnings = [];

  /**
   * A phone for the length of the test `t`; `refuseOgg` makes the browser refuse Ogg as Safari's did, and
   * `files` are served in place of the site's.
   */
  static async take(t, {browser = 'chromium', refuseOgg = false, viewport = {width: 844, height: 390}, files} = {}) {
    const preludes = [];
    const origin = await serveSite(t, () => preludes.join('\n'), files);
    const phone = await (browser === 'webkit' ? WebKitPhone : ChromiumPhone).open(t, origin, viewport);
    phone.#preludes = preludes;
    phone.prepare(rig, {refuseOgg});
    return phone;
  }

  #preludes;

  constructor(origin) {
    this.origin = origin;
  }

  /** Has `func(arg)` run in every page loaded after this, before the page's own scripts. */
  prepare(func, arg) {
    this.#preludes.push(`(${func})(${JSON.stringify(arg ?? null)});`);
  }

  /** Another page of the same browser, as a second tab would be, with the same preludes. */
  async another() {
    const other = await this.openAnother();
    other.#preludes = this.#preludes;
    return other;
  }

  /** Opens the page, and waits for its first picture or a message. `query` is added to its address. */
  async load(seed = 1, query = '') {
    await this.goTo(`${this.origin}${subPath}?seed=${seed}${query}`);
    await this.tick(0);
  }

  tick(ticks) {
    return this.evaluate(count => runTicks(count), ticks);
  }

  /**
   * Makes a visit's recorded touches as real ones, each on its tick from the load, until its tick `end`; in real
   * time with `realTime`. `onTick(tick)` hears every `every` ticks and the last.
   */
  async replay({touches, end}, {realTime = false, every = Infinity, onTick = async () => {}} = {}) {
    let now = 0;
    const runTo = async tick => {
      while (now < tick) {
        const next = Math.min(tick, now + every - now % every);
        await (realTime ? this.tickInRealTime(next - now) : this.tick(next - now));
        now = next;
        if (now % every === 0 || now === end) await onTick(now);
      }
    };
    for (const {tick, move, place} of touches) {
      await runTo(tick);
      await this.touch(touchTypes[move], ...(move === 'up' ? [] : [place]));
    }
    await runTo(end);
  }

  /** As `tick`, but never ahead of real time, so that the page's sound is asked for as on a phone. */
  async tickInRealTime(ticks) {
    const startedAt = performance.now();
    for (let done = 0; done < ticks;) {
      const next = Math.min(ticks, done + 4);
      await new Promise(resolve => setTimeout(resolve, startedAt + next * 1000 / 60 - performance.now()));
      await this.tick(next - done);
      done = next;
    }
  }

  /** A real touch. `places` are the fingers that are down after it, in game units. */
  async touch(type, ...places) {
    const usable = await this.evaluate(() => document.querySelector('#usable').getBoundingClientRect().toJSON());
    const scale = Math.min(usable.width / 960, usable.height / 640);
    await this.touchAt(type, places.map(([x, y]) => ({
      x: usable.x + usable.width / 2 + (x - 480) * scale,
      y: usable.y + usable.height / 2 + (y - 320) * scale,
    })));
  }

  async tap(place) {
    await this.touch('touchStart', place);
    await this.touch('touchEnd');
  }

  /** A real touch on the middle of the page's own element `selector`, such as a notice's button. */
  async tapElement(selector) {
    const {x, y, width, height} = await this.evaluate(name => document.querySelector(name).getBoundingClientRect().toJSON(), selector);
    await this.touchAt('touchStart', [{x: x + width / 2, y: y + height / 2}]);
    await this.touchAt('touchEnd', []);
  }

  /** Does `action`, which loads the page again, and waits for the new page's first picture or a message. */
  async reloadBy(action) {
    await this.evaluate(() => (window.loadedBefore = true));
    await action();
    const isNew = () => this.evaluate(() => !window.loadedBefore && typeof runTicks === 'function').catch(() => false);
    for (const deadline = Date.now() + 60_000; !(await isNew());) {
      assert.ok(Date.now() < deadline, 'the page was not loaded again');
      await new Promise(resolve => setTimeout(resolve, 50));
    }
    await this.tick(0);
  }

  async screenshot(name) {
    const picture = await this.capture();
    if (name) {
      await mkdir(screenshots, {recursive: true});
      await writeFile(`${screenshots}${this.name}-${name}.png`, picture);
    }
    return picture;
  }

  visibleText() {
    return this.evaluate(() => document.body.innerText);
  }

  saved(key = 'rumika/save') {
    return this.evaluate(name => localStorage.getItem(name), key);
  }

  /** What the output carried of each cue since the page was opened: see rig.js. */
  cues() {
    return this.evaluate(() => cues());
  }

  /**
   * As `cues`, once the last cues asked for have had a second to reach the output, and longer while a source that
   * was started plays on unheard: however slowly a loaded machine runs the page, until `patienceMs`.
   */
  async cuesOnceHeard(patienceMs = 15_000) {
    const since = performance.now();
    for (;;) {
      await new Promise(resolve => setTimeout(resolve, 250));
      const cues = await this.cues();
      const waited = performance.now() - since;
      if (waited >= 1000 && (cues.every(({startedAt, heardAt, endedAt}) => !startedAt || heardAt || endedAt) || waited >= patienceMs)) return cues;
    }
  }

  async assertNoFaults() {
    assert.deepEqual(this.faults, []);
  }
}

class ChromiumPhone extends Phone {
  name = 'chromium';

  static async open(t, origin, viewport) {
    const browser = await chromium.launch({executablePath: '/usr/bin/chromium', args: ['--enable-unsafe-swiftshader']});
    t.after(() => browser.close());
    const context = await browser.newContext({viewport, deviceScaleFactor: 2, isMobile: true, hasTouch: true, locale: 'ja-JP'});
    const page = await context.newPage();
    page.setDefaultTimeout(120_000);
    return new ChromiumPhone(origin, page, await context.newCDPSession(page));
  }

  constructor(origin, page, devTools) {
    super(origin);
    Object.assign(this, {page, devTools});
    page.on('console', message => ({error: this.faults, warning: this.warnings})[message.type()]?.push(message.text()));
    page.on('pageerror', problem => this.faults.push(problem.stack));
    page.on('request', request => new URL(request.url()).origin === origin || this.faults.push(request.url()));
  }

  goTo(url) {
    return this.page.goto(url);
  }

  async openAnother() {
    const page = await this.page.context().newPage();
    page.setDefaultTimeout(120_000);
    return new ChromiumPhone(this.origin, page, await page.context().newCDPSession(page));
  }

  resize(width, height) {
    return this.page.setViewportSize({width, height});
  }

  evaluate(func, arg) {
    return this.page.evaluate(func, arg);
  }

  touchAt(type, points) {
    return this.devTools.send('Input.dispatchTouchEvent', {type, touchPoints: points.map((point, id) => ({id, ...point}))});
  }

  /** Only the page in front draws. */
  async capture() {
    await this.page.bringToFront();
    return this.page.screenshot();
  }
}

/**
 * WebKitGTK, through its WebDriver. It has no touch events, and its pointer actions of type "touch" arrive as
 * the mouse's pointer events, all fingers as one: enough for a single finger, which is what the game reads, but
 * not for a second finger or a cancelled touch. A page reports its own faults here: see rig.js.
 */
class WebKitPhone extends Phone {
  name = 'webkit';
  #fingersDown = 0;

  static async open(t, origin, {width, height}) {
    const phone = new WebKitPhone(origin, await WebDriver.start(t));
    await phone.resize(width, height);
    return phone;
  }

  constructor(origin, driver, window = null) {
    super(origin);
    this.driver = driver;
    this.#window = window;
  }

  /** The driver's window that this page is in; null for the first. */
  #window;

  /** The driver, with this page's window made the one that it acts on. */
  async #use() {
    this.#window ??= await this.driver.window();
    await this.driver.switchTo(this.#window);
    return this.driver;
  }

  async openAnother() {
    const other = new WebKitPhone(this.origin, this.driver, await this.driver.newWindow());
    const [width, height] = await this.evaluate(() => [innerWidth, innerHeight]);
    await other.resize(width, height);
    return other;
  }

  /** Sizes the window so that the page gets `width` by `height`, whatever the window's frame takes. */
  async resize(width, height) {
    await (await this.#use()).setWindowSize(width, height);
    const [innerWidth, innerHeight] = await this.evaluate(() => [innerWidth, innerHeight]);
    await (await this.#use()).setWindowSize(2 * width - innerWidth, 2 * height - innerHeight);
  }

  async goTo(url) {
    await this.#gatherFaults();
    await (await this.#use()).goTo(url);
  }

  async evaluate(func, arg) {
    return (await this.#use()).evaluate(func, arg);
  }

  /** As Chromium's touch events: the fingers beyond `points` lift, and those not yet down go down. */
  async touchAt(type, points) {
    const fingers = Array.from({length: Math.max(points.length, this.#fingersDown)}, (_, id) => {
      const point = points[id];
      if (!point) return [{type: 'pointerUp', button: 0}];
      const move = {type: 'pointerMove', origin: 'viewport', x: Math.round(point.x), y: Math.round(point.y), duration: 0};
      return id < this.#fingersDown ? [move] : [move, {type: 'pointerDown', button: 0}];
    });
    this.#fingersDown = points.length;
    await (await this.#use()).perform(fingers);
  }

  /** Its driver takes the picture that was last put on the screen, which may not yet show the last frame. */
  async capture() {
    await this.evaluate(() => onScreen());
    return (await this.#use()).screenshot();
  }

  async #gatherFaults() {
    const {faults, warnings} = await this.evaluate(() => window.takeReports?.() ?? {faults: [], warnings: []});
    this.faults.push(...faults);
    this.warnings.push(...warnings);
  }

  async assertNoFaults() {
    await this.#gatherFaults();
    await super.assertNoFaults();
  }
}
