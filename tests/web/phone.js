// An emulated phone with the built site on it. The test, not the clock, decides when a frame is shown, so a run
// is the same however slow the machine.

import assert from 'node:assert/strict';
import {once} from 'node:events';
import {readFile} from 'node:fs/promises';
import {createServer} from 'node:http';
import {extname} from 'node:path';
import {fileURLToPath} from 'node:url';
import {chromium} from 'playwright-core';

export const build = fileURLToPath(new URL('../../build/', import.meta.url));
export const site = `${build}web/site/`;

export const subPath = '/games/rumika/';
const types = {'.html': 'text/html', '.js': 'text/javascript', '.png': 'image/png'};

async function serve(request, response) {
  const path = new URL(request.url, 'http://localhost').pathname;
  const name = path.slice(subPath.length) || 'index.html';
  const body = path.startsWith(subPath) && await readFile(site + name).catch(() => null);
  response.writeHead(body ? 200 : 404, {'content-type': types[extname(name)] ?? 'application/octet-stream'});
  response.end(body || '');
}

/** Runs in the page before its own scripts. */
function rig() {
  let now = 0;
  const waiting = [];
  window.requestAnimationFrame = callback => waiting.push(callback);
  const frame = ticks => {
    now += ticks * 1000 / 60;
    for (const callback of waiting.splice(0)) callback(now);
  };
  const settle = async () => {
    for (frame(0); document.body.dataset.state !== 'playing' && !document.body.dataset.problem; frame(0)) {
      await new Promise(resolve => setTimeout(resolve, 5));
    }
  };

  let offset = 0.1;  // Keeps rounding from ever losing a tick.
  window.runTicks = async ticks => {
    for (await settle(); ticks > 0; ticks -= 4, offset = 0) {
      frame(Math.min(ticks, 4) + offset);
      await settle();
    }
  };

  crypto.getRandomValues = numbers => numbers.fill(new URLSearchParams(location.search).get('seed'));
  window.opened = [];
  window.open = address => opened.push({address, allowed: navigator.userActivation.isActive});
  window.sources = [];
  const {start} = AudioBufferSourceNode.prototype;
  AudioBufferSourceNode.prototype.start = function () {
    sources.push(this);
    start.call(this);
  };
}

export class Phone {
  /** Console errors, uncaught exceptions and requests to other hosts. */
  faults = [];
  warnings = [];

  /** A phone for the length of the test `t`. */
  static async take(t, {viewport = {width: 844, height: 390}} = {}) {
    const server = createServer(serve).listen(0, '127.0.0.1');
    t.after(() => server.close());
    await once(server, 'listening');
    const browser = await chromium.launch({executablePath: '/usr/bin/chromium', args: ['--enable-unsafe-swiftshader']});
    t.after(() => browser.close());

    const context = await browser.newContext({viewport, deviceScaleFactor: 2, isMobile: true, hasTouch: true, locale: 'ja-JP'});
    const page = await context.newPage();
    page.setDefaultTimeout(120_000);
    await page.addInitScript(rig);
    return new Phone(page, await context.newCDPSession(page), `http://127.0.0.1:${server.address().port}`);
  }

  constructor(page, devTools, origin) {
    Object.assign(this, {page, devTools, origin});
    page.on('console', message => ({error: this.faults, warning: this.warnings})[message.type()]?.push(message.text()));
    page.on('pageerror', problem => this.faults.push(problem.stack));
    page.on('request', request => new URL(request.url()).origin === origin || this.faults.push(request.url()));
  }

  /** Opens the page, and waits for its first picture or a message. */
  async load(seed = 1) {
    await this.page.goto(`${this.origin}${subPath}?seed=${seed}`);
    await this.tick(0);
  }

  tick(ticks) {
    return this.page.evaluate(count => runTicks(count), ticks);
  }

  /** A real touch event. `places` are the fingers that are down after it, in game units. */
  async touch(type, ...places) {
    const usable = await this.page.evaluate(() => document.querySelector('#usable').getBoundingClientRect().toJSON());
    const scale = Math.min(usable.width / 960, usable.height / 640);
    const touchPoints = places.map(([x, y], id) => ({
      id,
      x: usable.x + usable.width / 2 + (x - 480) * scale,
      y: usable.y + usable.height / 2 + (y - 320) * scale,
    }));
    await this.devTools.send('Input.dispatchTouchEvent', {type, touchPoints});
  }

  async tap(place) {
    await this.touch('touchStart', place);
    await this.touch('touchEnd');
  }

  screenshot(name) {
    return this.page.screenshot(name ? {path: `${build}web/screenshots/${name}.png`} : {});
  }

  visibleText() {
    return this.page.evaluate(() => document.body.innerText);
  }

  saved(key = 'rumika/save') {
    return this.page.evaluate(name => localStorage.getItem(name), key);
  }

  assertNoFaults() {
    assert.deepEqual(this.faults, []);
  }
}
