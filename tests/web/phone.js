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
const types = {
  '.html': 'text/html', '.js': 'text/javascript', '.json': 'application/json', '.png': 'image/png', '.wasm': 'application/wasm',
};

/** Where the game's maker button is, and a part of the band beneath the game that takes no touch, in game units. */
export const makerButton = [86, 611];
export const bareBand = [860, 611];
/** From the load to the title screen. */
export const introTicks = 400;
/** A phone held upright. GTK keeps WebKit's window from being narrower than about 450 pixels. */
export const upright = {chromium: [390, 844], webkit: [480, 844]};

/** The browsers that the tests run in, and the ways each is tried. */
export const browsers = ['chromium', 'webkit'];
export const setups = browsers.flatMap(browser => [{browser}, {browser, refuseOgg: true}]);
export const describe = ({browser, refuseOgg}) => `${browser}${refuseOgg ? ', refusing Ogg' : ''}`;

/** A page of the host's own, beside the site: its name is taken for index.html's. */
const hostPage = '<!DOCTYPE html><html><head><link rel="icon" href="data:,"></head><body></body></html>';

/**
 * Serves the site under `subPath`, with `files` by name in place of the site's or beside them. The script that
 * `prelude()` gives runs in each page before the page's own. `host` says which folder is served, and whether the
 * network is there at all: without it, each connection is dropped, and `host.refused` lists what was asked.
 */
export async function serveSite(t, prelude = () => '', files = {}, host = {folder: site, online: true, refused: []}) {
  const server = createServer(async (request, response) => {
    const path = new URL(request.url, 'http://localhost').pathname;
    if (!host.online) {
      host.refused.push(path);
      return request.socket.destroy();
    }
    const name = path.slice(subPath.length) || 'index.html';
    let body = path.startsWith(subPath) && (files[name] ?? await readFile(host.folder + name).catch(() => null));
    if (path === '/') body = hostPage;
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

const touchTypes = {down: 'touchStart', move: 'touchMove', up: 'touchEnd'};
const screenshotEvery = 240;

export class Phone {
  /** Console errors, uncaught exceptions and requests to other hosts. */
  faults = [];
  warnings = [];

  /**
   * A phone for the length of the test `t`; `refuseOgg` makes the browser refuse Ogg as Safari's did, and
   * `files` are served in place of the site's. With `mouse`, Chromium is a computer with a mouse in place of a
   * touch screen, and a touch is the mouse's button; WebKitGTK's window is one anyway: see `pretendTouch`.
   */
  static async take(t, {browser = 'chromium', refuseOgg = false, viewport = {width: 844, height: 390}, files, mouse = false, folder = site, profile} = {}) {
    const preludes = [];
    const host = {folder, online: true, refused: []};
    const origin = await serveSite(t, () => preludes.join('\n'), files, host);
    const phone = await (browser === 'webkit' ? WebKitPhone : ChromiumPhone).open(t, origin, viewport, {mouse, profile});
    phone.#preludes = preludes;
    phone.host = host;
    phone.prepare(rig, {refuseOgg});
    return phone;
  }

  #preludes;

  constructor(origin) {
    this.origin = origin;
  }

  /** Has `func(arg)` run in every page loaded after this, before the page's own scripts, until the call that it returns. */
  prepare(func, arg) {
    const prelude = `(${func})(${JSON.stringify(arg ?? null)});`;
    this.#preludes.push(prelude);
    return () => this.#preludes.splice(this.#preludes.indexOf(prelude), 1);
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

  /** Runs `ticks` of the game; where a file's failure is said, the handler of `whenAFileFails` is heard first. */
  async tick(ticks) {
    for (let left = ticks; (left = await this.evaluate(count => runTicks(count), left)) > 0;) await this.#onFileFailure();
  }

  /** From now on in this page, `handler` is heard whenever the page says that a file could not be loaded. */
  async whenAFileFails(handler) {
    this.#onFileFailure = handler;
    await this.evaluate(() => (stopAtProblems = true));
  }

  #onFileFailure;

  /**
   * Makes a visit's recorded touches on the page as it stands, as real ones, each on its tick from the load, until its tick `end`; in real
   * time with `realTime`. `onTick(tick)` hears every `every` ticks and the last.
   */
  async play({touches, end}, {realTime = false, every = Infinity, onTick = async () => {}} = {}) {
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

  /**
   * Loads the page and makes the touches that the recorder made on the headless game as real ones, in real time,
   * with a screenshot every few seconds. `onLoad` is heard once the first picture is up.
   */
  async replay(visit, name, {onLoad = async () => {}} = {}) {
    await this.load(visit.seed);
    await onLoad();
    await this.play(visit, {realTime: true, every: screenshotEvery,
      onTick: now => this.screenshot(`${name}-${String(now).padStart(5, '0')}`)});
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

  /** Where the browser is not a touch screen, has the page take it for one. Chromium's phone is one already. */
  pretendTouch() {}
}

class ChromiumPhone extends Phone {
  name = 'chromium';

  /** In a private window, as Playwright's contexts are, unless given a folder for a `profile` of its own. */
  static async open(t, origin, viewport, {mouse, profile}) {
    const launch = {executablePath: '/usr/bin/chromium', args: ['--enable-unsafe-swiftshader']};
    const phone = {viewport, deviceScaleFactor: 2, isMobile: !mouse, hasTouch: !mouse, locale: 'ja-JP'};
    const context = profile
      ? await chromium.launchPersistentContext(profile, {...launch, ...phone})
      : await (await chromium.launch(launch)).newContext(phone);
    t.after(() => context.browser()?.close() ?? context.close());
    const page = context.pages()[0] ?? await context.newPage();
    page.setDefaultTimeout(120_000);
    return new ChromiumPhone(origin, page, await context.newCDPSession(page), mouse);
  }

  #mouse;

  constructor(origin, page, devTools, mouse) {
    super(origin);
    Object.assign(this, {page, devTools});
    this.#mouse = mouse;
    page.on('console', message => ({error: this.faults, warning: this.warnings})[message.type()]?.push(message.text()));
    page.on('pageerror', problem => this.faults.push(problem.stack));
    page.on('request', request => new URL(request.url()).origin === origin || this.faults.push(request.url()));
  }

  goTo(url) {
    return this.page.goto(url);
  }

  /** Has every request for an address that `pattern` matches fail as with no network, until `restoreRequests`. */
  failRequests(pattern) {
    this.#failing = address => new RegExp(pattern).test(address.href);
    return this.page.route(this.#failing, route => route.abort('internetdisconnected'));
  }

  restoreRequests() {
    return this.page.unroute(this.#failing);
  }

  #failing;

  async openAnother() {
    const page = await this.page.context().newPage();
    page.setDefaultTimeout(120_000);
    return new ChromiumPhone(this.origin, page, await page.context().newCDPSession(page), this.#mouse);
  }

  resize(width, height) {
    return this.page.setViewportSize({width, height});
  }

  evaluate(func, arg) {
    return this.page.evaluate(func, arg);
  }

  async touchAt(type, points) {
    if (!this.#mouse) {
      return this.devTools.send('Input.dispatchTouchEvent', {type, touchPoints: points.map((point, id) => ({id, ...point}))});
    }
    if (points[0]) await this.page.mouse.move(points[0].x, points[0].y);
    await {touchStart: () => this.page.mouse.down(), touchEnd: () => this.page.mouse.up()}[type]?.();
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

  /**
   * Has the page take the window for a touch screen, as its driver cannot: the media queries that ask after
   * the pointer are answered as a phone's, and the rest by the window.
   */
  pretendTouch() {
    this.prepare(() => {
      const {matchMedia} = window;
      window.matchMedia = query => matchMedia.call(window, query.replace(/ and \((pointer: coarse|hover: none)\)/g, ''));
    });
  }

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

  /**
   * Its driver cannot stop a request, so the page's own fetches fail as with no network, in this page and those
   * loaded after it: see rig.js.
   */
  failRequests(pattern) {
    const fail = source => (window.failingFetches = new RegExp(source));
    this.#stopFailing = this.prepare(fail, pattern);
    return this.evaluate(fail, pattern);
  }

  restoreRequests() {
    this.#stopFailing();
    return this.evaluate(() => (window.failingFetches = null));
  }

  #stopFailing;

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
